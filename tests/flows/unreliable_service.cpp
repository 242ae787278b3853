/*
 * Runs a RenderService inside the test, behind an HTTP server on the local machine whose
 * connection can be cut on demand. The server answers on its own thread, so the line's state is
 * shared under mLineMutex. A cut comes either before the service has seen the request or after it
 * has done the work.
 */
#include "unreliable_service.h"

#include <httplib.h>

#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "service/render_service.h"

namespace harvelle {

UnreliableService::UnreliableService() : mServer(std::make_unique<httplib::Server>()) {
    // Binding comes first, as the settings need the port that the system picks. Listening starts
    // once the handler is in place.
    mUrl = "http://127.0.0.1:" + std::to_string(mServer->bind_to_any_port("127.0.0.1"));
    ServiceSettings settings{.dataFolder = mFolder.Path(), .publicUrl = mUrl};
    // Wraps the clock that the settings came with, so that mSkipped is added to the real time.
    settings.now = [this, real = settings.now] { return real() + mSkipped; };
    Services services;
    Services::Emplace<Resources>(ContentFolder());
    mService = std::make_unique<RenderService>(std::move(settings));

    mServer->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* bytes, size_t count) { return !body.append(bytes, count).empty(); });
            // Read once, so a SetLine during the handling does not affect this request.
            const Line line = LineTo(request.path);
            std::string answer;
            if (line != Line::CutBeforeHandling) {
                answer = mService->Post(request.path.substr(1), request.get_header_value("Content-Type"), body).value();
            }
            if (request.path.starts_with("/cloud/")) ++mCloudRequests;
            if (line == Line::Sound) return response.set_content(answer, "application/json");
            // Promises a body, and hangs up instead.
            response.set_content_provider(100, "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        });
    // One request per connection, so a cut does not touch the next request.
    mServer->set_keep_alive_max_count(1);
    mThread = std::jthread([this] { mServer->listen_after_bind(); });
    while (!mServer->is_running()) std::this_thread::yield();
}

void UnreliableService::SetLine(Line line) {
    const std::scoped_lock lock(mLineMutex);
    mLine = line;
    // Drops the lines set for single paths, so those must be set after this call.
    mLineTo.clear();
}

void UnreliableService::SetLine(Line line, const std::string& path) {
    const std::scoped_lock lock(mLineMutex);
    mLineTo[path] = line;
}

UnreliableService::Line UnreliableService::LineTo(const std::string& path) {
    const std::scoped_lock lock(mLineMutex);
    const auto special = mLineTo.find(path);
    return special == mLineTo.end() ? mLine : special->second;
}

UnreliableService::~UnreliableService() {
    // Lets the listening thread return, or joining it would wait forever.
    mServer->stop();
}

std::string UnreliableService::MailedCode() const {
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder / "mail"))
        newest = std::max(newest, entry.path());
    // The newest mail is the one whose path sorts last, so the file names must sort by time.
    const std::string mail = ReadFile(newest).value();
    const std::string_view before = "code is ";
    const size_t start = mail.find(before) + before.size();
    // From "code is 123456" and a line end this returns "123456".
    return mail.substr(start, mail.find('\r', start) - start);
}

}  // namespace harvelle
