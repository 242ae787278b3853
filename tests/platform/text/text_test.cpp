/*
 * Checks text handling from markup and UTF-8 up to laid-out and drawn glyphs. RichText and Utf8
 * are tested on plain strings, TextBlock by its measurements and hit tests, and ShapedText by a
 * pixel.
 */
#include <gmock/gmock.h>

#include "platform/text/rich_text.h"
#include "platform/text/shaped_text.h"
#include "platform/text/utf8.h"

namespace harvelle {
namespace {

TEST(TextTest, OnlyKnownTagsAreMarkup) {
    // Each pair holds the markup and the text to be shown. A colour by name, a closing tag without
    // an opening one and an unknown tag stay visible, while a link left open runs to the end.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"I <3 you", "I <3 you"},
        {"I <3 <b>you</b> >_<", "I <3 you >_<"},
        {"<color=#ee0000>no</color> <color=red>x", "no <color=red>x"},
        {"</b><i>a</i><", "</b><i>a</i><"},
        {"<link=\"https://a.b/\">open to the end", "open to the end"},
        {EscapeRichText("<b><lt>"), "<b><lt>"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::Parse(markup).text, shown);
}

TEST(TextTest, CountsCodePointsAndReplacesInvalidBytes) {
    EXPECT_EQ(Utf8::Length("aé😀"), 3);
    EXPECT_EQ(Utf8::Prefix("aé😀b", 3), "aé😀");
    // Each invalid byte gets its own replacement character: 1 + 2 + 3 + 2 = 8.
    EXPECT_EQ(Utf8::Sanitise("é\xff\xc0\x80\xed\xa0\x80\xf0\x9f"), "é\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    TextBlock block;
    // The explicit length keeps the NUL and the "b" behind it.
    block.SetText(std::string("a\xff\0b", 4));
    EXPECT_EQ(block.CharacterCount(), 4);
    EXPECT_GT(block.Measure().x, 0);
}

TEST(TextTest, StaysInsideItsBoxByShrinkingOrAnEllipsis) {
    const Rect box{{0, 0}, {200, 100}};
    for (const auto overflow : {TextOverflow::Shrink, TextOverflow::Ellipsis}) {
        for (const bool wrap : {false, true}) {
            for (const std::string& text :
                 {std::string(300, 'W'),
                  std::string("Wherever we go, שלום, नमस्ते, 你好 ❤️ and back again")}) {
                TextBlock block;
                block.SetStyle({.wrap = wrap, .overflow = overflow});
                block.SetBox(box);
                block.SetText(text);
                // The union stays equal to the box, grown by a tolerance of 1, only if the text
                // does not stick out.
                EXPECT_EQ(block.Extent().Union(box.Grown(1)), box.Grown(1)) << text << wrap;
            }
        }
    }
}

TEST(TextTest, FindsTheLinkUnderAPoint) {
    TextBlock block;
    block.SetStyle({.rich = true});
    block.SetBox({{0, 0}, {600, 100}});
    block.SetText("Read <link=\"terms\">the terms</link> now");
    // "the terms" starts at character 5 of the shown text, so character 6 is inside the link and
    // character 1 is in "Read".
    EXPECT_EQ(block.LinkAt(block.SelectionRects(6, 7).at(0).Centre()), "terms");
    EXPECT_EQ(block.LinkAt(block.SelectionRects(1, 2).at(0).Centre()), std::nullopt);
    EXPECT_EQ(block.LinkAt({300, 99}), std::nullopt);
}

TEST(TextTest, EmojiKeepTheirColours) {
    const ShapedText shaped({"💚"}, {}, 40, Vec2(TextBlock::UNBOUNDED), false);
    const Color32 middle = shaped.Rasterise(1, {{0, 0}, {50, 50}}, Color::Black()).At(25, 25);
    // The text colour is black, so the green must come from the emoji itself.
    EXPECT_GT(middle.g, middle.b + 50);
}

}  // namespace
}  // namespace harvelle
