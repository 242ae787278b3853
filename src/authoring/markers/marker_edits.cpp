/*
 * Edits a music's marker list together with the repeat and final ids, which are plain indices into
 * that list and must shift whenever it does. Insertion and deletion adjust the ids in place, while
 * the two functions that start afresh go through Replace, which sets both.
 */
#include "authoring/markers/marker_edits.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "foundation/records/music_data.h"

namespace harvelle {
namespace {

constexpr float MARGIN = 5;

void Replace(MusicData& music, MusicData::Markers markers) {
    // Checked before the first write, so a throw leaves the music as it was. Exactly 10 seconds
    // passes.
    if (markers.back().mTime < 2 * MARGIN)
        throw std::runtime_error(fmt::format("{} is shorter than {} seconds.", music.AudioFile(), 2 * MARGIN));
    music.mRepeatSequenceId = 0;
    // The second to last marker starts the ending: index 2 of four, 3 of five.
    music.mFinalSequenceId = static_cast<int>(markers.size()) - 2;
    *music.mSequences = std::move(markers);
}

}  // namespace

bool InsertMarker(MusicData& music, float time) {
    MusicData::Markers& markers = *music.mSequences;
    for (auto index = std::ssize(markers) - 1; index > 0; --index) {
        const auto next = markers.begin() + index;
        if (time <= std::prev(next)->mTime || time >= next->mTime) continue;
        markers.insert(next, {.mTime = time});
        for (int* id : {&music.mRepeatSequenceId, &music.mFinalSequenceId}) {
            // An id at the insertion point moves as well, so it stays with its marker. Inserting
            // 20 into 0, 5, 55, 60 happens at index 2, and final 2 becomes 3.
            if (*id >= index) ++*id;
        }
        return true;
    }
    return false;
}

void DeleteMarker(MusicData& music, int index) {
    music.mSequences->erase(music.mSequences->begin() + index);
    for (int* id : {&music.mRepeatSequenceId, &music.mFinalSequenceId}) {
        // An id of 0 stays 0 when the first marker goes, so the next marker inherits it.
        if (*id >= index && *id > 0) --*id;
    }
}

void ResetMarkers(MusicData& music, float length) {
    Replace(music, {{0}, {MARGIN}, {length - MARGIN}, {length}});
}

void GiveFirstMarkers(MusicData& music, float length) {
    // Two markers share one time: the earlier closes the body, the later is the final one. A
    // length of 60 gives 0, 5, 55, 55, 60.
    Replace(music, {{0}, {MARGIN, 1, true}, {length - MARGIN, 1, true}, {length - MARGIN}, {length}});
}

std::string FormatSeconds(double seconds) {
    // Adding zero keeps a minus sign off a time that rounds to none.
    return fmt::format("{}", std::round(seconds * 1000) / 1000 + 0.0);
}

}  // namespace harvelle
