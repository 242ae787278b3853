#pragma once

#include <filesystem>
#include <functional>

#include "platform/scene/geometry.h"
#include "service/film/film_plan.h"

namespace harvelle {

/// What `harvelle-render` starts a line with to report its progress; the percentage follows.
inline constexpr std::string_view PROGRESS_LINE = "progress ";

/// The even size nearest to 16:9 at that width, as H.264 needs it.
Vec2i FilmSize(int width);

/// Draws and encodes the film; it needs the `DrawingServices`. `onFrame` is told the share that is done, and may throw
/// to give up. After any exception `file` is as it was before.
void WriteFilm(const FilmPlan& plan, int width, const std::filesystem::path& file,
               const std::function<void(double share)>& onFrame);

}  // namespace harvelle
