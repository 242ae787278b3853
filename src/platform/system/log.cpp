/*
 * Passes lines to the sink, or to stderr without one, under a mutex that keeps lines from
 * different threads apart.
 */
#include "platform/system/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace harvelle::Log {
namespace {

std::atomic<bool> sEnabled = false;
std::mutex sMutex;
Sink sSink;

}  // namespace

void SetEnabled(bool enabled) {
    sEnabled = enabled;
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(sMutex);
    sSink = std::move(sink);
}

bool IsEnabled() {
    return sEnabled;
}

void WriteLine(std::string_view line) {
    const std::scoped_lock lock(sMutex);
    if (sSink) {
        // The mutex is held during this call, so a sink must not log.
        sSink(line);
    } else {
        std::fputs((std::string(line) + '\n').c_str(), stderr);
    }
}

}  // namespace harvelle::Log
