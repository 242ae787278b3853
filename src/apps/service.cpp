// The render service: sign-in, cloud saves and films, over HTTP.

#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include "platform/system/files.h"
#include "platform/system/interruption.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "platform/system/url.h"
#include "service/http_server.h"
#include "service/render_service.h"

namespace harvelle {
namespace {

struct Options {
    ServiceSettings settings;
    std::string host = "127.0.0.1";
    int port = 0;
};

// Runs the service until it is interrupted. The order matters: umask affects only files created
// after it, so it goes first, and the interruption handler is in place before the server and the
// service exist.
void Serve(Options options) {
    // Everything that it writes is its users' private data.
    umask(S_IRWXG | S_IRWXO);
    Interruption::Catch();
    Services services;
    Services::Emplace<Resources>(ContentFolder());

    // Built before the settings are handed on, because an empty public address is filled in from
    // server.Url().
    HttpServer server(options.host, options.port);
    std::string& publicUrl = options.settings.publicUrl;
    if (publicUrl.empty()) publicUrl = server.Url();
    // Tests the final value, whether it was given or derived. `publicUrl` refers into the settings
    // that are moved from on the next line, so it must not be read after that.
    if (!IsWebUrl(publicUrl)) throw std::runtime_error("--public-url must start with http:// or https://");
    RenderService service(std::move(options.settings));
    fmt::print("{}{}\n", WebProtocol::LISTENING, server.Url());
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
    // might not see it.
    std::fflush(stdout);
    // The callback returns true once an interruption is requested, after telling the service to
    // stop its renders. Further calls repeat StopRenders.
    server.Serve(service, [&] {
        if (Interruption::IsRequested()) service.StopRenders();
        return Interruption::IsRequested();
    });
}

}  // namespace
}  // namespace harvelle

int main(int argc, char** argv) try {
    harvelle::Options options;
    auto& settings = options.settings;
    CLI::App app("The render service: sign-in, cloud saves and films, over HTTP.", "harvelle-service");
    // Applies only to options added after it, so it has to come before them for the help to show
    // their defaults.
    app.option_defaults()->always_capture_default();
    // A required option has no useful default to show, so the captured one is blanked.
    app.add_option("--data", settings.dataFolder, "The folder for its database and films")->required()->default_str("");
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--port", options.port, "0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--public-url", settings.publicUrl, "Where users reach it; by default where it listens");
    app.add_option("--smtp", settings.smtpUrl, "smtp://HOST or smtps://HOST; without it, mail goes to DATA/mail");
    app.add_option("--smtp-authorities", settings.smtpAuthorities,
                   "A PEM file of the certificates that may vouch for the mail server; by default the system's")
        ->check(CLI::ExistingFile);
    app.add_option("--mail-from", settings.mailFrom, "The sender of sign-in codes");
    app.add_option("--renders", settings.renders, "How many films are made at a time")->check(CLI::Range(1, 64));
    app.add_option("--width", settings.filmWidth, "Of the films, in pixels")->check(CLI::Range(16, 7680));
    // The setting is a chrono duration, so a function converts the whole seconds. There is no
    // bound variable to capture a default from, hence the explicit default_str. The range check
    // runs before the conversion and allows up to one day.
    app.add_option_function<int>(
           "--render-patience", [&](int seconds) { settings.renderPatience = std::chrono::seconds(seconds); },
           "Seconds that a render may go without progress before it is ended as hung")
        ->check(CLI::Range(1, 24 * 3600))
        ->default_str(std::to_string(settings.renderPatience.count()));
    app.add_option("--app-version", settings.currentVersion, "The newest version of the app");
    app.add_option("--oldest-app-version", settings.lastAcceptableVersion, "The oldest that may still be used");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    harvelle::Serve(std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-service: {}\n", error.what());
    return 1;
}
