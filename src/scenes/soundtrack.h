#pragma once

#include "scenes/scene_fitter.h"

namespace harvelle {

struct MusicData;

/// One way through a music: from its start, round its repeat section as often as needed, and out by its ending.
struct Soundtrack {
    /// Whether the markers are in time order, with a repeat section before the ending. Only such a music can be walked.
    static bool CanWalk(const MusicData& music);

    /// The walk that lasts at least `total.mTimeFrom` and then passes `skippedEndings` chances to finish. Nothing
    /// when it has skipped any and lasts longer than `total.mTimeTo`.
    static std::optional<Soundtrack> Walk(const MusicData& music, TimeRange total, int skippedEndings);

    std::vector<TimeRange> intervals;  ///< of the music file, in playing order
    std::vector<TimeWeight> cuts;      ///< in seconds of the soundtrack
    double length = 0;
};

}  // namespace harvelle
