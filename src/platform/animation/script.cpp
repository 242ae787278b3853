/*
 * Turns the text of an animation script into blocks of words. ReadScript cuts the text into rows
 * and the rows into words, and ReadWord splits a word at its equals sign and stamps it with its
 * place. Values stay text until a caller asks a word for numbers, so a malformed number is
 * reported only then, through Fail with the stored place.
 */
#include "platform/animation/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace harvelle {
namespace {

constexpr std::string_view BLANKS = " \t\r";

/// Takes what stands before the first `separator` off `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The separator goes too. The last piece has none, so its size plus one would pass the end
    // without the minimum.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

Word ReadWord(std::string_view text, std::string place) {
    const size_t equals = text.find('=');
    Word word{.name = std::string(text.substr(0, equals)), .place = std::move(place)};
    if (equals == std::string_view::npos) return word;
    word.value = text.substr(equals + 1);
    word.adds = word.name.ends_with('+');
    // The plus belongs to the operator: "x+=2,3" gives the name "x" and the value "2,3".
    if (word.adds) word.name.pop_back();
    return word;
}

}  // namespace

void Word::Fail(std::string_view problem) const {
    throw ScriptError(fmt::format("{}: {}", place, problem));
}

float Word::AsNumber() const {
    if (value) Fail("a number is expected here");
    return Numbers(name, 1)[0];
}

std::vector<float> Word::Numbers(std::string_view text, size_t count) const {
    std::vector<float> numbers;
    while (!text.empty()) {
        const std::string_view digits = TakeUntil(text, ',');
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), numbers.emplace_back());
        // Comparing the end rejects trailing text such as "3px". The comparison is negated so that
        // NaN, which from_chars accepts, fails as well.
        if (error != std::errc() || end != digits.end() || !(std::abs(numbers.back()) <= 1e6f)) {
            Fail(fmt::format("\"{}\" is not a number", digits));
        }
    }
    if (numbers.size() != count) Fail(fmt::format("\"{}\" takes {} number{}", name, count, count == 1 ? "" : "s"));
    return numbers;
}

std::vector<Block> ReadScript(std::string_view text, std::string_view fileName) {
    std::vector<Block> blocks;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view row = TakeUntil(text, '\n');
        Line line;
        // On a blank row `from` is npos, which ends the loop at once.
        for (size_t from = row.find_first_not_of(BLANKS); from < row.size() && row[from] != '#';) {
            const size_t to = row.find_first_of(BLANKS, from);
            line.push_back(ReadWord(row.substr(from, to - from), fmt::format("{}:{}:{}", fileName, number, from + 1)));
            from = row.find_first_not_of(BLANKS, to);
        }
        if (line.empty()) continue;
        if (BLANKS.find(row.front()) == std::string_view::npos) {
            blocks.push_back({std::move(line), {}});
        } else if (blocks.empty()) {
            line.front().Fail("an indented line needs a heading above it");
        } else {
            blocks.back().body.push_back(std::move(line));
        }
    }
    return blocks;
}

}  // namespace harvelle
