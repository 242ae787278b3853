#include "service/film/film.h"

#include <fmt/core.h>

#include <future>
#include <utility>

#include "platform/render/graphics.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "scenes/projector.h"
#include "service/film/encoder.h"
#include "service/film/film_sound.h"
#include "service/film/yuv.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;

/// A hidden file beside another, removed again when this ends. Its name is fixed, so that what a killed run leaves
/// behind goes with the next one.
class Draft {
public:
    Draft(const fs::path& file, std::string_view ending)
        : mPath(file.parent_path() / fmt::format(".{}.{}", file.filename().string(), ending)) {
        if (const auto error = WriteFileAtomically(mPath, ""))
            throw std::system_error(error, "cannot write " + file.string());
        // Only the name is wanted: the encoder makes the file, with the user's usual permissions.
        fs::remove(mPath);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        std::error_code gone;
        fs::remove(mPath, gone);
    }

    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

void WriteSound(const FilmPlan& plan, const fs::path& file) {
    std::shared_ptr<const AudioClip> music;
    if (!plan.musicFile.empty()) {
        music = DecodeMp3(Services::Get<Resources>().ReadText(plan.musicFile).value_or(""));
        if (!music) throw std::runtime_error(fmt::format("{} is missing or damaged", plan.musicFile));
    }
    Encoder encoder = Encoder::ForSound(file);
    MixFilmSound(std::move(music), plan.playList.MusicSegments, plan.Seconds(),
                 [&](std::span<const StereoFrame> block) { encoder.Write(as_bytes(block)); });
    encoder.Finish();
}

}  // namespace

Vec2i FilmSize(int width) {
    return {width / 2 * 2, (width * 9 + 16) / 32 * 2};
}

void WriteFilm(const FilmPlan& plan, int width, const fs::path& file, const std::function<void(double)>& onFrame) {
    // Keeps a cut that lies exactly on a frame from slipping to the next one through rounding.
    constexpr double NUDGE = 1e-7;
    if (exists(file) && !is_regular_file(file))
        throw std::runtime_error(fmt::format("{} is not a file", file.string()));
    Projector projector(plan.playList, FilmSize(width));
    const Draft sound(file, "sound"), film(file, "part");
    WriteSound(plan, sound.Path());

    Encoder encoder = Encoder::ForFilm(FilmSize(width), sound.Path(), film.Path());
    Graphics& graphics = Services::Get<Graphics>();
    // Converted here, a picture is less than half as much to push through the pipe.
    std::vector<std::uint8_t> planes;
    // Three frames are under way at once: one is drawn, one read back, and one converted and written. The projector's
    // two targets take turns, and each is read before it is drawn into again.
    const auto draw = [&](std::int64_t frame) -> RenderTexture& {
        return projector.DrawAt(static_cast<double>(frame) / FilmPlan::FRAME_RATE + NUDGE);
    };
    std::future<Bitmap> writing, reading = graphics.ReadBackLater(draw(0));
    // The reader must be done with a target before the projector goes.
    const struct Settle {
        std::future<Bitmap>& reading;
        ~Settle() {
            if (reading.valid()) reading.wait();
        }
    } settle{reading};
    for (std::int64_t frame = 0; frame < plan.frames; ++frame) {
        onFrame(static_cast<double>(frame) / static_cast<double>(plan.frames));
        RenderTexture* next = frame + 1 < plan.frames ? &draw(frame + 1) : nullptr;
        Bitmap picture = reading.get();
        Bitmap spare = writing.valid() ? writing.get() : Bitmap();
        if (next) reading = graphics.ReadBackLater(*next, std::move(spare));
        writing = std::async(std::launch::async, [&encoder, &planes, picture = std::move(picture)]() mutable {
            ToYuv420(picture, planes);
            encoder.Write(as_bytes(std::span(planes)));
            return std::move(picture);
        });
    }
    writing.get();
    encoder.Finish();
    if (const auto error = MoveFileDurably(film.Path(), file))
        throw std::system_error(error, "cannot write " + file.string());
}

}  // namespace harvelle
