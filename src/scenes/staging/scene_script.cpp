/*
 * Turns the text of a scene script into roles with their settings and cues. Read takes the blocks
 * in order: clips go into the library, a set is read in place from its own file, and other
 * headings go through Open, which finds or makes the role, and Fill, which adds to it. Order
 * matters, as a block sees the roles, clips and art folder known so far. Mistakes end in
 * Word::Fail, and the code after such a check counts on it not returning.
 */
#include "scenes/staging/scene_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "character/puppet_channels.h"

namespace harvelle {
namespace {

struct KindOfRole {
    std::string_view heading;
    Role::Kind kind;
    std::vector<std::string_view> settings;
};

// The settings that a heading of each kind may carry. Fill reads a word that is not listed here as
// a cue.
const std::array<KindOfRole, 6> KINDS{{
    {"camera", Role::Kind::Camera, {}},
    {"actor", Role::Kind::Actor, {"in"}},
    {"prop", Role::Kind::Prop, {"in", "parallax", "sprite", "repeat", "skin"}},
    {"group", Role::Kind::Group, {"in", "parallax"}},
    {"flock",
     Role::Kind::Flock,
     {"in", "parallax", "sprite", "count", "area", "velocity", "scatter", "gravity", "life", "size", "spin", "wobble",
      "colors", "start", "stop", "burst"}},
    {"slot", Role::Kind::Slot, {"in", "box", "size", "font", "ink", "align", "plain", "speaker"}},
}};

// These kinds share one set of names, so that "with" can find a thing without naming its kind. An
// actor or a slot may have the same name as a prop.
bool IsScenery(Role::Kind kind) {
    return kind == Role::Kind::Prop || kind == Role::Kind::Group || kind == Role::Kind::Flock;
}

}  // namespace

const Vocabulary& prop::Words() {
    static const Vocabulary WORDS = [] {
        // Channels rest at 1, which suits factors such as scale and opacity. The loop below sets
        // those that are offsets or angles, and the depth, to 0.
        Vocabulary words{.channels = std::vector<harvelle::Channel>(COUNT, {.rest = 1}),
                         .names = {{"pos", X, 2},
                                   {"x", X},
                                   {"y", Y},
                                   {"scale", SCALE},
                                   {"zoom", SCALE},
                                   {"stretch", STRETCH, 2},
                                   {"rotate", ROTATE},
                                   {"opacity", OPACITY},
                                   {"visible", VISIBLE, 1, {"no", "yes"}},
                                   {"depth", DEPTH},
                                   {"color", COLOR, 3}}};
        for (const size_t channel : {X, Y, ROTATE, DEPTH}) words.channels[channel].rest = 0;
        for (const size_t channel : {VISIBLE, DEPTH}) words.channels[channel].discrete = true;
        return words;
    }();
    return WORDS;
}

const Word* Role::Setting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : &found->second;
}

float Role::Number(std::string_view key, float fallback) const {
    const Word* word = Setting(key);
    return word ? word->Numbers(1)[0] : fallback;
}

Vec2 Role::Pair(std::string_view key, Vec2 fallback) const {
    const Word* word = Setting(key);
    if (!word) return fallback;
    const auto numbers = word->Numbers(2);
    return {numbers[0], numbers[1]};
}

std::string Role::Text(std::string_view key, std::string_view fallback) const {
    const Word* word = Setting(key);
    // The value is there because Fill refuses heading words without one before it stores them.
    return word ? *word->value : std::string(fallback);
}

size_t Role::Choice(std::string_view key, const std::vector<std::string_view>& choices) const {
    const auto chosen = std::ranges::find(choices, Text(key, choices.front()));
    // The first choice is the default and is always found, so a failure means that the key was set
    // and Setting is not null. The list of choices must not be empty.
    if (chosen == choices.end()) Setting(key)->Fail(fmt::format("\"{}\" is one of: {}", key, fmt::join(choices, ", ")));
    return static_cast<size_t>(chosen - choices.begin());
}

std::vector<std::string> Role::List(std::string_view key) const {
    std::vector<std::string> items;
    std::istringstream list(Text(key));
    // Empty items in the middle are kept, and spaces are not trimmed: "a,,b" gives three items,
    // but "a," gives one.
    for (std::string item; std::getline(list, item, ',');) items.push_back(item);
    return items;
}

std::vector<Color> Role::Colors(std::string_view key) const {
    std::vector<Color> colors;
    for (const std::string& item : List(key)) {
        const auto color = Color::Parse(item);
        if (!color) Setting(key)->Fail(fmt::format("\"{}\" is not a colour", item));
        colors.push_back(*color);
    }
    return colors;
}

