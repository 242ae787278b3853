#pragma once

#include <gtest/gtest.h>

#include "foundation/records/body_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/user_data.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "scenes/full_video_render.h"

namespace harvelle {

/// Three real scenes with everything that plays them, and an empty video of the avatars "Red" and "Blue".
class PlaybackFixture : public testing::Test, public SceneHost {
protected:
    /// With empty slots they last 4, 5 and 8 seconds.
    static constexpr const char* TITLE = "Mini-scene-Title1";
    static constexpr const char* CAFE = "Scene-Cafe-short";
    static constexpr const char* WALK = "Mini-scene-Walk";
    static constexpr float SCREENSHOT_TIME = 3;
    /// Exact in binary, and no divisor of the scenes' lengths.
    static constexpr double FRAME = 0.375;

    PlaybackFixture();

    const BodyData& GetBodyData() const override { return mBodyData; }
    const UserData& GetUserData() const override { return mUserData; }
    std::shared_ptr<VideoData> GetCurrentVideo() const override { return mVideo; }

    /// Adds a scene with empty slots to the video, and defaults for it to the catalogue.
    std::shared_ptr<VideoData::Scene> AddScene(const std::string& name);
    /// Runs frames, with the steps that the application controller makes.
    void Step(int frames = 1);
    bool IsOn(const char* scene) const { return mPlayer.GetNode().Require(scene).IsActive(); }

    /// Whether a texture shows the picture, give or take rounding.
    static testing::AssertionResult Shows(Texture& texture, const Bitmap& picture);

    DrawingServices mServices;
    BodyData mBodyData;
    UserData mUserData;
    std::shared_ptr<VideoData> mVideo = std::make_shared<VideoData>();
    Clock mClock{std::chrono::sys_days(std::chrono::June / 15 / 2031)};
    Stage mStage{mClock};
    ScenesController& mPlayer;
    SequenceBuilder mBuilder{*this, mPlayer};
    SceneRender mSceneRender{mBuilder};
    SceneMusicSync mMusicSync{[](std::string_view) { return 0.0; }};
    FullVideoRender mFullVideo{mSceneRender, mMusicSync};
};

}  // namespace harvelle
