/*
 * Works out which stretches of a music to join so that a repeat or an ending can be heard without
 * the whole piece, and cuts them out of the clip. The constructor checks the markers first,
 * because the later steps rely on valid ids and rising times; it then fills the segments and
 * derives the beats from them. Splice needs nothing but the finished segments and turns their
 * seconds into sample positions.
 */
#include "authoring/markers/audition.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/music_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

void CheckMarkers(const MusicData& music) {
    const MusicData::Markers& markers = *music.mSequences;
    const auto isMarker = [&](int index) { return index >= 0 && index < std::ssize(markers); };
    // An empty list fails here too, so front() below has an element. Final marker 0 is refused
    // because the body ends at the marker before it.
    if (!isMarker(music.mRepeatSequenceId) || !isMarker(music.mFinalSequenceId) || music.mFinalSequenceId == 0)
        throw std::runtime_error("Choose a repeat marker, and a final marker that is not the first.");
    if (markers.front().mTime < 0) throw std::runtime_error("Marker 0 lies before the start of the music.");
    // Equal times pass, only a step back counts: times 0, 8, 5 report marker 2.
    const auto early = std::ranges::is_sorted_until(markers, {}, &MusicData::SequenceEntry::mTime);
    if (early != markers.end())
        throw std::runtime_error(
            fmt::format("Marker {} is out of order: it lies before the one above it.", early - markers.begin()));
}

}  // namespace

Audition::Audition(const MusicData& music, int sequenceIdFinish, bool loop) {
    CheckMarkers(music);
    const MusicData::Markers& markers = *music.mSequences;
    // PreviewNext asks for one past the end when it starts from the last marker.
    const int finish = std::clamp(sequenceIdFinish, 0, static_cast<int>(markers.size()) - 1);
    const int repeat = music.mRepeatSequenceId, bodyEnd = music.mFinalSequenceId - 1;
    const auto time = [&](int index) { return markers[static_cast<size_t>(index)].mTime; };

    float start = time(0);
    markerTime = time(finish) - start;
    if (loop) {
        segments.push_back({start, time(bodyEnd)});
        start = time(repeat);
        // The first pass comes before the marker. With times 0, 5, 55, 55, 60, repeat 1 and final
        // 3, finish 3 is heard at 55 + (55 - 5) = 105. The body's last marker is already heard at
        // the end of the first pass.
        if (finish != bodyEnd) markerTime += time(bodyEnd) - start;
    }
    // From the body's last marker on, the music runs into the ending by itself. With times 0, 5,
    // 55, 55, 60 and final 3, finish 1 that allows an exit gives 0..5 and 55..60.
    if (finish < bodyEnd && !(loop && finish < repeat)) {
        const auto outro = markers.begin() + music.mFinalSequenceId;
        const auto exit =
            std::ranges::find(markers.begin() + finish, outro, true, &MusicData::SequenceEntry::mCanFinish);
        if (exit != outro) {
            if (exit->mTime > start) segments.push_back({start, exit->mTime});
            start = outro->mTime;
        }
    }
    segments.push_back({start, markers.back().mTime});

    for (float offset = 0; const auto& [from, to] : segments) {
        for (const MusicData::SequenceEntry& marker : markers) {
            // The end is exclusive, so a marker on a cut counts once, in the segment that starts
            // there.
            if (marker.mTime < from || marker.mTime >= to) continue;
            beats.push_back({offset + (marker.mTime - from), marker.mSwitchWeight});
            maxWeight = std::max(maxWeight, marker.mSwitchWeight);
        }
        offset += to - from;
    }
}

std::shared_ptr<const AudioClip> Audition::Splice(const AudioClip& whole) const {
    Log::Debug("Samples Per Second: {}", whole.Frequency());
    const auto sampleAt = [&](float seconds) {
        // Rounding to whole frames before multiplying by the channels keeps the channels aligned:
        // 5 s of stereo at 44100 Hz is frame 220500, sample 441000.
        const double frame = std::min<double>(std::nearbyint(static_cast<float>(whole.Frequency()) * seconds),
                                              static_cast<double>(whole.Frames()));
        return whole.Samples().begin() + static_cast<std::ptrdiff_t>(frame) * whole.Channels();
    };
    std::vector<float> samples;
    for (int number = 1; const auto& [from, to] : segments) {
        Log::Debug("Segment {}: {} .. {}", number++, from, to);
        samples.insert(samples.end(), sampleAt(from), sampleAt(to));
    }
    if (samples.empty()) throw std::runtime_error("There is no music between these markers.");
    return std::make_shared<AudioClip>(std::move(samples), whole.Channels(), whole.Frequency());
}

}  // namespace harvelle
