/*
 * Holds the parts of reading that need no template: single-value conversions, the name lookup and
 * the final error text. The header's templates call `IndexOf` for each key of a record and
 * `Enumerator` for each enumeration, while `ReadAt` keeps `mPlace` as the path to the value being
 * read. A thrown `JsonError` leaves that path standing for `ThrowWithPlace`.
 */
#include "foundation/json/record_reader.h"

#include <fmt/core.h>

#include <cctype>
#include <limits>

namespace harvelle {

void RecordReader::Read(const JsonValue& json, float& value) {
    constexpr double MOST = std::numeric_limits<float>::max();
    // Clamped while still a double, because casting a double beyond the float range is undefined;
    // 1e300 becomes the largest float.
    value = json.IsNull() ? 0 : static_cast<float>(std::clamp(json.AsDouble(), -MOST, MOST));
}

void RecordReader::Read(const JsonValue& json, std::string& value) {
    value = json.IsNull() ? std::string() : json.AsString();
}

void RecordReader::Read(const JsonValue& json, DateTime& value) {
    const auto time = DateTime::Parse(json.AsString());
    if (!time) throw JsonError("expected a date and time");
    value = *time;
}

void RecordReader::Read(const JsonValue& json, Color& value) {
    detail::ColorFields fields(value);
    Read(json, fields);
}

size_t RecordReader::IndexOf(std::string_view name, std::span<const std::string_view> names) const {
    auto match = std::ranges::find(names, name);
    // An exact match wins, so in stored form two names that differ only in case can still be told
    // apart.
    if (match == names.end() && mStored) {
        // Takes an unsigned char because `std::tolower` is undefined for negative values, which
        // bytes beyond ASCII can have.
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        match =
            std::ranges::find_if(names, [&](auto other) { return std::ranges::equal(name, other, {}, lower, lower); });
    }
    return static_cast<size_t>(match - names.begin());
}

int RecordReader::Enumerator(const JsonValue& json, std::span<const std::string_view> names) const {
    // A number is accepted in stored form too, and it is not checked against the names.
    if (!mStored || !json.IsString()) return json.AsInt();
    const size_t index = IndexOf(json.AsString(), names);
    if (index == names.size()) throw JsonError(fmt::format("expected a name such as \"{}\"", names.front()));
    return static_cast<int>(index);
}

void RecordReader::ThrowWithPlace(const JsonError& error) const {
    std::string place;
    // `ReadAt` does not pop its step when a read throws, so the steps run from the root to the
    // failing value, as in "mData[3].mTags: " before the message.
    for (const Step& step : mPlace) {
        place += step.name.empty() ? fmt::format("[{}]", step.index)
                                   : fmt::format("{}{}", place.empty() ? "" : ".", step.name);
    }
    throw JsonError(fmt::format("{}{}{}", place, place.empty() ? "" : ": ", error.what()));
}

}  // namespace harvelle
