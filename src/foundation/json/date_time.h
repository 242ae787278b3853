#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace harvelle {

/// A moment in UTC.
struct DateTime {
    /// By the app's clock, or without one by the system's.
    static DateTime UtcNow();
    /// From ISO 8601, such as "2024-02-29T13:05:09.25+01:00". A time without a zone counts as UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Such as "2024-02-29T12:05:09.25Z".
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;

    /// Of 100 ns, since the start of the year 1.
    std::int64_t mTicks = 0;
};

}  // namespace harvelle
