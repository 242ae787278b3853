/*
 * Reads, changes and writes trees of JSON values, each held in one variant. The strict As...
 * getters end in As<T>, which throws JsonError for the wrong kind, while ToBool and ToInt first
 * let Unquoted look inside a string. Set and Append build trees up, turning null into a container
 * when needed. For output, Write walks the tree and leaves all punctuation to JsonWriter.
 */
#include "foundation/json/json_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/json/json_writer.h"

namespace harvelle {
namespace {

// Recurses once per level. Parse limits the depth of what it reads, but nothing limits a tree
// built through Set and Append. Integers are tested before numbers because IsNumber holds for
// both, and 3 would come out as 3.0.
void Write(JsonWriter& writer, const JsonValue& value) {
    if (value.IsArray()) {
        writer.BeginArray();
        for (const JsonValue& element : value.AsArray()) Write(writer, element);
        writer.EndArray();
    } else if (value.IsObject()) {
        writer.BeginObject();
        for (const auto& [key, member] : value.AsObject()) {
            writer.Key(key);
            Write(writer, member);
        }
        writer.EndObject();
    } else if (value.IsString()) {
        writer.String(value.AsString());
    } else if (value.IsInteger()) {
        writer.Integer(value.AsInt64());
    } else if (value.IsNumber()) {
        writer.Number(value.AsDouble());
    } else if (value.IsBool()) {
        writer.Bool(value.AsBool());
    } else {
        writer.Null();
    }
}

std::string TextOf(const JsonValue& value, JsonWriter::Layout layout) {
    JsonWriter writer(layout);
    Write(writer, value);
    return std::move(writer).Text();
}

}  // namespace

std::string JsonValue::ToJson() const {
    return TextOf(*this, JsonWriter::Layout::Compact);
}

std::string JsonValue::ToIndentedJson() const {
    return TextOf(*this, JsonWriter::Layout::Indented);
}

template <class T>
const T& JsonValue::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&mValue)) return *value;
    static constexpr std::array KINDS{"null",   "a truth value", "a number", "a number",
                                      "a text", "an array",      "an object"};
    // KINDS must follow the order of the alternatives in mValue. "a number" stands there twice, at
    // 2 for integers and at 3 for doubles.
    throw JsonError(fmt::format("expected {}, found {}", expected, KINDS[mValue.index()]));
}

bool JsonValue::AsBool() const {
    return As<bool>("true or false");
}

int JsonValue::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError(fmt::format("the number {} is out of range", number));
    return static_cast<int>(number);
}

std::int64_t JsonValue::AsInt64() const {
    const double* number = std::get_if<double>(&mValue);
    if (!number) return As<std::int64_t>("a number");
    // A double passes if it is whole, so 3.0 gives 3 and 3.5 throws. NaN fails the first test
    // because it differs from itself, infinity the second. The limit comes before the cast because
    // converting a double that does not fit is undefined behaviour.
    if (*number != std::trunc(*number) || std::abs(*number) >= 0x1p63)
        throw JsonError(fmt::format("expected a whole number, found {}", *number));
    return static_cast<std::int64_t>(*number);
}

double JsonValue::AsDouble() const {
    // Integers need their own branch, as As<double> accepts only the double alternative. Beyond
    // 2^53 the result may be rounded.
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return As<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return As<Array>("an array");
}

const JsonValue::Object& JsonValue::AsObject() const {
    return As<Object>("an object");
}

// Parses the content of a string as JSON, so "12" gives 12, while "yes" or a blank text throws
// JsonError. Only one layer of quotes comes off. Other kinds are copied.
JsonValue JsonValue::Unquoted() const {
    return IsString() ? Parse(AsString()) : *this;
}

bool JsonValue::ToBool() const {
    const JsonValue value = Unquoted();
    // Any number but 0 counts as true. Null, arrays and objects reach AsBool and throw.
    return value.IsNumber() ? value.AsDouble() != 0 : value.AsBool();
}

int JsonValue::ToInt() const {
    const JsonValue value = Unquoted();
    return value.IsBool() ? value.AsBool() : value.AsInt();
}

// Arrays and objects fall through to AsString and throw.
std::string JsonValue::ToText() const {
    if (IsNull()) return {};
    return IsBool() || IsNumber() ? ToJson() : AsString();
}

// The pointer leads into this value's own members, so adding a member or assigning to the value
// can leave it dangling.
const JsonValue* JsonValue::Find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&mValue);
    if (!members) return nullptr;
    // Of two members with one key the later counts, as it does when a record is read.
    const auto member = std::find_if(members->rbegin(), members->rend(), [key](auto& m) { return m.first == key; });
    return member == members->rend() ? nullptr : &member->second;
}

const JsonValue& JsonValue::At(std::string_view key) const {
    const JsonValue* member = Find(key);
    if (!member) throw JsonError(fmt::format("the member \"{}\" is missing", key));
    return *member;
}

JsonValue& JsonValue::Set(std::string key, JsonValue value) {
    if (IsNull()) mValue.emplace<Object>();
    if (!IsObject()) throw JsonError("only an object has members");
    Object& members = std::get<Object>(mValue);
    // Searches from the back like Find, so with duplicate keys the member that is replaced is the
    // one Find returns; earlier ones stay.
    const auto member = std::find_if(members.rbegin(), members.rend(), [&key](auto& m) { return m.first == key; });
    if (member == members.rend()) {
        members.emplace_back(std::move(key), std::move(value));
    } else {
        member->second = std::move(value);
    }
    return *this;
}

JsonValue& JsonValue::Append(JsonValue value) {
    if (IsNull()) mValue.emplace<Array>();
    if (!IsArray()) throw JsonError("only an array has elements");
    // Growing may move the elements, so references to them do not outlast this call.
    std::get<Array>(mValue).push_back(std::move(value));
    return *this;
}

// An integer and a double compare by value, so 1 equals 1.0, although the variant alone would tell
// them apart. Two integers compare exactly. Objects are lists, so the same members in another
// order are not equal.
bool JsonValue::operator==(const JsonValue& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return mValue == other.mValue;
}

}  // namespace harvelle
