/*
 * Filters an address by its characters and scheme, remembers it and, unless it is only recording,
 * passes it to xdg-open as a detached process.
 */
#include "platform/system/browser.h"

#include <algorithm>
#include <cctype>

#include "platform/system/child_process.h"
#include "platform/system/log.h"
#include "platform/system/url.h"

namespace harvelle {
namespace {

bool MayOpen(std::string_view url) {
    // Takes unsigned char because iscntrl is undefined for negative values.
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
    const std::string scheme = UrlScheme(url);
    return IsWebUrl(url) || scheme == "mailto" || scheme == "market";
}

}  // namespace

void Browser::Open(std::string_view url) {
    if (!MayOpen(url)) return;
    // Remembered before the launch, so Opened also lists addresses whose launch failed.
    mOpened.emplace_back(url);
    if (mMode == Mode::Recording) return;
    try {
        ChildProcess::StartDetached({"xdg-open", std::string(url)});
    } catch (const std::system_error& error) {
        Log::Report("cannot open the browser: {}", error.what());
    }
}

}  // namespace harvelle
