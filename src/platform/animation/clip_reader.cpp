/*
 * Turns lines of a script into cues. A line is first sorted into timing, verb, clips to play and
 * assignments; then names are looked up and one cue is added per clip, limb or channel, with the
 * line's timing. A block becomes a clip that enters the library only after its lines have been
 * read, so it can play only clips that are there already and not itself.
 */
#include "platform/animation/clip_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/render/color.h"

namespace harvelle {
namespace {

/// For a cue with a time and no `in`.
constexpr float USUAL_FADE = 0.35f;

struct Keyword {
    std::string_view name;
    float Timing::*field;
    float least;
};

// `period` is a divisor when a sway is applied, so it must stay above 0.
constexpr std::array<Keyword, 8> KEYWORDS{{
    {"at", &Timing::start, 0},
    {"in", &Timing::fade, 0},
    {"for", &Timing::length, 0},
    {"every", &Timing::every, 0.01f},
    {"amount", &Timing::amount, 0},
    {"speed", &Timing::speed, 0},
    {"period", &Timing::period, 0.01f},
    {"phase", &Timing::phase, 0},
}};

// Gives one number per channel. A name with words takes nothing but those and yields the index, so
// the third word becomes 2. A colour counts only for names of three channels.
std::vector<float> ValuesOf(const Word& word, const Vocabulary::Name& name) {
    if (!name.words.empty()) {
        const auto known = std::ranges::find(name.words, *word.value);
        if (known == name.words.end())
            word.Fail(fmt::format("\"{}\" is one of: {}", word.name, fmt::join(name.words, ", ")));
        return {static_cast<float>(known - name.words.begin())};
    }
    if (const auto color = Color::Parse(*word.value); color && name.count == 3) return {color->r, color->g, color->b};
    return word.Numbers(name.count);
}

/// `X,Y` or `SPACE:X,Y`.
action::Reach ReachOf(const Word& word, size_t limb) {
    // `hand:3,4` gives the space "hand" and the point 3, 4; without a colon the space is empty.
    // The space is not checked here, which is why the place in the script goes along.
    const std::string& goal = *word.value;
    const size_t colon = goal.find(':');
    const bool named = colon != std::string::npos;
    const auto point = word.Numbers(named ? goal.substr(colon + 1) : goal, 2);
    return {limb, named ? goal.substr(0, colon) : "", {point[0], point[1]}, word.place};
}

/// A line, taken apart.
struct Sentence {
    enum class Verb { Set, Sway, Drift };

    // -1 marks a fade that the line does not give, so that an explicit `in 0` keeps its 0.
    Timing timing{.fade = -1};
    Verb verb = Verb::Set;
    float wrap = 0;
    std::vector<const Word*> clips;
    std::vector<const Word*> assignments;
};

Sentence Parse(std::span<const Word> line) {
    Sentence sentence;
    for (auto word = line.begin(); word != line.end(); ++word) {
        // Moves the loop's own iterator on, so the argument is not read again as a word of its
        // own.
        const auto argument = [&]() -> const Word& {
            if (word + 1 == line.end()) word->Fail(fmt::format("something must follow \"{}\"", word->name));
            return *++word;
        };
        const auto* keyword = std::ranges::find(KEYWORDS, word->name, &Keyword::name);
        // Tested before the keywords, so `speed=2` is an assignment while `speed 2` sets the
        // timing.
        if (word->value) {
            sentence.assignments.push_back(&*word);
        } else if (keyword != KEYWORDS.end()) {
            const float number = sentence.timing.*keyword->field = argument().AsNumber();
            if (number < keyword->least)
                word->Fail(fmt::format("\"{}\" is at least {}", keyword->name, keyword->least));
        } else if (const auto ease = EaseNamed(word->name)) {
            sentence.timing.ease = *ease;
        } else if (word->name == "play") {
            sentence.clips.push_back(&argument());
        } else if (word->name == "wrap") {
            sentence.wrap = argument().AsNumber();
        } else if (word->name == "sway" || word->name == "drift") {
            // The verb holds for the whole line, assignments before it included.
            sentence.verb = word->name == "sway" ? Sentence::Verb::Sway : Sentence::Verb::Drift;
        } else {
            word->Fail(fmt::format("\"{}\" means nothing here", word->name));
        }
    }
    Timing& timing = sentence.timing;
    // `at 2 x=1` fades over 0.35 s, while plain `x=1` is in full effect from the start.
    if (timing.fade < 0) timing.fade = timing.start > 0 || timing.every > 0 ? USUAL_FADE : 0;
    return sentence;
}

}  // namespace

void ReadCues(std::span<const Word> line, const Vocabulary& vocabulary, const ClipLibrary& library, Clip& clip) {
    const auto [timing, verb, wrap, clips, assignments] = Parse(line);
    for (const Word* word : clips) {
        const auto known = library.find(word->name);
        if (known == library.end()) word->Fail(fmt::format("there is no clip \"{}\" for this", word->name));
        clip.Add({timing, action::Play{known->second}});
    }
    for (const Word* word : assignments) {
        const auto limb = std::ranges::find(vocabulary.limbs, word->name);
        // Only a plain move can reach; under `sway` or `drift` the same word is looked up among
        // the channel names.
        if (limb != vocabulary.limbs.end() && verb == Sentence::Verb::Set) {
            clip.Add({timing, ReachOf(*word, static_cast<size_t>(limb - vocabulary.limbs.begin()))});
            continue;
        }
        const auto name = std::ranges::find(vocabulary.names, word->name, &Vocabulary::Name::name);
        if (name == vocabulary.names.end()) word->Fail(fmt::format("there is no \"{}\" to animate here", word->name));
        // Values go to neighbouring channels: two values for a name with `first` 5 act on channels
        // 5 and 6.
        size_t channel = name->first;
        for (const float value : ValuesOf(*word, *name)) {
            if (verb == Sentence::Verb::Set) clip.Add({timing, action::Set{channel, value, word->adds}});
            if (verb == Sentence::Verb::Sway) clip.Add({timing, action::Sway{channel, value}});
            if (verb == Sentence::Verb::Drift) clip.Add({timing, action::Drift{channel, value, wrap}});
            ++channel;
        }
    }
}

void ReadClip(const Block& block, const Vocabulary& vocabulary, ClipLibrary& library) {
    const Line& heading = block.heading;
    const bool loops = heading.size() == 3 && heading[2].name == "loop";
    if (heading[0].name != "clip" || (heading.size() != 2 && !loops))
        heading[0].Fail("expected: clip NAME [loop=SECONDS]");
    auto clip = std::make_shared<Clip>(loops ? heading[2].Numbers(1)[0] : 0);
    for (const Line& line : block.body) ReadCues(line, vocabulary, library, *clip);
    // `emplace` keeps the existing clip, so a repeated name fails without replacing it.
    if (!library.emplace(heading[1].name, std::move(clip)).second)
        heading[1].Fail("there is a clip of this name already");
}

}  // namespace harvelle
