#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harvelle {

/// A mistake in an animation script. Its message starts with the file, line and column.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One word of a script: `name`, `name=value` or `name+=value`.
struct Word {
    std::string name;
    std::optional<std::string> value;
    bool adds = false;
    std::string place;  ///< "file:line:column"

    [[noreturn]] void Fail(std::string_view problem) const;
    /// The word itself as a number.
    float AsNumber() const;
    /// The `count` numbers, separated by commas, that `text` must hold.
    std::vector<float> Numbers(std::string_view text, size_t count) const;
    /// The same for the word's value.
    std::vector<float> Numbers(size_t count) const { return Numbers(value.value_or(""), count); }
};

/// Never empty.
using Line = std::vector<Word>;

/// A line that is not indented, and the indented ones under it.
struct Block {
    Line heading;
    std::vector<Line> body;
};

/// Splits a script into blocks. A `#` that starts a word starts a comment. Throws `ScriptError`.
std::vector<Block> ReadScript(std::string_view text, std::string_view fileName);

}  // namespace harvelle
