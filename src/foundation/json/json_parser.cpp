#include <nlohmann/json.hpp>

#include "foundation/json/json_value.h"

namespace harvelle {

/// Builds a value from the parser's events, whose names are the library's.
class JsonTreeBuilder {
public:
    JsonValue Root() && { return std::move(mRoot); }

    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return Add(std::monostate()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(const std::string& value) { return Add(value); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Open<JsonValue::Array>(); }
    bool start_object(size_t) { return Open<JsonValue::Object>(); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(const std::string& name) {
        std::get<JsonValue::Object>(mOpen.back()->mValue).emplace_back(name, nullptr);
        return true;
    }

    [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
        // The library's message starts with its own error code and goes on to quote the input, of any length.
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);
        throw JsonError(std::string(message.substr(0, std::min(message.find("; last read"), MAX_MESSAGE))));
    }
    // NOLINTEND(readability-identifier-naming)

private:
    static constexpr size_t MAX_MESSAGE = 200;
    static constexpr size_t USUAL_SIZE = 4;

    JsonValue& Next() {
        if (mOpen.empty()) return mRoot;
        if (auto* elements = std::get_if<JsonValue::Array>(&mOpen.back()->mValue)) return elements->emplace_back();
        return std::get<JsonValue::Object>(mOpen.back()->mValue).back().second;
    }

    template <class T>
    bool Add(T value) {
        Next().mValue.emplace<T>(std::move(value));
        return true;
    }

    template <class Container>
    bool Open() {
        if (mOpen.size() == JsonValue::MAX_DEPTH) throw JsonError("arrays and objects are nested too deeply");
        JsonValue& value = Next();
        value.mValue.emplace<Container>().reserve(USUAL_SIZE);
        mOpen.push_back(&value);
        return true;
    }

    bool Close() {
        mOpen.pop_back();
        return true;
    }

    JsonValue mRoot;
    std::vector<JsonValue*> mOpen;  // inside `mRoot`; only the innermost grows, so none moves
};

JsonValue JsonValue::Parse(std::string_view text) {
    // The library would take a NUL for the end of the text and overlook what follows.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a NUL byte");
    JsonTreeBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder).Root();
}

}  // namespace harvelle