SceneScript::SceneScript(std::string_view text, const std::string& fileName, const FileReader& readFile)
    : mFileName(fileName), mClips(puppet::SharedClips()) {
    Read(text, fileName, readFile, 0);
}

const Role* SceneScript::Find(Role::Kind kind, std::string_view name) const {
    const auto found =
        std::ranges::find_if(mRoles, [&](const Role& role) { return role.kind == kind && role.name.name == name; });
    return found == mRoles.end() ? nullptr : &*found;
}

void SceneScript::Read(std::string_view text, const std::string& fileName, const FileReader& readFile, int nesting) {
    constexpr int DEEPEST_SET = 4;
    // Each file has its own art folder. A set starts without one, and its "art" lines do not reach
    // the file that names it.
    std::string artFolder;
    for (const Block& block : ReadScript(text, fileName)) {
        const Word& first = block.heading[0];
        if (first.name == "clip") {
            ReadClip(block, puppet::Words(), mClips);
        } else if (first.name != "set" && first.name != "art") {
            // The camera has no name, so its settings start one word earlier. Fill is done with
            // the role before the next Open can add another to mRoles.
            Fill(Open(block.heading, artFolder), block, first.name == "camera" ? 1 : 2);
        } else if (block.heading.size() != 2 || !block.body.empty()) {
            first.Fail(fmt::format("\"{}\" takes one name and nothing else", first.name));
        } else if (first.name == "art") {
            artFolder = block.heading[1].name + '/';
        } else {
            const std::string setFile = block.heading[1].name + ".set";
            const auto set = readFile(setFile);
            if (!set) block.heading[1].Fail(fmt::format("there is no file {}", setFile));
            // The scene itself is at nesting 0, so sets may go four deep. Without the limit, a set
            // that names itself would be read for ever.
            if (nesting == DEEPEST_SET) first.Fail("the sets name each other in a ring");
            Read(*set, setFile, readFile, nesting + 1);
        }
    }
}

Role& SceneScript::Open(const Line& heading, const std::string& artFolder) {
    const Word& first = heading[0];
    const bool reopens = first.name == "with";
    const auto* kind = std::ranges::find(KINDS, first.name, &KindOfRole::heading);
    if (kind == KINDS.end() && !reopens) first.Fail(fmt::format("no line starts with \"{}\"", first.name));
    if (first.name != "camera" && (heading.size() < 2 || heading[1].value)) first.Fail("a name must follow");
    // The camera's heading word doubles as its name, so that all camera blocks fill one role.
    const Word& name = first.name == "camera" ? first : heading[1];

    // For "with", kind is the end of KINDS and must not be read. The reopens tests come first
    // here, and the last line of the function is out of reach for it.
    const bool scenery = reopens || IsScenery(kind->kind);
    const auto known = std::ranges::find_if(mRoles, [&](const Role& role) {
        return role.name.name == name.name && (scenery ? IsScenery(role.kind) : role.kind == kind->kind);
    });
    if (known != mRoles.end()) {
        // A second "prop" of the same name is a mistake, but a second "actor", "slot" or "camera"
        // block adds to the first.
        if (scenery && !reopens) name.Fail("this name is taken; \"with\" adds to the thing that has it");
        return *known;
    }
    if (reopens) name.Fail(fmt::format("there is no \"{}\" so far", name.name));
    // A role keeps the art folder that was in force when it was first opened, even if "with" adds
    // to it from another file.
    return mRoles.emplace_back(Role{.kind = kind->kind, .name = name, .artFolder = artFolder});
}

void SceneScript::Fill(Role& role, const Block& block, size_t firstSetting) {
    static const ClipLibrary NO_CLIPS;
    const bool actor = role.kind == Role::Kind::Actor;
    const auto read = [&](std::span<const Word> line) {
        ReadCues(line, actor ? puppet::Words() : prop::Words(), actor ? mClips : NO_CLIPS, *role.clip);
    };
    // The search cannot fail, since Open took the role's kind from this same table.
    const auto& settings = std::ranges::find(KINDS, role.kind, &KindOfRole::kind)->settings;
    for (const Word& word : std::span(block.heading).subspan(firstSetting)) {
        if (!word.value) word.Fail("expected NAME=VALUE; cues go on indented lines");
        const bool isSetting = std::ranges::find(settings, word.name) != settings.end();
        // A word given again replaces the earlier setting. "pos" is kept as a setting and also
        // read as a cue: in "prop tree parallax=2 x=3 pos=..." parallax is only stored, x is only
        // a cue, and pos is both.
        if (isSetting || word.name == "pos") role.settings.insert_or_assign(word.name, word);
        if (!isSetting) read({&word, 1});
    }
    // The indented lines come after the heading's own cues, and go into the same clip.
    for (const Line& line : block.body) read(line);
}

}  // namespace harvelle
