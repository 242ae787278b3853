#pragma once

#include <map>
#include <span>

#include "platform/animation/clip.h"
#include "platform/animation/script.h"

namespace harvelle {

/// The channels of one kind of thing, and what scripts call them.
struct Vocabulary {
    /// Stands for `count` channels in a row. Three of them may be written as a colour.
    struct Name {
        std::string_view name;
        size_t first;
        size_t count = 1;
        /// Words for the values 0, 1, 2 ...
        std::vector<std::string_view> words{};
    };

    std::vector<Channel> channels;
    std::vector<Name> names;
    /// What can reach, by limb number.
    std::vector<std::string_view> limbs;
};

using ClipLibrary = std::map<std::string, std::shared_ptr<const Clip>, std::less<>>;

/// Adds the cues of one line, such as `at 2 in 0.5 back head=6`, to `clip`. Throws `ScriptError`.
void ReadCues(std::span<const Word> line, const Vocabulary& vocabulary, const ClipLibrary& library, Clip& clip);

/// Adds the block `clip NAME [loop=SECONDS]` to the library. Throws `ScriptError`.
void ReadClip(const Block& block, const Vocabulary& vocabulary, ClipLibrary& library);

}  // namespace harvelle
