#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harvelle {

/// Appends JSON tokens to a text, and puts the commas and the whitespace between them. Whatever it is given, the
/// text can be read back: broken UTF-8 is mended, and a number that is not finite is written as 0.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout) : mLayout(layout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    /// The shortest plain decimal that reads back the same, with at least one digit after the point.
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);

    std::string Text() && { return std::move(mText); }

private:
    enum class Place { AfterKey, AfterOpening, AfterValue };

    void Token(std::string_view token);
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    Layout mLayout;
    std::string mText;
    size_t mDepth = 0;
    Place mPlace = Place::AfterKey;
};

}  // namespace harvelle
