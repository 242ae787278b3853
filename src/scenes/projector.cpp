/*
 * Draws single moments of a play list by seeking the scene player. ItemStarts checks the list and
 * turns durations into start times, and the constructor sets up the stage from it. DrawAt then
 * finds the item for a time, switches scenes if the item has changed, seeks and runs one frame.
 * mShown carries the prepared item from one call to the next.
 */
#include "scenes/projector.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "foundation/records/scene_list.h"
#include "platform/animation/timeline.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/system/services.h"
#include "platform/text/utf8.h"
#include "scenes/scene_objects.h"
#include "scenes/scenes_controller.h"

namespace harvelle {

std::vector<double> Projector::ItemStarts(const ScenesSequence& playList) {
    constexpr int LONGEST_NAME = 80;
    if (playList.SceneParams.empty()) throw std::runtime_error("the play list has no scenes");
    std::vector<double> starts{0};
    for (const SceneSequenceItem& item : playList.SceneParams) {
        const SceneDescription* row = SceneList::GetSceneByName(item.SceneName);
        if (!row)
            throw std::runtime_error(
                fmt::format("there is no scene \"{}\"", Utf8::Prefix(item.SceneName, LONGEST_NAME)));
        if (!std::isfinite(item.Duration) || item.Duration < 0) {
            throw std::runtime_error(fmt::format("the duration of \"{}\" is negative or not a number", item.SceneName));
        }
        // Durations 10 and 0, where the second item's own time comes to 4, give the starts 0, 10
        // and 14.
        starts.push_back(starts.back() + (item.Duration > 0 ? item.Duration : row->GetCustomTimeFrom(item)));
    }
    return starts;
}

// The list is checked before any target or stage object is made, and the lookups by name below
// rely on that to find their scenes.
Projector::Projector(ScenesSequence playList, Vec2i size)
    : mPlayList(std::move(playList)),
      mStarts(ItemStarts(mPlayList)),
      mTarget(std::make_shared<RenderTexture>(size)),
      mSpareTarget(std::make_shared<RenderTexture>(size)),
      mPlayer(mStage.Root().AddChild("Scenes").Add<ScenesController>(/*autoPlay=*/false)),
      mCamera(mStage.Root().Instantiate(SceneCamerasTemplate()).Require<Camera>("SceneCamera")) {
    Node& scenes = mPlayer.GetNode();
    for (const SceneSequenceItem& item : mPlayList.SceneParams) {
        // Items that use the same scene share one instance.
        if (!scenes.Find(item.SceneName)) scenes.Instantiate(SceneTemplate(*SceneList::GetSceneByName(item.SceneName)));
    }
    mCamera.SetScope(scenes);
    mCamera.GetNode().SetActive(true);
}

RenderTexture& Projector::DrawAt(double seconds) {
    // The first start and the end are left out of the search, so that times outside the list still
    // give an item. With 0, 10 and 14, both 10 and 20 give the second item, and -1 gives the
    // first.
    const auto start = std::upper_bound(mStarts.begin() + 1, mStarts.end() - 1, seconds) - 1;
    const SceneSequenceItem& item = mPlayList.SceneParams[static_cast<size_t>(start - mStarts.begin())];
    // Items are compared by address, since two of them may use the same scene with different
    // values.
    if (mShown != &item) {
        if (mShown) mPlayer.PrepareScene(*mShown, false);
        // A rig keeps what it was last drawn with, so one that this item has no character for is hidden.
        for (size_t i = item.SceneCharacters.size(); i < 2; ++i) {
            mPlayer.FindSceneObject(item.SceneName)
                ->Require(fmt::format("CharacterContainer{}", i + 1))
                .SetActive(false);
        }
        mPlayer.PrepareScene(item, true);
        mShown = &item;
    }
    mPlayer.GetTimeline()->SetTime(seconds - *start);
    // This draws over the target that was returned two calls ago.
    std::swap(mTarget, mSpareTarget);
    mCamera.SetTarget(mTarget);
    mStage.RunFrame(0);
    return *mTarget;
}

Bitmap Projector::PictureAt(double seconds) {
    return Services::Get<Graphics>().ReadBack(DrawAt(seconds));
}

}  // namespace harvelle
