/*
 * Turns a record into JSON text by walking its fields and sending each value to one `JsonWriter`.
 * Overloads take the simple values, and the general `Write` picks a branch by type and calls
 * itself for whatever is nested, so the output follows the shape of the record. `mStored` decides
 * at each value how enumerations, floats and missing values look. Each `ToJson` call has its own
 * writer, so calls share no state.
 */
#pragma once

#include "foundation/json/date_time.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/record_traits.h"
#include "platform/render/color.h"

namespace harvelle {

/// Writes records straight into a text, by their field lists.
class RecordWriter {
public:
    template <class T>
    static std::string ToJson(const T& record, JsonForm form) {
        RecordWriter writer(form);
        writer.Write(record);
        return std::move(writer.mJson).Text();
    }

private:
    explicit RecordWriter(JsonForm form)
        : mStored(form == JsonForm::Stored),
          mJson(mStored ? JsonWriter::Layout::Indented : JsonWriter::Layout::Compact) {}

    void Write(bool value) { mJson.Bool(value); }
    void Write(int value) { mJson.Integer(value); }
    void Write(std::int64_t value) { mJson.Integer(value); }
    void Write(float value);
    void Write(double value) { mJson.Number(value); }
    void Write(const std::string& value) { mJson.String(value); }
    void Write(const DateTime& value) { mJson.String(value.ToString()); }
    void Write(const Color& value);

    template <class T>
    void Write(const Nullable<T>& value) {
        // In plain form a null one falls through, and the `T` part that it still holds is written.
        if (mStored && value.IsNull()) return mJson.Null();
        Write(static_cast<const T&>(value));
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            // An empty name selects the number, which is how plain form gets numbers for all
            // enumerations.
            const std::string_view name = mStored ? EnumName(value) : std::string_view();
            name.empty() ? mJson.Integer(static_cast<int>(value)) : mJson.String(name);
        } else if constexpr (detail::MaybeMissing<T>) {
            if (value) return Write(*value);
            // An empty `std::optional<int>` gives null in stored form and 0 in plain form. The
            // type inside must be default-constructible for this.
            mStored ? mJson.Null() : Write(std::remove_cvref_t<decltype(*value)>{});
        } else if constexpr (detail::Record<T>) {
            mJson.BeginObject();
            value.VisitFields([this](const auto&... fields) {
                // `VisitFields` passes the fields in the order of `NAMES_OF`, and the fold below
                // runs from left to right, so each field meets its own name.
                auto name = NAMES_OF<T>.begin();
                (WriteMember(*name++, fields), ...);
            });
            mJson.EndObject();
        } else if constexpr (detail::NamedValues<T>) {
            mJson.BeginObject();
            for (const auto& [name, member] : value) WriteMember(name, member);
            mJson.EndObject();
        } else {
            mJson.BeginArray();
            // A null element still takes its place in the array, although `RecordReader` leaves it
            // out when it fills a vector.
            for (const auto& element : value) Write(element);
            mJson.EndArray();
        }
    }

    template <class T>
    void WriteMember(std::string_view name, const T& value) {
        // The key must come directly before its value.
        mJson.Key(name);
        Write(value);
    }

    // Must stay declared before `mJson`, whose initializer reads it.
    bool mStored;
    JsonWriter mJson;
};

}  // namespace harvelle
