#pragma once

#include <span>

#include "foundation/json/date_time.h"
#include "foundation/json/json_value.h"
#include "foundation/json/record_traits.h"
#include "platform/render/color.h"

namespace harvelle {

/// Fills records from JSON values, by their field lists. A field without a key keeps its value and a key without a
/// field is skipped. A null list is empty, a list leaves its null entries out, and an array of fixed length keeps
/// its own entries where the text has too few.
class RecordReader {
public:
    /// Throws `JsonError`, which names the place, for a value of the wrong kind; the record is then partly filled.
    template <class T>
    static void Fill(T& record, const JsonValue& json, JsonForm form) {
        RecordReader reader(form);
        try {
            reader.Read(json, record);
        } catch (const JsonError& error) {
            reader.ThrowWithPlace(error);
        }
    }

private:
    /// A member's name, or without one an element's index.
    struct Step {
        std::string_view name;
        size_t index = 0;
    };

    explicit RecordReader(JsonForm form) : mStored(form == JsonForm::Stored) {}

    void Read(const JsonValue& json, bool& value) { value = json.AsBool(); }
    void Read(const JsonValue& json, int& value) { value = json.AsInt(); }
    void Read(const JsonValue& json, std::int64_t& value) { value = json.AsInt64(); }
    void Read(const JsonValue& json, double& value) { value = json.AsDouble(); }
    void Read(const JsonValue& json, float& value);
    void Read(const JsonValue& json, std::string& value);
    void Read(const JsonValue& json, DateTime& value);
    void Read(const JsonValue& json, Color& value);

    template <class T>
    void Read(const JsonValue& json, Nullable<T>& value) {
        value = json.IsNull() ? Nullable<T>() : Nullable<T>(T());
        Read(json, static_cast<T&>(value));
    }

    template <class T>
    void Read(const JsonValue& json, std::shared_ptr<T>& value) {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Read(json, *value);
    }

    template <class T>
    void Read(const JsonValue& json, std::optional<T>& value) {
        json.IsNull() ? value.reset() : Read(json, value.emplace());
    }

    template <class T, size_t N>
    void Read(const JsonValue& json, std::array<T, N>& values) {
        if (json.IsNull()) return;
        const auto& elements = json.AsArray();
        for (size_t i = 0; i < std::min(N, elements.size()); ++i) {
            if (detail::MaybeMissing<T> || !elements[i].IsNull()) ReadAt({.index = i}, elements[i], values[i]);
        }
    }

    template <class T>
    void Read(const JsonValue& json, std::vector<T>& values) {
        values.clear();
        if (json.IsNull()) return;
        if constexpr (detail::NamedValues<std::vector<T>>) {
            for (const auto& [name, member] : json.AsObject()) {
                if (!member.IsNull())
                    ReadAt({name}, member, values.emplace_back(name, typename T::second_type()).second);
            }
        } else {
            const auto& elements = json.AsArray();
            for (size_t i = 0; i < elements.size(); ++i) {
                if (!elements[i].IsNull()) ReadAt({.index = i}, elements[i], values.emplace_back());
            }
        }
    }

    template <class T>
    requires std::is_enum_v<T>
    void Read(const JsonValue& json, T& value) { value = static_cast<T>(Enumerator(json, NAMES_OF<T>)); }

    template <detail::Record T>
    void Read(const JsonValue& json, T& record) {
        for (const auto& member : json.AsObject()) {
            const size_t wanted = IndexOf(member.first, NAMES_OF<T>);
            record.VisitFields([&](auto&... fields) {
                size_t index = 0;
                ((index++ == wanted ? ReadAt({member.first}, member.second, fields) : void()), ...);
            });
        }
        if constexpr (requires { record.OnRead(); }) record.OnRead();
        if constexpr (requires { record.OnRead(json); }) record.OnRead(json);
    }

    template <class T>
    void ReadAt(Step step, const JsonValue& json, T& value) {
        mPlace.push_back(step);
        Read(json, value);
        mPlace.pop_back();
    }

    /// The number of names when it is none of them.
    size_t IndexOf(std::string_view name, std::span<const std::string_view> names) const;
    int Enumerator(const JsonValue& json, std::span<const std::string_view> names) const;
    [[noreturn]] void ThrowWithPlace(const JsonError& error) const;

    bool mStored;
    std::vector<Step> mPlace;
};

}  // namespace harvelle
