/*
 * Supplies the fixture for the creator tests, which acts as creator host and dialog host itself.
 * The constructor prepares colours and scenes, Open spawns the creator on top of them, and the
 * tests then drive it through Tap and Turn. The creator's questions come back to the overrides,
 * which answer from plain members, and its result is collected in mResults.
 */
#pragma once

#include "character/body_colors.h"
#include "creator/character_creator.h"
#include "creator/creator_host.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/records/scene_list.h"
#include "scenes/scene_objects.h"
#include "scenes/scenes_controller.h"
#include "support/ui_test.h"

namespace harvelle {

/// The creator with the shipped catalogues and its four scenes, under a host that only takes its result.
class CreatorTest : public UiTest, public CreatorHost, public DialogHost {
protected:
    CreatorTest() {
        // Member initialisers have run by now, so the catalogue is loaded.
        SetBodyDataFullColors(*mBodyData);
        Node& scenes = mEngine.Root().AddChild("Scenes");
        for (const SceneDescription& row : SceneList::Scenes().last(4)) scenes.Instantiate(SceneTemplate(row));
        scenes.Add<ScenesController>(/*autoPlay=*/false);
    }

    // Tests that change mAvatar or mAdmin do so before this call. The two frames give the new
    // panels time to settle.
    void Open(bool weddingScene = false) {
        mCreator = Spawn<CharacterCreator>(*this, &mAvatar, weddingScene);
        mDriver.Frames(2);
    }

    void Turn(Vec2i size) {
        // Resizing comes first, because the orientation is worked out from the engine's screen
        // size; the canvas scale must then be set before the panels are laid out.
        mDriver.Resize(size);
        const bool portrait = IsPortraitOrientation();
        mCanvas.Require<Canvas>().SetScaling(portrait ? Vec2(1080, 1920) : Vec2(1920, 1080), portrait ? 0 : 1);
        mCreator->UpdatePanelSize(true);
        mDriver.Frames(2);
    }

    void Tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) mDriver.Tap(path);
    }

    TintSet CurrentColor() { return mCreator->State().CurrentColor(); }

    DialogHost& Dialogs() override { return *this; }
    Node& DialogParent() const override { return mCanvas; }
    std::string SiteAddress() const override { return {}; }
    BodyData& GetBodyData() override { return *mBodyData; }
    bool IsAdmin() const override { return mAdmin; }
    std::filesystem::path AdminOutput() const override { return mAdminOutput; }
    // A square screen counts as portrait.
    bool IsPortraitOrientation() const override { return mEngine.ScreenSize().x <= mEngine.ScreenSize().y; }
    Rect SafeAnchors() const override { return {{0, 0}, {1, 1}}; }
    void ReturnFromCharacterCreator(std::shared_ptr<AvatarData> result) override {
        // Keeps null results too, so a cancel can be told from no answer.
        mResults.push_back(std::move(result));
    }

    std::shared_ptr<BodyData> mBodyData = BodyData::LoadFromAsset();
    // A copy, so edits do not reach the loaded defaults.
    AvatarData mAvatar = *DefaultAvatarData::LoadFromAsset()->mAvatars[2];
    bool mAdmin = false;
    std::filesystem::path mAdminOutput;
    Ref<CharacterCreator> mCreator;
    std::vector<std::shared_ptr<AvatarData>> mResults;
};

}  // namespace harvelle
