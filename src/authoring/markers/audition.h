#pragma once

#include <memory>
#include <vector>

namespace harvelle {

class AudioClip;
struct MusicData;

/// A music cut together the way a soundtrack would pass one of its markers.
struct Audition {
    /// Seconds of the music file.
    struct TimeSegment {
        float mTimeFrom, mTimeTo;

        bool operator==(const TimeSegment&) const = default;
    };
    /// A marker, at its time in the audition.
    struct Beat {
        float mTime;
        int mWeight;

        bool operator==(const Beat&) const = default;
    };

    /// With `loop` it plays the body and goes back to the repeat marker first. It jumps to the ending from the first
    /// marker that allows it, from `sequenceIdFinish` on. Throws `std::runtime_error`, with a message fit to show,
    /// when the markers are not in order.
    Audition(const MusicData& music, int sequenceIdFinish, bool loop);

    /// The segments of the music's clip, one after another. What lies beyond its end is left out.
    std::shared_ptr<const AudioClip> Splice(const AudioClip& whole) const;

    std::vector<TimeSegment> segments;
    std::vector<Beat> beats;
    int maxWeight = 0;
    /// When `sequenceIdFinish` is heard.
    float markerTime = 0;
};

}  // namespace harvelle
