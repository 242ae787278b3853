#pragma once

#include <cstdint>
#include <string>

#include "scenes/play_list.h"

namespace harvelle {

struct MusicDataArray;

/// A play list that has been found fit to become a film.
struct FilmPlan {
    static constexpr int FRAME_RATE = 30;
    static constexpr int MAX_MINUTES = 60;

    /// Throws `std::runtime_error` with what is wrong, in words fit to show.
    FilmPlan(ScenesSequence list, const MusicDataArray& musics);

    double Seconds() const { return static_cast<double>(frames) / FRAME_RATE; }

    ScenesSequence playList;
    std::int64_t frames = 0;
    std::string musicFile;  ///< within the content folder; empty for a silent film
};

/// The music catalogue among the `Resources`. Throws `std::runtime_error` when it cannot be read.
std::shared_ptr<const MusicDataArray> RequireMusics();

}  // namespace harvelle
