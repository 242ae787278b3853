/*
 * Converts between ISO 8601 text and a count of ticks since the year 1. Parse checks the shape
 * before it reads any number, then the ranges, adds up the parts and takes off the zone's offset.
 * ToString goes the other way and always writes UTC.
 */
#include "foundation/json/date_time.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, Clock::TICKS_PER_SECOND>>;
constexpr chrono::sys_days YEAR_ONE = chrono::year(1) / 1 / 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the text has the shape of `pattern`, in which 0 stands for any digit.
bool Fits(std::string_view text, std::string_view pattern) {
    // Lengths must match too, so a text cut short fails, and so does anything after a zone.
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// The digits must have been checked with Fits, since std::stoi throws when it finds no number.
int NumberAt(std::string_view text, size_t start, size_t length = 2) {
    return std::stoi(std::string(text.substr(start, length)));
}

}  // namespace

DateTime DateTime::UtcNow() {
    const Clock* clock = Services::Find<Clock>();
    return {clock ? clock->UtcTicks() : Clock().UtcTicks()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    if (!Fits(text.substr(0, SHAPE.size()), SHAPE)) return std::nullopt;
    const auto date = chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
    const int hour = NumberAt(text, 11), minute = NumberAt(text, 14), second = NumberAt(text, 17);
    // ok() refuses days that the month lacks, such as 2023-02-29. A leap second, written as 60, is
    // refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    Ticks time =
        chrono::sys_days(date) - YEAR_ONE + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);

    text.remove_prefix(SHAPE.size());
    if (text.starts_with('.')) {
        Ticks place = chrono::seconds(1);
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000
        // ticks. After the seventh digit the integer division leaves 0, so further digits are read
        // but add nothing.
        for (text.remove_prefix(1); !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
            time += (place /= 10) * (text.front() - '0');
    }
    if (Fits(text, "+00:00") || Fits(text, "-00:00")) {
        const auto offset = chrono::hours(NumberAt(text, 1)) + chrono::minutes(NumberAt(text, 4));
        // The text gives local time, so a zone ahead of UTC is subtracted: 13:05+01:00 is 12:05 in
        // UTC.
        time -= text.front() == '+' ? offset : -offset;
    } else if (!text.empty() && text != "Z") {
        return std::nullopt;
    }
    return DateTime{time.count()};
}

std::string DateTime::ToString() const {
    // Rounds down rather than towards zero, so the time of day is never negative. One tick before
    // the year 1 is the previous day at 23:59:59.9999999.
    const auto days = chrono::floor<chrono::days>(Ticks(mTicks));
    const chrono::year_month_day date(YEAR_ONE + days);
    const chrono::hh_mm_ss time(Ticks(mTicks) - days);
    std::string fraction = fmt::format(".{:07}", time.subseconds().count());
    // Drops trailing zeros, and the point if nothing is left: ".2500000" becomes ".25". For
    // ".0000000" the search gives npos, which plus 1 wraps to 0, so everything is erased.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), fraction);
}

}  // namespace harvelle
