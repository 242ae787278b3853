#pragma once

#include <functional>
#include <memory>
#include <string>

namespace harvelle {

class RenderService;

/// Carries a `RenderService` over plain HTTP.
class HttpServer {
public:
    /// Takes the port, or with 0 any free one; connections wait from now on. Throws `std::runtime_error` when it
    /// cannot.
    HttpServer(const std::string& host, int port);
    ~HttpServer();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Url() const { return mUrl; }
    /// Blocks until `shouldStop`, which is asked several times a second, says so and the answers under way have been
    /// sent.
    void Serve(RenderService& service, const std::function<bool()>& shouldStop);

private:
    class Listener;

    std::unique_ptr<Listener> mListener;
    std::string mUrl;
};

}  // namespace harvelle
