/*
 * Holds the table of built-in scenes and finds its rows by name. Small helpers add the path
 * prefixes to short object names and choose the slot constructor, so that a row shows little more
 * than its timings. The table is built once, at the first request, and does not change afterwards,
 * which lets Scenes and GetSceneByName hand out views and pointers into it instead of copies. The
 * order of slots within a row is part of the data, because GetCustomTimeFrom pairs them with a
 * scene's stored values by position.
 */
#include "foundation/records/scene_list.h"

namespace harvelle::SceneList {
namespace {

constexpr auto NORMAL = SceneCustomItem::TextType::NORMAL;

// Leaves the limit at 80 characters and the fade customizable. The object may lie deeper:
// "TextRect/AnimatedText1" gives the path "Texts/TextRect/AnimatedText1".
SceneCustomItem Caption(double start, const std::string& object = "AnimatedText1") {
    return {NORMAL, "Texts/" + object, start};
}

// The fade is fixed and each caller names its own limit. Title("Title1/Text/Info", 0, 40) gives
// "Environments/Title1/Text/Info Text (RTX)", starting at 0 with 40 characters. Swapped numbers
// would still compile, so keep the start before the limit.
SceneCustomItem Title(const std::string& object, double start, int limit) {
    return {NORMAL, "Environments/" + object + " Text (RTX)", start, limit, false};
}

/// `thought` is what follows "Thought" in the name of the icon's object.
SceneCustomItem Icon(const std::string& thought, double start) {
    // A leading space belongs to the object's name: " 1-2" gives "Thoughts/Thought 1-2", while "1"
    // gives "Thoughts/Thought1". The slot takes no text.
    return {"Thoughts/Thought" + thought, start};
}

// The number names the bubble, and its icon as well unless `thought` says otherwise. Bubble(2,
// 4.614, 3.814) pairs "SpeechBubble2" with "Thought2"; Bubble(1, 5.514, 5.514, "6") pairs
// "SpeechBubble1" with "Thought6", because icons 1 to 5 of that scene have slots of their own. The
// two starts are independent, and the icon's may be the earlier.
SceneCustomItem Bubble(int number, double textStart, double iconStart, const std::string& thought = {}) {
    const std::string digit = std::to_string(number);
    // Text first, then icon: this order selects the speech bubble constructor, with a fixed fade
    // and the default limit.
    return {"SpeechBubbles/SpeechBubble" + digit, textStart, "Thoughts/Thought" + (thought.empty() ? digit : thought),
            iconStart};
}

// Each row gives the name, title, least and most seconds, layers and slots, in the order of
// SceneDescription's members, so moving a member there shifts the values here. Long texts can
// raise the least: in the first row, 60 letters in the second bubble are read by 10.191 + 60 * 7 /
// 60 = 17.191, which lifts 15 to 17.191. Names have to be unique, as a lookup stops at the first
// match; titles may repeat, as the creator's do. A slot inserted in the middle shifts the stored
// values behind it to other slots.
std::vector<SceneDescription> MakeTable() {
    // Copied into every row, so a scene with other layers can simply list its own.
    const std::vector<std::string> layers{"CharacterTop", "CharacterBottom"};
    // A string_view does not convert to std::string implicitly, so the title is turned into one
    // here for the four rows that use it.
    const std::string creator(CREATOR_TITLE);
    // clang-format off
    return {
        {"Scene-Cafe", "Cafe", 15, 26, layers,
         {Caption(1.32), Bubble(1, 8.12, 8.32, " 1"), Bubble(2, 10.191, 10.191, " 2")}},
        {"Mini-scene-Chill", "Chill", 7, 20, layers,
         {Caption(0.229), Bubble(1, 1.536, 3.614, " 1"), Bubble(2, 5.014, 5.014, " 2")}},
        {"Mini-scene-Dance", "Dance", 5, 10, layers,
         {Caption(0.175), Bubble(1, 1.024, 1.024, " 1"), Bubble(2, 3.014, 3.014, " 2")}},
        {"Mini-scene-Laydown", "Laydown", 8, 20, layers,
         {Caption(0.531), Bubble(1, 5.214, 5.214, " 1"), Bubble(2, 5.214, 5.214, " 2")}},
        {"Mini-scene-Kiss", "Kiss", 13, 20, layers, {Caption(7.014)}},
        {"Mini-scene-Present", "Present", 5, 10, layers, {Caption(0.42)}},
        {"Mini-scene-Sit", "Sit", 8, 20, layers,
         {Caption(0.175), Bubble(1, 3.314, 3.314, " 1"), Bubble(2, 5.014, 5.014, " 2"), Icon(" 1-2", 7.614),
          Icon(" 2-2", 9.514)}},
        {"Mini-scene-Tribunes", "Tribunes", 5, 10, layers,
         {Caption(0, "TextRect/AnimatedText1"), Bubble(1, 1.42, 1.42, " 1"), Bubble(2, 2.92, 2.92, " 2")}},
        {"Mini-scene-Walk", "Walk", 8, 20, layers,
         {Caption(0.175), Bubble(1, 1.914, 3.414, " 1"), Bubble(2, 4.714, 4.714, " 2"), Icon(" 1-2", 6.014),
          Icon(" 2-2", 7.514)}},
        {"Mini-scene-Title1", "Title1", 4, 8, layers,
         {Title("Title1/Text/Info", 0, 40), Title("Title1/Text/TitleA", 1.024, 20),
          Title("Title1/Text/&", 1.536, 20), Title("Title1/Text/TitleB", 2.014, 20)}},
        {"Mini-scene-Title2", "Title2", 4, 8, layers,
         {Title("Title2/Text/TitleA", 1.732, 25), Title("Title2/Text/TitleB", 2.214, 25)}},
        {"Mini-scene-Title3", "Title3", 4, 8, layers,
         {Title("Title3/Postcard/Text/Describe", 0.687, 80), Title("Title3/Postcard/Text/TitleA", 1.2, 25),
          Title("Title3/Postcard/Text/&", 1.536, 20), Title("Title3/Postcard/Text/TitleB", 1.914, 25),
          Title("Title3/Postcard/Text/Detail", 2.414, 140), Title("Title3/Postcard/stamp1/Year", 0, 20)}},
        {"Mini-scene-Laugh-stand", "Laugh stand", 6, 14, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.614, 3.814)}},
        {"Mini-scene-Laugh-sit", "Laugh sit", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Laugh-sofa", "Laugh sofa", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.114)}},
        {"Mini-scene-Sit-facing", "Sit facing", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.114)}},
        {"Mini-scene-Stand-facing", "Stand-facing", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.114)}},
        {"Mini-scene-Sit-hug", "Sit-hug", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Lay-sofa", "Lay-sofa", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Waving", "Waving", 6, 12, layers,
         {Caption(0.272), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.114)}},
        {"Mini-scene-Eyes-closeup", "Eyes-closeup", 4, 8, layers, {Caption(0.832)}},
        {"Mini-scene-Smile-closeup", "Smile-closeup", 4, 8, layers, {Caption(0.882)}},
        {"Mini-scene-Hands-hold", "Hands-hold", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Hugging", "Hugging", 6, 12, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 5.014, 4.014)}},
        {"Scene-Cafe-short", "Cafe2", 5, 10, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Stand-wink", "Stand wink", 5, 5.5, layers, {Caption(0.175), Bubble(1, 1.024, 1.277)}},
        {"Mini-scene-Bed-cuddle", "Bed cuddle", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 4.014)}},
        {"Mini-scene-Crazy-maleroom", "Crazy maleroom", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Bed-sleep", "Bed sleep", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Otherhalf", "Other half", 6, 15, layers,
         {Caption(1.112), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Holding", "Holding", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Hide-n-seek", "Hide'n'seek", 6, 15, layers,
         {Caption(1.112), Bubble(1, 2.114, 2.114), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Fall-in-love", "Fall in love", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Relax-sofa", "Relax sofa", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Body-focus", "Body focus", 5, 10, layers, {Caption(1.536), Bubble(1, 3.014, 3.014)}},
        {"Mini-scene-Arm-focus", "Arm focus", 6, 10, layers,
         {Caption(1.024), Bubble(1, 2.114, 2.114), Bubble(2, 4.914, 3.614)}},
        {"Mini-scene-Crazy-femaleroom", "Crazy femaleroom", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.814, 3.614)}},
        {"Mini-scene-Cinema", "Cinema", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Crazy", "Crazy", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Listen", "Listen", 8, 15, layers,
         {Caption(0.175), Icon("1", 1.024), Icon("2", 1.536), Icon("3", 2.014), Icon("4", 2.514), Icon("5", 3.014),
          Bubble(1, 5.514, 5.514, "6")}},
        {"Mini-scene-Walk-away-beach", "Walk away beach", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Walk-away-lake", "Walk away lake", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Walk-away-mountain", "Walk away mountain", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Walk-away-Plain", "Walk away plain", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Hearts-n-text", "Hearts and text", 6, 15, layers,
         {Caption(0), Caption(0, "AnimatedText2"), Bubble(1, 1.024, 2.014), Bubble(2, 4.014, 1.024)}},
        {"Mini-scene-Box-with-ring", "Box with ring", 6, 15, layers,
         {Caption(1.112), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Box-with-hearts", "Box with hearts", 6, 15, layers,
         {Caption(1.112), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-The-world", "The world", 6, 15, layers, {Caption(1), Bubble(1, 2, 2), Bubble(2, 4.83, 4)}},
        {"Mini-scene-Wedding", "Wedding", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-1Baby", "Baby", 6, 15, layers, {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-2Babies", "Two Babies", 6, 15, layers,
         {Caption(0.175), Bubble(1, 2.014, 2.014), Bubble(2, 4.914, 3.514)}},
        {"Mini-scene-Frame", "Frame", 5, 10, layers, {Caption(0), Caption(2.514, "AnimatedText2")}},
        {"Mini-scene-Paper-roll", "Paper roll", 5, 10, layers, {Caption(0.175), Bubble(1, 1.024, 1.024)}},
        {"Mini-scene-character-creator-face", creator, 0, 0, layers, {}},
        {"Mini-scene-character-creator-full", creator, 0, 0, layers, {}},
        {"Mini-scene-character-creator-legs", creator, 0, 0, layers, {}},
        {"Mini-scene-character-creator-hello", creator, 0, 0, layers, {}},
    };
    // clang-format on
}

}  // namespace

std::span<const SceneDescription> Scenes() {
    // The language runs this initialisation once, even if several threads arrive together. Later
    // calls view the same vector, and the rows keep their addresses until the program exits.
    static const auto s_SceneList = MakeTable();
    return s_SceneList;
}

// Compares whole names and respects case, so "mini-scene-kiss" finds nothing and gives null. The
// caller does not own the row.
const SceneDescription* GetSceneByName(std::string_view name) {
    // A span's iterators outlive the span, so the result of searching a temporary one can be kept.
    // It can also be compared with the end from the next call, as both spans view the same table.
    const auto found = std::ranges::find(Scenes(), name, &SceneDescription::m_Name);
    return found == Scenes().end() ? nullptr : &*found;
}

}  // namespace harvelle::SceneList
