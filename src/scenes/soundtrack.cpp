/*
 * Lays out a soundtrack of a wanted length from the markers of a piece of music, as intervals of
 * the file to play in order and moments suited to a cut. Walk drives a Walker from marker to
 * marker, sends it back to the repeat marker until enough time has gone by, and then lets it play
 * the ending out. Walk takes the order of the markers for granted, so CanWalk must have accepted
 * the music before.
 */
#include "scenes/soundtrack.h"

#include <algorithm>

#include "foundation/records/music_data.h"

namespace harvelle {
namespace {

/// A shorter repeat section is a mistake, and would take next to forever to fill a video.
constexpr float SHORTEST_REPEAT = 0.25f;

/// Moves from marker to marker and notes what is heard.
class Walker {
public:
    explicit Walker(const MusicData::Markers& markers) : mMarkers(markers), mIntervalStart(markers.front().mTime) {}

    size_t Marker() const { return mMarker; }
    double Time() const { return mTrack.length; }

    void Step() {
        mTrack.length += mMarkers[mMarker + 1].mTime - mMarkers[mMarker].mTime;
        ++mMarker;
    }

    void StepWithCut() {
        // The cut belongs to the marker being left, so it is noted before the step adds to the
        // time. JumpTo notes none, so the two ends of a jump cannot both put a cut at the same
        // moment.
        if (const int weight = mMarkers[mMarker].mSwitchWeight; weight > 0) mTrack.cuts.push_back({Time(), weight});
        Step();
    }

    void JumpTo(size_t marker) {
        CloseInterval();
        mMarker = marker;
        mIntervalStart = mMarkers[marker].mTime;
    }

    Soundtrack PlayToEnd() && {
        while (mMarker + 1 < mMarkers.size()) StepWithCut();
        CloseInterval();
        return std::move(mTrack);
    }

private:
    void CloseInterval() {
        if (const float end = mMarkers[mMarker].mTime; end > mIntervalStart)
            mTrack.intervals.push_back({mIntervalStart, end});
    }

    const MusicData::Markers& mMarkers;
    size_t mMarker = 0;
    float mIntervalStart;
    Soundtrack mTrack;
};

}  // namespace

bool Soundtrack::CanWalk(const MusicData& music) {
    const auto& markers = *music.mSequences;
    // A negative id becomes a huge size_t and fails the range checks below.
    const auto repeat = static_cast<size_t>(music.mRepeatSequenceId),
               outro = static_cast<size_t>(music.mFinalSequenceId);
    return repeat < outro && outro < markers.size() &&
           std::ranges::is_sorted(markers, {}, &MusicData::SequenceEntry::mTime) &&
           markers[outro - 1].mTime - markers[repeat].mTime >= SHORTEST_REPEAT;
}

std::optional<Soundtrack> Soundtrack::Walk(const MusicData& music, TimeRange total, int skippedEndings) {
    const auto& markers = *music.mSequences;
    const auto outro = static_cast<size_t>(music.mFinalSequenceId);
    const float outroLength = markers.back().mTime - markers[outro].mTime;
    const float leadIn = markers[outro].mTime - markers[outro - 1].mTime;
    const auto tooLong = [&](double length) { return skippedEndings > 0 && length > total.mTimeTo; };

    Walker walker(markers);
    for (int passed = 0; walker.Marker() != outro;) {
        // A repeat section without any chance to finish would otherwise go round for ever.
        if (tooLong(walker.Time())) return std::nullopt;
        // With markers at 0, 10, 20, 30 and 40 s, none of which can finish, repeat 1, ending 3 and
        // 45 s wanted, the intervals are 0-20, 10-20 and 10-40, which last 60 s.
        if (walker.Marker() == outro - 1) {
            const bool ends = passed >= skippedEndings && walker.Time() + leadIn >= total.mTimeFrom;
            ends ? walker.Step() : walker.JumpTo(static_cast<size_t>(music.mRepeatSequenceId));
        } else {
            const bool chance = markers[walker.Marker()].mCanFinish && walker.Time() + outroLength >= total.mTimeFrom;
            // A marker counts as passed only once leaving there would reach the wanted length.
            chance&& passed++ >= skippedEndings ? walker.JumpTo(outro) : walker.StepWithCut();
        }
    }
    Soundtrack track = std::move(walker).PlayToEnd();
    if (tooLong(track.length)) return std::nullopt;
    return track;
}

}  // namespace harvelle
