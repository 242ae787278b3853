/*
 * Loads a user record and does with it what needs no drawing: saves it and reads it back, makes a
 * cloud save, turns its avatars into scene characters and its videos into play lists. The target
 * is also the host that the sequence builder asks for the body data, the user and the current
 * video. So mUser and mVideo have to be set before the builder is put to work.
 */
#include <algorithm>
#include <cmath>

#include "character/render_list.h"
#include "editor/catalogues.h"
#include "foundation/records/body_data.h"
#include "foundation/records/user_data.h"
#include "fuzz/targets/fuzz_target.h"
#include "online/cloud/cloud_data.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "scenes/scene_music_sync.h"
#include "scenes/scene_objects.h"
#include "scenes/sequence_builder.h"

namespace harvelle {
namespace {

/// The user record's reader, and what is worked out from a record without drawing it.
class RecordTarget final : public FuzzTarget, SceneHost {
public:
    RecordTarget() { Catalogues::Init(); }

    bool Run(std::string_view input) override {
        mUser = UserData::LoadFromString(input);
        if (!mUser) return false;
        const std::string saved = mUser->ToJson();
        const auto again = UserData::LoadFromString(saved);
        // Compares the two saved texts and not the input, because loading may already have changed
        // what the input said.
        Require(again && again->ToJson() == saved, "a saved record loads unchanged");
        Require(CloudData::LoadFromString(CloudData(*mUser).ToJson()) != nullptr, "its cloud save loads");

        for (const auto& avatar : mUser->mAvatars) AvatarToSceneCharacter(GetBodyData(), avatar.get());
        for (const auto& video : mUser->mVideos) MakePlayList(video);
        return true;
    }

private:
    const BodyData& GetBodyData() const override { return *BodyData::GetInstance(); }
    const UserData& GetUserData() const override { return *mUser; }
    // The video that MakePlayList is at work on; null before the first one.
    std::shared_ptr<VideoData> GetCurrentVideo() const override { return mVideo; }

    void MakePlayList(std::shared_ptr<VideoData> video) {
        // Has to come before the builder is used, which can ask the host for the current video.
        mVideo = std::move(video);
        const auto timing = mMusicSync.GenerateSyncData(*mVideo);
        // The loop below indexes the lengths by scene, so a shorter list would be read past its
        // end.
        Require(timing.mSceneDuration.size() == mVideo->mScenes.size(), "each scene gets a length");
        ScenesSequence list{.MusicId = mVideo->mMusicId, .MusicSegments = timing.mMusicIntervals};
        for (size_t i = 0; i < mVideo->mScenes.size(); ++i) {
            const double seconds = timing.mSceneDuration[i];
            // The finite check is needed besides the sign: infinity would pass a test for 0 or
            // more.
            Require(std::isfinite(seconds) && seconds >= 0, "a scene's length is a time");
            // A scene that is not available is left out of the list, but i still moves on, so
            // later scenes keep their own lengths.
            if (mBuilder.IsAvailable(*mVideo->mScenes[i]))
                list.SceneParams.push_back(mBuilder.CustomSceneToSequenceItem(*mVideo->mScenes[i], seconds));
        }
        // The result is dropped; what counts is that the reader takes the written list without
        // throwing.
        ScenesSequence().RestoreFromString(list.ConvertToString());
    }

    DrawingServices mServices;
    // A fixed date, so that a case gives the same result whenever it is run again.
    Clock mClock{std::chrono::sys_days(std::chrono::June / 15 / 2031)};
    Stage mStage{mClock};
    // The builder gets *this before mUser and mVideo, declared below, are constructed. Its
    // constructor must therefore not ask the host for them.
    SequenceBuilder mBuilder{*this, mStage.Root().Instantiate(ScenesTemplate()).Require<ScenesController>()};
    SceneMusicSync mMusicSync{[](std::string_view) { return 0.0; }};
    std::shared_ptr<UserData> mUser;
    std::shared_ptr<VideoData> mVideo;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

}  // namespace harvelle
