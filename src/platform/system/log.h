#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The debug log, which the app switches off, and `Report` for what must reach stderr all the same.
namespace harvelle::Log {

using Sink = std::function<void(std::string_view line)>;

/// The debug log is off until a program or a test switches it on.
void SetEnabled(bool enabled);
/// Sends all lines to `sink` in place of stderr; an empty one restores that.
void SetSink(Sink sink);

bool IsEnabled();
void WriteLine(std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) WriteLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Written also while the debug log is off.
template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    WriteLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace harvelle::Log
