/*
 * Runs an HTTP or HTTPS server on a free loopback port, in a thread of its own. Each request is
 * parsed into a form, recorded, held back while the test wants it so, and then answered with the
 * reply set for its path. One mutex guards the records, the replies and the hold, and one
 * condition variable wakes both waiting requests and waiting tests.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <sstream>
#include <stdexcept>

#include "support/certificate.h"

namespace harvelle {
namespace {

constexpr const char* HOST = "127.0.0.1";

/// Its certificate is sound and names this host, but nobody vouches for it.
std::unique_ptr<httplib::Server> MakeTlsServer() {
    // May go at the end of this function: OpenSSL's context keeps its own references to the
    // certificate and key.
    const SelfSignedCertificate certificate;
    return std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key());
}

Form ReadUrlEncoded(const httplib::ContentReader& read) {
    std::stringstream body;
    read(
        [&](const char* bytes, size_t count) { return body.write(bytes, static_cast<std::streamsize>(count)).good(); });
    Form form;
    // Split first and decoded afterwards, so an encoded "&" or "=" inside a value does not divide
    // it.
    for (std::string pair; std::getline(body, pair, '&');) {
        const size_t equals = pair.find('=');
        form.fields.push_back({httplib::detail::decode_url(pair.substr(0, equals), true),
                               httplib::detail::decode_url(pair.substr(equals + 1), true)});
    }
    return form;
}

Form ReadMultipart(const httplib::ContentReader& read) {
    Form form;
    // The part now being read. The header callback sets it before the part's bytes arrive, and
    // only the newest field is ever pointed to, so growth of the vector does no harm.
    std::string* content = nullptr;
    read(
        [&](const httplib::MultipartFormData& part) {
            // A file name marks a file; a later file takes the place of an earlier one.
            content = part.filename.empty()
                          ? &form.fields.emplace_back(FormField{part.name}).value
                          : &form.file.emplace(FormFile{part.name, part.filename, part.content_type}).bytes;
            return true;
        },
        [&](const char* bytes, size_t count) {
            content->append(bytes, count);
            return true;
        });
    return form;
}

}  // namespace

LoopbackServer::LoopbackServer(Security security)
    : mServer(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeTlsServer()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response, Form form) {
        // The leading slash is dropped, so paths given to Answer have none.
        const Reply reply = Serve({request.method, request.path.substr(1), std::move(form)});
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    };
    mServer->Get(
        ".*", [serve](const httplib::Request& request, httplib::Response& response) { serve(request, response, {}); });
    mServer->Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
        serve(request, response, request.is_multipart_form_data() ? ReadMultipart(read) : ReadUrlEncoded(read));
    });

    // Bound before the thread starts, so the port is known for mBaseUrl and a failure can still
    // throw from the constructor.
    const int port = mServer->bind_to_any_port(HOST);
    if (port < 0) throw std::runtime_error("no free port on loopback");
    mBaseUrl = fmt::format("{}://{}:{}/", security == Security::Plain ? "http" : "https", HOST, port);
    mThread = std::jthread([this] { mServer->listen_after_bind(); });
    // A server that is told to stop before it runs would never stop.
    while (!mServer->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A request still held would keep its handler waiting, and joining the server's thread would
    // then never end.
    Hold(false);
    mServer->stop();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mMutex);
    mReplies[path] = std::move(reply);
}

void LoopbackServer::Hold(bool held) {
    const std::scoped_lock lock(mMutex);
    mHeld = held;
    mChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mMutex);
    return mRequests;
}

// Gives up after a minute and returns false. Held requests count too, as they are recorded before
// they wait.
bool LoopbackServer::WaitForRequests(size_t count) const {
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::minutes(1), [&] { return mRequests.size() >= count; });
}

LoopbackServer::Reply LoopbackServer::Serve(Request request) {
    std::unique_lock lock(mMutex);
    // The path is copied because waiting releases the lock, and another request may then move the
    // vector's elements.
    const std::string path = mRequests.emplace_back(std::move(request)).path;
    mChanged.notify_all();
    mChanged.wait(lock, [this] { return !mHeld; });
    // Looked up after the wait, so a reply set while the request was held still applies. A path
    // without a reply gets 404.
    const auto reply = mReplies.find(path);
    return reply == mReplies.end() ? Reply{.status = 404} : reply->second;
}

}  // namespace harvelle
