#pragma once

#include <string>
#include <vector>

#include "character/scene_character.h"

namespace harvelle {

/// An interval of a music file, or the range of a scene's length, in seconds.
struct TimeRange {
    double mTimeFrom = 0;
    double mTimeTo = 0;

    HARVELLE_JSON_FIELDS(mTimeFrom, mTimeTo)

    bool operator==(const TimeRange&) const = default;
};

/// The value of one slot.
struct SceneCustomItemInstance {
    bool IconSelected = false;
    std::string Text;  ///< or the icon's display name; empty leaves the slot empty
    std::string Animation;

    HARVELLE_JSON_FIELDS(IconSelected, Text, Animation)
};

/// One use of a catalogue scene.
struct SceneSequenceItem {
    std::string SceneName;
    double Duration = 0;  ///< 0: as long as its slots take to read
    std::vector<SceneCustomItemInstance> SceneItems;
    std::vector<SceneCharacter> SceneCharacters;

    HARVELLE_JSON_FIELDS(SceneName, Duration, SceneItems, SceneCharacters)
};

/// What the scene player plays, and the body of an export.
struct ScenesSequence {
    /// The compact JSON that the scene player and the render service read.
    std::string ConvertToString() const;
    /// Replaces the fields that the text has. Throws `JsonError`, a `std::runtime_error` that says what is wrong and
    /// where, and then changes nothing.
    void RestoreFromString(std::string_view json);
    /// Empties the items only.
    void Clear() { SceneParams.clear(); }

    std::vector<SceneSequenceItem> SceneParams;
    int MusicId = -1;
    /// The parts of the music file that make the soundtrack, in playing order.
    std::vector<TimeRange> MusicSegments;
    bool Loop = false;

    HARVELLE_JSON_FIELDS(SceneParams, MusicId, MusicSegments, Loop)
};

}  // namespace harvelle
