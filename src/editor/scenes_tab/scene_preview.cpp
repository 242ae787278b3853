/*
 * Carries a scene through the preview sheet from opening to commit. SetScene stores it in mData
 * and asks for a render; when that starts, OnRenderStart sets mMaxTime, and from then on the
 * slider, the pause button and Redraw have an effect. Edits stay in mData until adding, saving or
 * deleting changes the current video and ends in Commit. A null mData means closed, and Update
 * closes the sheet as soon as its owning toggle is off.
 */
#include "editor/scenes_tab/scene_preview.h"

#include <algorithm>

#include "editor/scenes_tab/manage_video_window.h"
#include "editor/scenes_tab/text_icon_edit_window.h"
#include "editor/video_editor.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_description.h"
#include "online/analytics/events.h"
#include "platform/animation/timeline.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_render.h"
#include "scenes/scenes_controller.h"

namespace harvelle {
namespace {

/// The id of a scene that is not in the video yet.
constexpr int NEW_SCENE = -1;
// 960 / 540 is 16 / 9, the shape that the sheet's layout gives the picture, so it is not
// stretched.
constexpr Vec2i PICTURE_SIZE{960, 540};

}  // namespace

// mBuilder is taken from mVideoEditor, so mVideoEditor has to stay declared before it.
ScenePreview::ScenePreview(Node& panel, ManageVideoWindow& window)
    : mManageVideoWindow(window),
      mVideoEditor(window.Editor()),
      mBuilder(mVideoEditor.Builder()),
      mNode(panel),
      mSlider(panel.Require<Slider>("Slider")),
      mSlide(panel, window),
      mAvatars{{{0, panel.Require("AvatarsContainer/Avatars/Avatar1"), *this},
                {1, panel.Require("AvatarsContainer/Avatars/Avatar2"), *this}}},
      mRenderTexture(std::make_shared<RenderTexture>(PICTURE_SIZE)) {
    panel.Require<TextureImage>("VideoContainer/TextureImage").SetTexture(mRenderTexture);
    mSlider.ValueChanged.Add(*this, [this](float value) { OnSliderChange(value); });

    // The buttons can still be reached while the sheet slides away.
    const auto onClick = [this](std::string_view path, std::function<void()> action) {
        mNode.Require<Button>(path).Clicked.Add(*this, [this, action = std::move(action)] {
            // The handlers below use mData without a test of their own and rely on this one.
            if (mData) action();
        });
    };
    onClick("ButtonPlay", [this] { SetPaused(false); });
    onClick("ButtonPause", [this] { SetPaused(true); });
    onClick("AvatarsContainer/Avatars/SwapButton", [this] { OnSwapAvatars(); });
    onClick("ButtonsPanel/AddSceneButton", [this] { OnAddScene(); });
    onClick("ButtonsPanel/SaveSceneButton", [this] { OnSaveScene(); });
    onClick("ButtonsPanel/DeleteSceneButton", [this] { OnDeleteScene(); });
    onClick("CloseWindow", [this] { Close(); });
}

void ScenePreview::SetScene(SceneData& defaults, Toggle& owner) {
    const auto video = mVideoEditor.GetCurrentVideo();
    auto scene = std::make_shared<VideoData::Scene>(defaults, *video);
    // This id makes the other overload offer the add button instead of save and delete.
    scene->mUniqueId = NEW_SCENE;
    if (const SceneDescription* row = defaults.GetDescription()) {
        const bool icons = video->mSpeechStyle == VideoData::SpeechStyle::Icon;
        for (size_t i = 0; i < std::min(scene->mItems.size(), row->m_CustomItems.size()); ++i) {
            const SceneCustomItem& slot = row->m_CustomItems[i];
            // An item takes the form that the video's speech style asks for only if its slot
            // offers it. With the Icon style and a slot that has no icon, the item keeps what the
            // scene's constructor chose.
            if (icons ? slot.m_IconAvailable : slot.m_TextAvailable) scene->mItems[i].mIconSelected = icons;
        }
    }
    SetScene(std::move(scene), owner);
}

void ScenePreview::SetScene(std::shared_ptr<VideoData::Scene> scene, Toggle& owner) {
    // The render is removed by naming *mData, so this has to come before mData is replaced.
    StopVideo();
    mData = std::move(scene);
    mOwner = owner;
    mSlide.Open(RectOf(owner.GetNode()));

    // A new scene can only be added and a stored one saved or deleted. When the scene is
    // unavailable, a stored one can still be deleted, while a new one gets no button from the
    // panel at all.
    const bool isNew = mData->mUniqueId == NEW_SCENE, available = mBuilder.IsAvailable(*mData);
    for (const auto& [path, shown] : {std::pair{"ButtonsPanel/AddSceneButton", isNew && available},
                                      {"ButtonsPanel/SaveSceneButton", !isNew && available},
                                      {"ButtonsPanel/DeleteSceneButton", !isNew},
                                      {"VideoContainer/Unavailable", !available},
                                      {"Slider", available},
                                      {"AvatarsContainer", available},
                                      {"Texts", available}}) {
        mNode.Require(path).SetActive(shown);
    }
    // mMaxTime stays 0 on this way out, so the slider and the pause button do nothing.
    if (!available) return;
    SetAvatars();
    RefreshTextIconEntries();
    mNode.Require<ScrollView>("Texts/ScrollView").ScrollTo(0);
    ResumeVideo();
}

void ScenePreview::Close() {
    // Update calls this on every frame without a selected owner, so a closed sheet has to return
    // at once.
    if (!mData) return;
    // The edit window's result is written into mData, so the window is cancelled while mData is
    // still set.
    if (mEditWindow) mEditWindow->OnCancel();
    StopVideo();
    mData = nullptr;
    mSlide.Close();
    // mOwner is emptied before the toggle is switched off, so whatever reacts to the switch
    // already finds the sheet closed and without an owner.
    if (const Ref<Toggle> owner = std::exchange(mOwner, nullptr)) owner->SetOn(false);
}

void ScenePreview::Update(float steps) {
    if (mMaxTime > 0) {
        // Moving the slider from here would otherwise count as the user's seek and set the
        // timeline back to its own time. At 3 of 12 seconds the slider goes to 0.25, and
        // OnSliderChange turns such a share back into seconds.
        mIgnoreChanges = true;
        mSlider.SetValue(static_cast<float>(mBuilder.Player().GetTimeline()->Time() / mMaxTime));
        mIgnoreChanges = false;
    }
    if (!mOwner || !mOwner->IsOn()) Close();
    // This runs after closing too, since the sheet still has to slide away.
    mSlide.Update(steps);
}

void ScenePreview::ResumeVideo() {
    StopVideo();
    // This records that a render was asked for, not that it has started; a positive mMaxTime tells
    // the latter.
    mRendering = true;
    mVideoEditor.GetSceneRender().AddRender(mData, 0, mRenderTexture, /*showAlways=*/true, /*loop=*/true,
                                            [this] { OnRenderStart(); });
}

void ScenePreview::StopVideo() {
    mMaxTime = 0;
    // The flag is cleared as it is read, so a second call removes nothing and does not touch
    // mData, which may be null by then.
    if (std::exchange(mRendering, false)) mVideoEditor.GetSceneRender().RemoveRender(*mData);
}

void ScenePreview::OnRenderStart() {
    Timeline& timeline = *mBuilder.Player().GetTimeline();
    const double least = mData->GetDescription()->m_TimeFrom;
    // A positive m_TimeFrom limits the slider's span: 8 makes it 8 seconds even if the timeline
    // lasts 12. With 0 the span is the whole 12.
    mMaxTime = least > 0 ? least : timeline.Duration();
    timeline.Play();
}

void ScenePreview::Redraw() {
    // A playback that has yet to start reads the scene then.
    if (mMaxTime > 0) mBuilder.DrawCustomScene(*mData);
}

void ScenePreview::OnSliderChange(float value) {
    if (!mIgnoreChanges && mMaxTime > 0) mBuilder.Player().GetTimeline()->SetTime(mMaxTime * value);
}

void ScenePreview::SetPaused(bool paused) {
    // A press before playback has started is dropped, and OnRenderStart then plays regardless.
    if (mMaxTime <= 0) return;
    Timeline& timeline = *mBuilder.Player().GetTimeline();
    paused ? timeline.Pause() : timeline.Play();
}

void ScenePreview::SetAvatars() {
    for (AvatarSelection& slot : mAvatars) slot.Refresh();
}

void ScenePreview::OnSwapAvatars() {
    mData->mSwapAvatars = !mData->mSwapAvatars;
    // The text rows depend on the flag as well, because ProcessText is given it, so they are
    // rebuilt along with the avatar slots.
    SetAvatars();
    RefreshTextIconEntries();
    Redraw();
}

void ScenePreview::RefreshTextIconEntries() {
    Node& content = mNode.Require("Texts/ScrollView/Viewport/Content");
    // Clicks and edits hold on to their row, so an edit window left open over this finds its row
    // gone and its result is dropped.
    content.DestroyChildren();
    const auto defaults = mData->GetSceneData();
    const std::vector<SceneCustomItem>& slots = mData->GetDescription()->m_CustomItems;
    // The shorter list sets the number of slots. As slot rises by one, a single append per pass is
    // enough: a scene with 3 items and 5 slots gets its missing items at slots 3 and 4.
    for (size_t slot = 0; slot < std::min(defaults->mCustomItems.size(), slots.size()); ++slot) {
        // A stored scene may be older than some of its slots.
        if (slot == mData->mItems.size()) mData->mItems.emplace_back().mIconSelected = !slots[slot].m_TextAvailable;
        // This test comes after the append, so that items which cannot be edited still take their
        // place and mItems stays indexed by slot.
        if (!defaults->mCustomItems[slot].mEditable) continue;

        Node& row = content.Instantiate(TextIconEntryTemplate());
        row.Require<Label>("Label").SetText(
            mBuilder.ProcessText(defaults->mCustomItems[slot].mLabel, mData->mSwapAvatars));
        // The handler keeps the slot number rather than the row's place in the list, as the two
        // differ once a slot has been skipped.
        row.Require<Button>().Clicked.Add(*this, [this, &row, slot] { EditEntry(row, slot); });
        ShowEntry(row, slot);
    }
}

void ScenePreview::ShowEntry(Node& row, size_t slot) const {
    const VideoData::Entry& entry = mData->mItems[slot];
    const ui::Element value = row.Require("ButtonPanel/RightElement");
    value["Text"].Shown(!entry.mIconSelected).Text(mBuilder.ProcessText(entry.mText, mData->mSwapAvatars));
    value["Icon"].Shown(entry.mIconSelected).Get<SpriteImage>().SetSprite(ThoughtIconSprite(entry.mIcon));
}

void ScenePreview::EditEntry(Node& row, size_t slot) {
    // Only one edit window is open at a time, and a row clicked while the sheet slides away has no
    // scene to edit.
    if (!mData || mEditWindow) return;
    mEditWindow =
        Spawn<TextIconEditWindow>(mVideoEditor, mData->mItems[slot], mData->GetSceneData()->mCustomItems[slot],
                                  mData->GetDescription()->m_CustomItems[slot], mData->mSwapAvatars,
                                  [this, row = Ref(row), slot](const VideoData::Entry& entry) {
                                      if (!row) return;
                                      mData->mItems[slot] = entry;
                                      ShowEntry(*row, slot);
                                      Redraw();
                                  });
}

void ScenePreview::OnAddScene() {
    Analytics::GetInstance().AddEvent(Analytics::SceneAddedEvent(*mData));
    mVideoEditor.GetCurrentVideo()->AddScene(mData->Clone());
    Commit();
    // Rebuilding the reel cancels any easing, so it is asked for after Commit.
    mManageVideoWindow.Reel().ScrollToLastMyScene();
}

void ScenePreview::OnSaveScene() {
    const auto video = mVideoEditor.GetCurrentVideo();
    const auto stored = std::ranges::find(video->mScenes, mData->mUniqueId, &VideoData::Scene::mUniqueId);
    // The held object itself goes into the video, without a clone; Commit then lets go of it, so
    // later edits cannot reach it. If the stored scene is gone, nothing is replaced and the sheet
    // still closes.
    if (stored != video->mScenes.end()) *stored = mData;
    Commit();
}

void ScenePreview::OnDeleteScene() {
    const auto defaults = mData->GetSceneData();
    // An unavailable scene can be deleted too, so its defaults are tested for null.
    Analytics::GetInstance().AddEvent(Analytics::SceneRemovedEvent(defaults ? defaults->mSceneName : ""));
    std::erase_if(mVideoEditor.GetCurrentVideo()->mScenes,
                  [this](const auto& scene) { return scene->mUniqueId == mData->mUniqueId; });
    Commit();
}

void ScenePreview::Commit() {
    mVideoEditor.SaveUserData();
    // The owner may be a slot of the reel, so its toggle is released before the lists are
    // refreshed. mData is null from here on, and callers must not use it after Commit.
    Close();
    mManageVideoWindow.RefreshMyScenes();
    mManageVideoWindow.UpdateScenesCheckmarks();
}

}  // namespace harvelle
