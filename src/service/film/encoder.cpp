/*
 * Runs ffmpeg as a child process and feeds it raw sound or pictures through its standard input.
 * The two factories build the command line, `Write` passes the data on, and `Finish` must be
 * called at the end, as only it reports whether the output succeeded. The sound is encoded first,
 * and the film then takes it over from its file.
 */
#include "service/film/encoder.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/audio/audio_voice.h"
#include "service/film/film_plan.h"

namespace harvelle {
namespace {

/// An ffmpeg command line.
class Command {
public:
    // Splits at white space, so an argument that contains a space cannot go through here. Paths go
    // through `File`.
    Command& Options(const std::string& words) {
        std::istringstream stream(words);
        for (std::string word; stream >> word;) mArguments.push_back(word);
        return *this;
    }

    /// The prefix keeps a name from being taken for an option or a network address.
    Command& File(const std::filesystem::path& file) {
        mArguments.push_back("file:" + file.string());
        return *this;
    }

    const std::vector<std::string>& Arguments() const { return mArguments; }

private:
    // At this log level ffmpeg is silent unless something goes wrong, which lets `Finish` treat
    // any output as a failure.
    std::vector<std::string> mArguments{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-xerror"};
};

}  // namespace

Encoder Encoder::ForSound(const std::filesystem::path& output) {
    return Encoder(Command()
                       .Options(fmt::format("-f f32le -ar {} -ac 2 -i pipe:0", AudioVoice::MIX_FREQUENCY))
                       .Options("-c:a aac -b:a 192k -aac_coder fast -f mp4")
                       .File(output)
                       .Arguments());
}

Encoder Encoder::ForFilm(Vec2i size, const std::filesystem::path& sound, const std::filesystem::path& output) {
    // The first options end in "-i", which takes the sound file after it as its value, so these
    // calls must keep their order. That sound is AAC already and is copied, not encoded again.
    return Encoder(
        Command()
            .Options(fmt::format("-f rawvideo -pixel_format yuv420p -video_size {}x{} -framerate {} -i pipe:0 -i",
                                 size.x, size.y, FilmPlan::FRAME_RATE))
            .File(sound)
            .Options("-vf setsar=1 -chroma_sample_location center")
            .Options("-colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv")
            .Options("-c:v libx264 -preset veryfast -crf 19 -g 60 -c:a copy -movflags +faststart -f mp4")
            .File(output)
            .Arguments());
}

Encoder::Encoder(const std::vector<std::string>& arguments)
    : mProcess(arguments, {.input = true, .output = true, .errorsToOutput = true}) {}

void Encoder::Write(std::span<const std::byte> bytes) {
    if (mProcess.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) return;
    // A broken pipe says nothing about the cause, so `Finish` is called to throw ffmpeg's own
    // complaint. The line after it is reached only if ffmpeg ended without one and with status 0.
    Finish();
    throw std::runtime_error("ffmpeg stopped early");
}

void Encoder::Finish() {
    // The end of input tells ffmpeg to complete the file. Reading first would wait for a process
    // that is itself waiting for more data.
    mProcess.CloseInput();
    // It can complain of a full disk and exit with 0 all the same.
    const std::string errors = mProcess.ReadAll();
    const int status = mProcess.Wait();
    if (!errors.empty()) throw std::runtime_error("ffmpeg: " + errors.substr(0, errors.find('\n')));
    if (status != 0) throw std::runtime_error(fmt::format("ffmpeg ended with status {}", status));
}

}  // namespace harvelle
