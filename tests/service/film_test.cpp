/*
 * Checks film making from outside and from within. The fixture writes a play list, runs
 * harvelle-render on it, and has ffprobe and ffmpeg turn the film back into facts, pixels and
 * samples, which are compared with a still, with the times of the cuts or with the music. The
 * later tests call the colour conversion and the sound mixer directly and hold them against
 * formulas or a ramp whose values tell their own position.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "foundation/records/music_data.h"
#include "platform/system/resources.h"
#include "scenes/generate_test_json.h"
#include "service/film/film_sound.h"
#include "service/film/yuv.h"
#include "support/running_service.h"

namespace harvelle {
namespace {

using testing::HasSubstr;

// Sample frames in a second, so an index into the sound is a time multiplied by this.
constexpr int RATE = AudioVoice::MIX_FREQUENCY;

std::string OutputOf(const std::vector<std::string>& command) {
    ChildProcess child(command, {.output = true});
    // Read before Wait: a child that fills the pipe would block, and waiting for it first would
    // never end.
    std::string output = child.ReadAll();
    EXPECT_EQ(child.Wait(), 0) << command[0];
    return output;
}

/// The mean difference of a channel, out of 255.
double Difference(std::string_view a, std::string_view b) {
    EXPECT_EQ(a.size(), b.size());
    double sum = 0;
    // char may be signed; without the casts 0xFF against 0x00 would count as 1 instead of 255.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        sum += std::abs(static_cast<std::uint8_t>(a[i]) - static_cast<std::uint8_t>(b[i]));
    // Two empty strings give 0 / 0, a NaN, which fails the EXPECT_LT of the callers instead of
    // passing as equal.
    return sum / static_cast<double>(a.size());
}

class FilmTest : public testing::Test {
protected:
    // Only builds the command. Each call overwrites list.json, so an earlier command must have
    // read it before the next is built.
    std::vector<std::string> Command(const ScenesSequence& playList, std::initializer_list<std::string> options) {
        EXPECT_FALSE(WriteFileAtomically(mInput / "list.json", playList.ConvertToString()));
        std::vector<std::string> command{ProgramFolder() / "harvelle-render", mInput / "list.json"};
        command.insert(command.end(), options);
        return command;
    }

    std::string Probe(const std::string& entries) {
        return OutputOf({"ffprobe", "-v", "error", "-show_entries", entries, "-of", "csv=p=0", mFilm});
    }

    // Frames follow each other without headers, four bytes a pixel, so frame n starts at n * width
    // * height * 4. The scaler flags keep ffmpeg's own rounding out of the measured difference.
    std::string Pictures() {
        return OutputOf({"ffmpeg", "-v", "error", "-i", mFilm, "-sws_flags", "accurate_rnd+full_chroma_int", "-f",
                         "rawvideo", "-pix_fmt", "rgba", "-"});
    }

    // Interleaved 32-bit floats, copied byte by byte into frames; this fits a film with two
    // channels.
    std::vector<StereoFrame> Sound() {
        const std::string bytes = OutputOf({"ffmpeg", "-v", "error", "-i", mFilm, "-f", "f32le", "-"});
        std::vector<StereoFrame> frames(bytes.size() / sizeof(StereoFrame));
        std::ranges::copy(bytes, reinterpret_cast<char*>(frames.data()));
        return frames;
    }

    // The film gets a folder to itself, so that a test can count what a failed render leaves
    // there.
    TempFolder mInput, mOutput;
    // Spaces, a colon and a dash in the name must reach the tools unharmed. Declared after
    // mOutput, from which it is built.
    const std::string mFilm = mOutput / "a film: -1.mp4";
};

TEST_F(FilmTest, HasItsFormatAndShowsWhatTheStillShows) {
    ScenesSequence list;
    list.RestoreFromString(GenerateTestJSON::GetTestJSON());
    list.SceneParams[0].SceneName = "Scene-Cafe-short";
    list.SceneParams[0].Duration = 0.2;
    EXPECT_THAT(OutputOf(Command(list, {"-o", mFilm})), testing::EndsWith("progress 100%\n"));
    EXPECT_EQ(Probe("stream=codec_name,width,height,pix_fmt,color_range,color_space,color_transfer,color_primaries,r_"
                    "frame_rate:format=duration"),
              "h264,1920,1080,yuv420p,tv,bt709,bt709,bt709,30/1\naac,0/0\n0.200000\n");
    const std::string bytes = ReadFile(mFilm).value();
    // With its index ahead of the media data, the film can start to play before it has loaded
    // fully.
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));
    EXPECT_THAT(Sound(), testing::Each(testing::Field(&StereoFrame::left, 0)));

    OutputOf(Command(list, {"--at", "0.1", "-o", mInput.Path()}));
    const Bitmap still = DecodePng(ReadFile(mInput / "0.png").value()).value();
    const std::string_view pixels(reinterpret_cast<const char*>(still.Pixels().data()), still.Pixels().size_bytes());
    // 0.1 s at 30 frames a second is frame 3, hence three pictures are skipped. The small
    // allowance is for compression and halved chroma.
    EXPECT_LT(Difference(Pictures().substr(3 * pixels.size(), pixels.size()), pixels), 1.2);
}

TEST_F(FilmTest, EveryOfSixtyCutsIsOnTimeAndSoIsTheMusic) {
    // A scene lasts 2.55 frames, so cuts fall between frames. Rounding each scene to 3 frames
    // would give 180 frames in all; the right total is 5.1 s * 30 = 153.
    constexpr double SCENE = 0.085, START = 20;
    constexpr size_t FRAME = 64 * 36 * 4;
    ScenesSequence list{.MusicId = 0, .MusicSegments = {{START, START + 60 * SCENE}}};
    for (int i = 0; i < 60; ++i)
        list.SceneParams.push_back({i % 2 == 0 ? "Mini-scene-Walk" : "Mini-scene-Title1", SCENE});
    OutputOf(Command(list, {"-o", mFilm, "--width", "64"}));

    const std::string pictures = Pictures();
    ASSERT_EQ(pictures.size(), 153 * FRAME);
    int cuts = 0;
    for (size_t frame = 1; frame < 153; ++frame) {
        if (Difference(pictures.substr(frame * FRAME, FRAME), pictures.substr((frame - 1) * FRAME, FRAME)) < 15)
            continue;
        // Cut k is due at k * 0.085 s. The first is due at 0.085 and may show in frame 3, at 0.1,
        // which is within one frame.
        EXPECT_NEAR(static_cast<double>(frame) / 30, ++cuts * SCENE, 1.0 / 30);
    }
    EXPECT_EQ(cuts, 59);

    Services services;
    const Resources& resources = Services::Emplace<Resources>(ContentFolder());
    const auto music =
        DecodeMp3(resources.ReadText(MusicDataArray::LoadFromAsset()->GetMusicById(0)->AudioFile()).value());
    const auto sound = Sound();
    double signal = 0, noise = 0;
    // Seconds 1 to 4, clear of both ends of the film.
    for (size_t i = RATE; i < 4 * RATE; ++i) {
        // The music's samples are interleaved, so times 2 picks the left channel, START seconds
        // into the piece.
        const float wanted = music->Samples()[(static_cast<size_t>(START * RATE) + i) * 2];
        signal += wanted * wanted;
        noise += std::pow(sound.at(i).left - wanted, 2);
    }
    // The error may hold a hundredth of the music's energy, which allows for lossy coding but not
    // for music that is out of step.
    EXPECT_LT(noise, signal / 100);
}

TEST_F(FilmTest, AFailureLeavesTheOldFileAndNothingElse) {
    ASSERT_FALSE(WriteFileAtomically(mFilm, "old"));
    ChildProcess unknown(Command({{{"Nowhere", 1}}}, {"-o", mFilm}), {.output = true, .errorsToOutput = true});
    EXPECT_EQ(unknown.ReadAll(), "harvelle-render: there is no scene \"Nowhere\"\n");
    EXPECT_NE(unknown.Wait(), 0);

    ChildProcess stopped(Command({{{"Mini-scene-Walk", 300}}}, {"-o", mFilm, "--width", "64"}),
                         {.output = true, .errorsToOutput = true});
    // Waits until the render is under way, so that the signal interrupts real work. If the output
    // ends early, value() throws and the loop cannot hang.
    while (stopped.ReadLine().value() != "progress 1%") {
    }
    stopped.Signal();
    EXPECT_THAT(stopped.ReadAll(), HasSubstr("interrupted"));
    EXPECT_NE(stopped.Wait(), 0);
    EXPECT_EQ(ReadFile(mFilm), "old");
    // The old film alone: no partial file stays beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(mOutput.Path())), 1);
}

TEST(FilmPicture, IsConvertedByBt709InItsLimitedRangeAcrossAllRows) {
    // Tall enough to be converted in several bands.
    Bitmap picture({38, 1030});
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            // A repeatable scatter: the product wraps at 32 bits and its top byte is the level.
            // Pixel (0, 0) becomes 158, 60, 218.
            const auto level = [&](int salt) {
                return static_cast<std::uint8_t>((x * 37 + y * 11 + salt) * 2654435761u >> 24);
            };
            picture.At(x, y) = {level(1), level(2), level(3), 255};
        }
    }
    std::vector<std::uint8_t> planes;
    ToYuv420(picture, planes);
    // One full plane of luma and two of a quarter each: 39140 + 2 * 9785 = 58710.
    ASSERT_EQ(planes.size(), 38u * 1030 * 3 / 2);

    constexpr double KR = 0.2126, KB = 0.0722, KG = 1 - KR - KB;
    // Luma puts black at 16 and white at 16 + 219 = 235. Chroma lies around 128 and reaches 112
    // either way.
    const auto wanted = [](double r, double g, double b, std::array<double, 3> weights, int levels, int zero) {
        return zero + (weights[0] * r + weights[1] * g + weights[2] * b) * levels / 255;
    };
    const size_t lumaSize = 38 * 1030, chromaWidth = 19;
    for (int y = 0; y < 1030; ++y) {
        for (int x = 0; x < 38; ++x) {
            const Color32 p = picture.At(x, y);
            ASSERT_NEAR(planes[static_cast<size_t>(y * 38 + x)], wanted(p.r, p.g, p.b, {KR, KG, KB}, 219, 16), 1)
                << x << "," << y;
        }
    }
    for (int y = 0; y < 515; ++y) {
        for (int x = 0; x < 19; ++x) {
            // A chroma sample stands for the mean of a block of two by two pixels.
            double r = 0, g = 0, b = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Color32 p = picture.At(2 * x + dx, 2 * y + dy);
                r += p.r / 4.0, g += p.g / 4.0, b += p.b / 4.0;
            }
            const size_t at = static_cast<size_t>(y) * chromaWidth + static_cast<size_t>(x);
            // The blue difference, scaled so that blue itself weighs 0.5: pure blue gives 128 +
            // 224 / 2 = 240.
            ASSERT_NEAR(planes[lumaSize + at], wanted(r, g, b, {-KR / (2 - 2 * KB), -KG / (2 - 2 * KB), 0.5}, 224, 128),
                        1);
            // The red difference, in the plane that starts after the luma and the first quarter.
            ASSERT_NEAR(planes[lumaSize * 5 / 4 + at],
                        wanted(r, g, b, {0.5, -KG / (2 - 2 * KR), -KB / (2 - 2 * KR)}, 224, 128), 1);
        }
    }
}

/// The left channel, for a music of ten seconds that rises evenly from 0 to 1.
std::vector<float> MixRamp(const std::vector<TimeRange>& segments, double seconds) {
    std::vector<float> ramp(10 * RATE), mixed;
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / (10 * RATE);
    MixFilmSound(std::make_shared<AudioClip>(ramp, 1, RATE), segments, seconds,
                 [&](std::span<const StereoFrame> block) {
                     for (const StereoFrame& frame : block) mixed.push_back(frame.left);
                 });
    return mixed;
}

TEST(FilmSound, JoinsSegmentsToTheSampleWithoutAClick) {
    // {8, 9} fills second 0 to 1, {3, 3} adds nothing, {1, 1.5} runs to 1.5, and {9.5, 99} is cut
    // at the music's end and runs to 2. So 0.5 s plays 8.5 s of the ramp, which is 0.85.
    const auto mixed = MixRamp({{8, 9}, {3, 3}, {1, 1.5}, {9.5, 99}}, 8);
    ASSERT_EQ(mixed.size(), 8u * RATE);
    // The ramp's rise from one sample to the next; half of it tells neighbours apart.
    constexpr double ONE_SAMPLE = 0.1 / RATE;
    EXPECT_NEAR(mixed[RATE / 2], 0.85, ONE_SAMPLE / 2);
    EXPECT_NEAR(mixed[RATE * 5 / 4], 0.125, ONE_SAMPLE / 2);
    EXPECT_NEAR(mixed[RATE * 7 / 4], 0.975, ONE_SAMPLE / 2);
    // A bare join from 9 s to 1 s would drop from 0.9 to 0.1 in one sample.
    for (size_t i = 1; i < RATE * 7 / 4; ++i) ASSERT_LT(std::abs(mixed[i] - mixed[i - 1]), 0.01) << i;
    EXPECT_EQ(mixed[3 * RATE], 0);
}

TEST(FilmSound, FadesOutOnlyMusicThatOutlastsTheFilm) {
    // An overhang of 0.01 s brings no fade: 5 s still plays at its full 0.5.
    EXPECT_NEAR(MixRamp({{0, 6.01}}, 6)[5 * RATE], 0.5, 1e-4);
    const auto cut = MixRamp({{0, 10}}, 6);
    // Four seconds too many do: the level is halved one second before the end and reaches 0 on the
    // last sample.
    EXPECT_NEAR(cut[5 * RATE], 0.25, 1e-4);
    EXPECT_EQ(cut.back(), 0);
}

}  // namespace
}  // namespace harvelle
