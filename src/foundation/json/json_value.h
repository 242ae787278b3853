#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace harvelle {

/// A text is not JSON, or a value is not of the kind that was asked for. The message is one line, fit to show.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value. Objects keep the order of their members:
///
///     JsonValue(JsonValue::Object{{"ok", true}, {"rect", JsonValue::Array{0, 0, 9, 16}}}).ToJson()
///
/// Whatever cannot give what it is asked for throws `JsonError`.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    /// How deep `Parse` lets arrays and objects nest.
    static constexpr size_t MAX_DEPTH = 64;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(std::same_as<bool> auto value) : mValue(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) : mValue(static_cast<std::int64_t>(value)) {}
    JsonValue(std::floating_point auto value) : mValue(static_cast<double>(value)) {}
    JsonValue(std::string value) : mValue(std::move(value)) {}
    JsonValue(std::string_view value) : mValue(std::string(value)) {}
    JsonValue(const char* value) : mValue(std::string(value)) {}
    JsonValue(Array elements) : mValue(std::move(elements)) {}
    JsonValue(Object members) : mValue(std::move(members)) {}

    static JsonValue Parse(std::string_view text);
    /// Without any whitespace.
    std::string ToJson() const;
    std::string ToIndentedJson() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(mValue); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
    bool IsString() const { return std::holds_alternative<std::string>(mValue); }
    bool IsArray() const { return std::holds_alternative<Array>(mValue); }
    bool IsObject() const { return std::holds_alternative<Object>(mValue); }

    bool AsBool() const;
    /// A whole number that fits the type.
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// For peers that are loose about kinds: these also take "12" for 12, and 1 or "true" for true.
    bool ToBool() const;
    int ToInt() const;
    /// A string as it is, a number or a truth value as it is written, and null as the empty text.
    std::string ToText() const;

    /// Null when there is no such member, or this is no object.
    const JsonValue* Find(std::string_view key) const;
    const JsonValue& At(std::string_view key) const;

    /// Adds or replaces a member; null becomes an object first.
    JsonValue& Set(std::string key, JsonValue value);
    /// Adds an element; null becomes an array first.
    JsonValue& Append(JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonTreeBuilder;

    template <class T>
    const T& As(std::string_view expected) const;
    JsonValue Unquoted() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> mValue;
};

}  // namespace harvelle
