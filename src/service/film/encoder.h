#pragma once

#include <filesystem>
#include <span>

#include "platform/scene/geometry.h"
#include "platform/system/child_process.h"

namespace harvelle {

/// One run of the `ffmpeg` program, fed through a pipe. Everything here throws `std::runtime_error`, with ffmpeg's
/// own complaint, when it fails.
class Encoder {
public:
    /// Takes `StereoFrame`s and writes AAC.
    static Encoder ForSound(const std::filesystem::path& output);
    /// Takes one result of `ToYuv420` after another and writes an MP4 film with the sound of that file.
    static Encoder ForFilm(Vec2i size, const std::filesystem::path& sound, const std::filesystem::path& output);

    void Write(std::span<const std::byte> bytes);
    /// Returns once the output is complete.
    void Finish();

private:
    explicit Encoder(const std::vector<std::string>& arguments);

    ChildProcess mProcess;
};

}  // namespace harvelle
