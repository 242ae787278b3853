/*
 * Works the avatar creator in the running app and checks where a change of hair and skin ends up.
 * Restyle makes the change through the controls and returns the skin colour read from the drawn
 * preview, and ExpectRestyled compares that colour with the stored avatar. The tests enter the
 * creator from the home screen, the video dialog and a scene, since the change belongs somewhere
 * else each time, and a last one saves the body catalogue in admin mode.
 */
#include <bit>
#include <map>

#include "flow_test.h"
#include "foundation/records/body_data.h"
#include "platform/render/graphics.h"
#include "platform/system/files.h"
#include "platform/ui/image.h"

namespace harvelle {
namespace {

constexpr auto FACE = static_cast<size_t>(ECategoryType::FaceShape), HAIR = static_cast<size_t>(ECategoryType::Hair);
constexpr std::string_view SAVE = "ControlPanel/Save", CANCEL = "ControlPanel/Cancel";

class CreatorFlowTest : public OrientedFlowTest {
protected:
    /// The colour that most of the preview's upper part has: in the face view, the skin.
    Color32 PreviewedSkin() {
        const auto* image = Ui().Object("SceneView").GetAllBelow<TextureImage>().at(0);
        const Bitmap picture = Services::Get<Graphics>().ReadBack(*image->GetTexture());
        std::map<uint32_t, int> counts;
        // Colours are counted as 32-bit keys. A pixel that is not fully opaque adds 0, so a clear
        // background cannot outvote the avatar.
        for (const Color32 pixel : picture.Pixels().first(picture.Pixels().size() * 2 / 3))
            counts[std::bit_cast<uint32_t>(pixel)] += pixel.a == 255;
        return std::bit_cast<Color32>(std::ranges::max_element(counts, {}, [](auto& c) { return c.second; })->first);
    }

    /// Takes the hair off, tries skins by swatch, palette and wheel with a turn in between, and returns the last.
    Color32 Restyle() {
        // Leaves the hair at choice 0, which ExpectRestyled looks for later, and ends on the face
        // so that the colours tapped next are for the skin.
        Tap({"ItemHair", "Mask#0", "ItemFaceShape"});
        const Color32 original = PreviewedSkin();
        Tap("ColorContent/ColorItem#11");
        const Color32 swatch = PreviewedSkin();
        EXPECT_NE(swatch, original);

        Tap({"ColorPickButton", "FullColorContent/ColorItem#1"});
        const Color32 fromPalette = PreviewedSkin();
        EXPECT_NE(fromPalette, swatch);
        PickOnWheel();
        EXPECT_NE(PreviewedSkin(), fromPalette);
        // Each cancel undoes just its own dialog: the wheel falls back to the palette colour, the
        // selector to the swatch.
        Tap("ColorWheel/BottomPanel/ButtonCancel");
        EXPECT_EQ(PreviewedSkin(), fromPalette);
        Tap("FullColorSelector/BottomPanel/ButtonCancel");
        EXPECT_EQ(PreviewedSkin(), swatch);

        // Two turns end in the first orientation, with the creator having been through both.
        Turn();
        Turn();
        Tap("ColorPickButton");
        PickOnWheel();
        Tap("ColorWheel/BottomPanel/ButtonOK");
        if (Ui().Has("FullColorSelector")) Tap("FullColorSelector/BottomPanel/ButtonOK");
        EXPECT_NE(PreviewedSkin(), swatch);
        return PreviewedSkin();
    }

    void PickOnWheel() {
        Tap("ColorItemCustom");
        const Rect disc = Ui().Find("ColorWheel/MainPanel/Image").rect;
        // Stops 5 short of the right edge, so the drag ends on the disc but far from its centre.
        Ui().Drag(disc.Centre(), {disc.max.x - 5, disc.Centre().y}, 2);
        Settle();
    }

    static void ExpectRestyled(const AvatarData& avatar, Color32 skin) {
        EXPECT_EQ(avatar.mCategoryChoice[HAIR], 0);
        EXPECT_EQ(avatar.mCategoryColor[FACE]->ColorR.ToBytes(), skin);
    }
};
INSTANTIATE_TEST_SUITE_P(, CreatorFlowTest, BOTH_SCREENS, ScreenName);

TEST_P(CreatorFlowTest, FromHomeCancelKeepsTheAvatarAndSaveStoresIt) {
    StartWithVideo();
    const std::string before = Stored()->ToJson();
    Tap({"TabAvatars", "AvatarItem/EditButton#0"});
    Restyle();
    Tap(CANCEL);
    // The whole record is compared, so a cancelled edit may leave no trace in any avatar or video.
    EXPECT_EQ(User().ToJson(), before);

    Tap("AvatarItem/EditButton#0");
    const Color32 skin = Restyle();
    Turn();
    Tap(SAVE);
    ExpectRestyled(*Stored()->mAvatars.at(0), skin);
}

TEST_P(CreatorFlowTest, FromTheVideoDialogSaveStoresTheAvatarAndBringsTheDialogBack) {
    StartWithVideo();
    Tap({"EditAvatarsButton", "Receiver/Buttons/EditButton"});
    const Color32 skin = Restyle();
    Tap(SAVE);
    // The receiver is Leo, the second avatar.
    ExpectRestyled(*Stored()->mAvatars.at(1), skin);
    EXPECT_TRUE(Ui().Has("AddVideoWindow"));
}

TEST_P(CreatorFlowTest, FromASceneTheChangeBelongsToThatSceneAlone) {
    StartWithVideo();
    Editor().EditVideo(User().mVideos.at(0), EditorTab::AddScenesNew);
    Settle();
    Tap({"SceneItem#0", "Avatar1/EditButton"});
    Tap({"ItemHair", "Mask#0", "ItemFaceShape", "ColorContent/ColorItem#11"});
    const Color32 skin = PreviewedSkin();
    Tap({SAVE, "AddSceneButton"});

    const auto stored = Stored();
    ExpectRestyled(*stored->mVideos.at(0)->mScenes.at(0)->mOverrideAvatar1, skin);
    // Mia's own entry keeps her hair, since the scene got an override.
    EXPECT_NE(stored->mAvatars.at(0)->mCategoryChoice[HAIR], 0);
}

TEST_P(CreatorFlowTest, TheCatalogueThatAnAdminWritesLoads) {
    // The app is built from the options, so they are set before the start.
    mOptions.editor.adminMode = true;
    mOptions.editor.adminOutput = mFolder / "body.json";
    StartWithVideo();
    const size_t swatches = Editor().GetBodyData().Category(ECategoryType::FaceShape).mQuickColorPreset.size();
    Tap({"TabAvatars", "AvatarItem/EditButton#0", "AddQuickColor", "AdminMenu2/Save"});
    const auto written = BodyData::LoadFromString(ReadFile(mOptions.editor.adminOutput).value());
    EXPECT_EQ(written->Category(ECategoryType::FaceShape).mQuickColorPreset.size(), swatches + 1);
}

}  // namespace
}  // namespace harvelle
