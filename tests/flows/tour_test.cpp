#include <malloc.h>

#include "flow_test.h"
#include "foundation/records/scene_data.h"
#include "platform/audio/audio_source.h"

/// Null without AddressSanitizer.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace harvelle {
namespace {

size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

size_t ObjectsUnder(const Node& parent) {
    size_t count = parent.Children().size();
    for (const Node* child : parent.Children()) count += ObjectsUnder(*child);
    return count;
}

class TourTest : public FlowTest {
protected:
    void WaitForMusic() {
        ASSERT_TRUE(Ui().RunUntil([&] { return Editor().Music().IsPlaying(); }));
    }

    /// Opens every screen and dialog once, and changes nothing.
    void Tour() {
        Tap({"TabAvatars", "AvatarItem/EditButton", "ControlPanel/Cancel", "AvatarItemAdd/AddButton", CANCEL});
        Tap({"TabExportedVideos", "TabSettings", "AboutButton", "CloseWindow", "SigninButton", "CloseWindow"});
        Tap({"TabVideos", "DeleteButton", "ConfirmWindowButton#1", "EditAvatarsButton", "GalleryButton", CANCEL,
             CANCEL});
        Tap({"EditButton", "SceneItem#0", "TextIconEntry#0", CANCEL, "TabAddMusic"});
        WaitForMusic();
        Tap("TabPreview");
        WaitForMusic();
        Tap({"RenderButton", "CloseWindow", "BackButton"});
        Turn();
        // The analytics queue sends one event at a time, and would otherwise grow with a tour this quick.
        for (int event = 0; event < 16; ++event) Ui().Wait(2.5);
    }

    static constexpr std::string_view CANCEL = "ConfirmButtons/Cancel";
};

TEST_F(TourTest, VisitingEveryScreenAgainAndAgainGrowsNothing) {
    const char* wanted = std::getenv("HARVELLE_TOURS");
    const int tours = wanted ? std::stoi(wanted) : 4;
    // With threads of its own, software OpenGL keeps megabytes more or less, by how far they lag behind.
    setenv("LP_NUM_THREADS", "0", /*replace=*/1);
    mOptions.engine.size = {135, 240};
    StartWithVideo([](UserData& user) {
        VideoData& video = *user.mVideos.front();
        video.AddScene(std::make_shared<VideoData::Scene>(*SceneDataArray::GetInstance()->mScenes.front(), video));
        video.mMusicId = 2;
        user.mLoginType = UserData::LoginType::Silent;
        user.mSessionId = "session";
    });
    // The screen turns with each tour, so they come in pairs. The first pairs fill the caches.
    for (int tour = 0; tour < 4; ++tour) Tour();
    const size_t objects = ObjectsUnder(Ui().GetEngine().Root());
    const int textures = Texture::LiveCount();
    const size_t heap = HeapBytes();

    for (int tour = 0; tour < tours + tours % 2; ++tour) Tour();
    EXPECT_EQ(ObjectsUnder(Ui().GetEngine().Root()), objects);
    EXPECT_LE(Texture::LiveCount(), textures);
    constexpr size_t NOISE = 1 << 20;
    EXPECT_LT(HeapBytes(), heap + NOISE);
    std::printf("over %d tours: textures %d to %d, heap %zu to %zu kB\n", tours, textures, Texture::LiveCount(),
                heap >> 10, HeapBytes() >> 10);
}

}  // namespace
}  // namespace harvelle
