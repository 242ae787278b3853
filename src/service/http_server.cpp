#include "service/http_server.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>

#include <future>

#include "platform/system/file_descriptor.h"
#include "service/render_service.h"

namespace harvelle {
namespace {

enum Status { OK = 200, BAD_REQUEST = 400, NOT_FOUND = 404, WRONG_METHOD = 405, WRONG_RANGE = 416, FAILED = 500 };

/// A film that is being watched holds one for as long as it loads.
constexpr size_t THREADS = 128;
constexpr size_t LONGEST_PATH = 200;
constexpr std::chrono::seconds SILENCE_LIMIT(30);

/// The library acts on the request again after a handler has run, and has no other way to tell it not to. The object
/// itself is not constant.
httplib::Request& Editable(const httplib::Request& request) {
    return const_cast<httplib::Request&>(request);
}

/// Leaves at most one range, inside the content; the library checks none. False when it lies outside.
bool FitRange(httplib::Ranges& ranges, ssize_t size) {
    if (ranges.size() != 1) {
        ranges.clear();
        return true;
    }
    auto& [first, last] = ranges.front();
    if (first < 0) {
        first = size - std::min(last, size);
        last = size - 1;
    }
    if (last < 0 || last >= size) last = size - 1;
    if (first <= last) return true;
    ranges.clear();
    return false;
}

void SendFile(const std::filesystem::path& path, size_t size, const std::string& contentType,
              httplib::Response& response) {
    const auto file = std::make_shared<FileDescriptor>(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    response.set_content_provider(size, contentType, [file](size_t offset, size_t length, httplib::DataSink& sink) {
        std::array<char, 1 << 16> buffer;
        const ssize_t count =
            pread(file->Get(), buffer.data(), std::min(length, buffer.size()), static_cast<off_t>(offset));
        return count > 0 && sink.write(buffer.data(), static_cast<size_t>(count));
    });
}

void AnswerGet(RenderService& service, httplib::Request& request, httplib::Response& response) {
    const auto download = service.Get(std::string_view(request.path).substr(1));
    const auto* file = download ? std::get_if<std::filesystem::path>(&download->content) : nullptr;
    // A thumbnail is small, and is always sent whole.
    if (!file) request.ranges.clear();
    if (!download) {
        response.status = NOT_FOUND;
    } else if (!file) {
        response.set_content(std::get<std::string>(download->content), download->contentType);
    } else if (const size_t size = file_size(*file); FitRange(request.ranges, static_cast<ssize_t>(size))) {
        if (request.method != "HEAD") response.set_header("Accept-Ranges", "bytes");
        SendFile(*file, size, download->contentType, response);
    } else {
        response.status = WRONG_RANGE;
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
    }
}

void AnswerPost(RenderService& service, httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) {
    // Without its type the library hands a multipart body over as it is, counted like any other.
    const std::string contentType = request.get_header_value("Content-Type");
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();

    std::string body;
    size_t received = 0;
    const auto collect = [&](const char* bytes, size_t count) {
        received += count;
        if (received <= RenderService::MAX_BODY) body.append(bytes, count);
        // A client that is cut off while it sends never sees the refusal, so some more is read and dropped.
        return received <= 4 * RenderService::MAX_BODY;
    };
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    const bool complete = !hasBody || read(collect);

    std::optional<std::string> envelope;
    if (received > RenderService::MAX_BODY) {
        envelope = RenderService::RefuseTooLarge();
    } else if (complete) {
        envelope = service.Post(std::string_view(request.path).substr(1), contentType, body);
    }
    response.status = envelope ? OK : complete ? NOT_FOUND : BAD_REQUEST;
    if (envelope) response.set_content(*envelope, "application/json");
}

/// Turns away, before its body is read, what no handler would take.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        response.status = WRONG_METHOD;
    } else if (!request.path.starts_with('/') || request.path.size() > LONGEST_PATH) {
        response.status = NOT_FOUND;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    Editable(request).ranges.clear();
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

class HttpServer::Listener final : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
        // The library's own options would let a second service share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        // An idle connection would hold a thread.
        set_keep_alive_max_count(1);
        set_read_timeout(SILENCE_LIMIT);
        set_write_timeout(SILENCE_LIMIT);
        set_default_headers({{"X-Content-Type-Options", "nosniff"}});
        set_pre_routing_handler(Screen);
        // Its own handler would send the exception's text to the client.
        set_exception_handler(
            [](const httplib::Request& request, httplib::Response& response, const std::exception_ptr&) {
                Editable(request).ranges.clear();
                response.status = FAILED;
            });
    }

    /// Returns the port, or -1.
    int Bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        // The library lets only five connections wait; each one more would be tried again a second later.
        if (bound >= 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

HttpServer::HttpServer(const std::string& host, int port) : mListener(std::make_unique<Listener>()) {
    const std::string name = host.find(':') == std::string::npos ? host : fmt::format("[{}]", host);
    const int bound = mListener->Bind(host, port);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", name, port));
    mUrl = fmt::format("http://{}:{}", name, bound);
}

HttpServer::~HttpServer() = default;

void HttpServer::Serve(RenderService& service, const std::function<bool()>& shouldStop) {
    constexpr const char* ANY_PATH = R"([\s\S]*)";
    mListener->Get(ANY_PATH, [&](const httplib::Request& request, httplib::Response& response) {
        AnswerGet(service, Editable(request), response);
    });
    mListener->Post(
        ANY_PATH, [&](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) { AnswerPost(service, Editable(request), response, read); });

    auto listening = std::async(std::launch::async, [this] { return mListener->listen_after_bind(); });
    // Stopping does nothing to a server that has not begun to listen, so it waits for that.
    for (bool stopped = false; listening.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout;) {
        if (stopped || !shouldStop() || !mListener->is_running()) continue;
        mListener->stop();
        stopped = true;
    }
    if (!listening.get()) throw std::runtime_error("cannot accept connections");
}

}  // namespace harvelle
