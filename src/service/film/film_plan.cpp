/*
 * Turns a play list into a plan with a whole number of frames and the name of its music file, and
 * throws at the first thing that is wrong, so no half-checked plan can exist.
 */
#include "service/film/film_plan.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/records/music_data.h"
#include "scenes/projector.h"

namespace harvelle {

FilmPlan::FilmPlan(ScenesSequence list, const MusicDataArray& musics) : playList(std::move(list)) {
    const double seconds = Projector::ItemStarts(playList).back();
    if (seconds > MAX_MINUTES * 60)
        throw std::runtime_error(fmt::format("the film is longer than {} minutes", MAX_MINUTES));
    frames = std::llround(seconds * FRAME_RATE);
    // At 30 frames a second, 0.01 seconds make 0.3 frames and round to none, while 0.02 seconds
    // round to one.
    if (frames == 0) throw std::runtime_error("the film is shorter than one frame");

    for (const auto& [from, to] : playList.MusicSegments) {
        // Put as a negation so that a NaN, which fails both comparisons, is refused too.
        if (!(from >= 0 && to >= from))
            throw std::runtime_error("a music segment is negative or ends before it starts");
    }
    if (playList.MusicId == -1) return;
    const auto music = musics.GetMusicById(playList.MusicId);
    if (!music) throw std::runtime_error(fmt::format("there is no music {}", playList.MusicId));
    musicFile = music->AudioFile();
}

std::shared_ptr<const MusicDataArray> RequireMusics() {
    auto musics = MusicDataArray::LoadFromAsset();
    if (!musics) throw std::runtime_error("the music catalogue is missing or damaged");
    return musics;
}

}  // namespace harvelle
