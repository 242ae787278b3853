#pragma once

#include "flow_test.h"
#include "foundation/records/scene_data.h"

namespace harvelle {

/// A flow in the editing tabs of the video "Us".
class EditingTest : public OrientedFlowTest {
protected:
    static constexpr const char* TITLE = "Mini-scene-Title2";
    static constexpr const char* CAFE = "Scene-Cafe-short";
    static constexpr const char* WALK = "Mini-scene-Walk";
    /// Stands for a scene whose defaults are gone.
    static constexpr const char* LOST = "";

    /// Starts on the home screen, with these scenes in the video.
    void StartWithScenes(const std::vector<std::string>& names, int musicId = -1) {
        StartWithVideo([&](UserData& user) {
            VideoData& video = *user.mVideos.front();
            video.mMusicId = musicId;
            for (const std::string& name : names) {
                auto scene = std::make_shared<VideoData::Scene>(*Defaults(name.empty() ? CAFE : name), video);
                if (name.empty()) scene->mSceneId = 9999;
                video.AddScene(std::move(scene));
            }
        });
        // Every visit to the scenes tab draws a still of each scene that it lists.
        std::erase_if(SceneDataArray::GetInstance()->mScenes, [](const auto& scene) {
            return scene->mSceneName != TITLE && scene->mSceneName != CAFE && scene->mSceneName != WALK;
        });
    }

    static std::shared_ptr<SceneData> Defaults(std::string_view name) {
        return *std::ranges::find(SceneDataArray::GetInstance()->mScenes, name, &SceneData::mSceneName);
    }

    VideoData StoredVideo() const { return *Stored()->mVideos.front(); }
    Vec2 CentreOf(std::string_view path) { return Ui().Find(path).rect.Centre(); }
};

}  // namespace harvelle
