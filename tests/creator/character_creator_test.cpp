/*
 * Exercises the creator as a player would, through its panels, and checks the resulting avatar,
 * colours and preview pixels. Most tests open it with the fixture, tap through paths and read the
 * choice back from State() or the picture back from the graphics service. The wedding skirt test
 * works on two EditState objects directly, without opening the window.
 */
#include "creator_test.h"
#include "foundation/json/names.h"
#include "platform/render/graphics.h"
#include "platform/ui/image.h"

namespace harvelle {
namespace {

class CharacterCreatorTest : public CreatorTest {
protected:
    // Takes the first TextureImage found at the path; at() throws if there is none.
    Bitmap PictureOf(const std::string& path) {
        return Services::Get<Graphics>().ReadBack(
            *mDriver.Object(path).GetAllBelow<TextureImage>().at(0)->GetTexture());
    }

    // Counts exact byte matches, so shaded or blended pixels of the same colour are left out.
    int PreviewPixelsOf(Color color) {
        return static_cast<int>(std::ranges::count(PictureOf("SceneView").Pixels(), color.ToBytes()));
    }
};

TEST_F(CharacterCreatorTest, EveryCategoryShowsDistinctThumbnailsAndALivePreviewInBothOrientations) {
    Open(/*weddingScene=*/true);
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(960, 540)}) {
        Turn(screen);
        for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
            const std::string name(NAMES_OF<ECategoryType>[category]);
            mDriver.Tap("Item" + name);
            std::vector<Bitmap> seen;
            for (size_t i = 0; i < mDriver.FindAll("Mask").size(); ++i) {
                Bitmap picture = PictureOf("Mask#" + std::to_string(i));
                // Compares with the thumbnails seen so far, which over the loop covers each pair
                // within the category once.
                EXPECT_EQ(std::ranges::count(seen, picture), 0) << name << ' ' << i;
                seen.push_back(std::move(picture));
            }
            EXPECT_GE(seen.size(), 2) << name;
            // A newly made bitmap of the same size stands for a preview in which nothing was
            // drawn.
            EXPECT_NE(PictureOf("SceneView"), Bitmap(PictureOf("SceneView").Size())) << name;
        }
    }
}

TEST_F(CharacterCreatorTest, PaletteAndWheelApplyAtOnceAndTheirCancelsRestore) {
    Open();
    Tap({"ColorContent/ColorItem#5"});
    const TintSet swatch = CurrentColor();
    EXPECT_EQ(swatch, mBodyData->Category(ECategoryType::FaceShape).mQuickColorPreset[5]);
    EXPECT_GT(PreviewPixelsOf(swatch->ColorR), 5000);

    Tap({"ColorPickButton", "FullColorContent/ColorItem#1"});
    // Read before OK is pressed: the palette colour must already be in use, and the swatch gone
    // from the preview.
    const TintSet fromPalette = CurrentColor();
    EXPECT_EQ(PreviewPixelsOf(swatch->ColorR), 0);
    Tap({"ColorItemCustom"});
    const Rect disc = mDriver.Find("MainPanel/Image").rect;
    // Ends 50 units beyond the disc's right edge, so the point has to be held at the rim. Red lies
    // at the left, which makes the right side hue 0.5.
    mDriver.Drag(disc.Centre(), {disc.max.x + 50, disc.Centre().y});
    EXPECT_NEAR(ToHsv(CurrentColor()->ColorR).hue, 0.5, 0.01);
    EXPECT_GT(PreviewPixelsOf(CurrentColor()->ColorR), 5000);
    Tap({"ColorWheel/BottomPanel/ButtonCancel"});
    // The cancels nest: the wheel returns to the palette's colour, and the palette then returns to
    // the swatch. Here the colours are compared by value, below the handles themselves.
    EXPECT_EQ(*CurrentColor(), *fromPalette);
    Tap({"FullColorSelector/BottomPanel/ButtonCancel"});
    EXPECT_EQ(CurrentColor(), swatch);
    EXPECT_EQ(mDriver.Find("ColorContent/ColorItem#5").on, true);
    EXPECT_GT(PreviewPixelsOf(swatch->ColorR), 5000);
}

TEST_F(CharacterCreatorTest, EachGarmentRemembersItsColoursAndSaveLeavesTheOriginalAlone) {
    // Copied before the creator opens, to prove later that editing worked on something other than
    // mAvatar.
    const AvatarData original = mAvatar;
    Open();
    Tap({"ControlPanel/Name"});
    mDriver.Type("Noor");
    Tap({"ItemShirt", "Mask#3", "ColorPickButton", "Selector2/Viewport/FullColorContent/ColorItem#7"});
    Tap({"FullColorSelector/BottomPanel/ButtonOK"});
    const TintSet chosen = CurrentColor();
    // Mask#3 is a place in the grid, while the saved avatar stores the option's index, so the
    // index is read from the state.
    const int option = mCreator->State().ChoiceIndex();
    Tap({"Mask#4"});
    EXPECT_NE(*CurrentColor(), *chosen);
    // Going back to the first garment must bring its colour back without another pick.
    Tap({"Mask#3", "ControlPanel/Save"});

    ASSERT_EQ(mResults.size(), 1);
    constexpr auto SHIRT = static_cast<size_t>(ECategoryType::Shirt);
    EXPECT_EQ(std::tuple(mResults[0]->mName, mResults[0]->mCategoryChoice[SHIRT], mResults[0]->mCategoryColor[SHIRT]),
              std::tuple("Noor", option, chosen));
    // A category that was not touched is saved without a colour.
    EXPECT_EQ(mResults[0]->mCategoryColor[static_cast<size_t>(ECategoryType::Ears)], nullptr);
    EXPECT_EQ(std::tuple(mAvatar.mName, mAvatar.mCategoryChoice, mAvatar.mCategoryColor),
              std::tuple(original.mName, original.mCategoryChoice, original.mCategoryColor));
    EXPECT_FALSE(mCreator);
    EXPECT_FALSE(mEngine.Root().Require<ScenesController>("Scenes").IsPlaying());
}

TEST_F(CharacterCreatorTest, TheWeddingSkirtIsOfferedOnlyForWeddingsAndChangesTheScene) {
    // Both states share the catalogue and the avatar and differ only in the wedding flag.
    EditState everyday(*mBodyData, &mAvatar, false), wedding(*mBodyData, &mAvatar, true);
    everyday.SelectCategory(ECategoryType::Skirt);
    wedding.SelectCategory(ECategoryType::Skirt);
    EXPECT_EQ(everyday.OfferedOptions().size() + 1, wedding.OfferedOptions().size());
    // Picks the last option offered, which is taken to be the extra one.
    wedding.Choose(wedding.OfferedOptions().back());
    EXPECT_EQ(wedding.SceneName(), "Mini-scene-character-creator-hello");
    wedding.SelectCategory(ECategoryType::Shoes);
    EXPECT_EQ(wedding.CharacterWith(1)
                  .CharacterParts[static_cast<size_t>(CharacterStructure::EStructureElements::Skirt)]
                  .Name,
              "");
}

TEST_F(CharacterCreatorTest, SurvivesOddAvatarsAndTinyWindows) {
    // An index beyond the option list and missing colours must fall back to the first option
    // instead of failing.
    mAvatar.mCategoryChoice.fill(999);
    mAvatar.mCategoryColor.fill(nullptr);
    Open();
    EXPECT_EQ(mCreator->State().ChoiceIndex(), 0);
    // Ends on an ordinary size, because the taps that follow need reachable controls.
    for (const Vec2i screen : {Vec2i(1, 1), Vec2i(20, 900), Vec2i(900, 20), Vec2i(540, 960)}) Turn(screen);
    Tap({"ColorPickButton", "FullColorContent/ColorItem#2"});
    // Picking one colour where none was stored leaves the second channel white.
    EXPECT_EQ(CurrentColor()->ColorG, Color::White());
    mDriver.Tap("ItemHair", PointerButton::Right);
    EXPECT_FALSE(mDriver.Has("AdminMenu") || mDriver.Has("AdminCategory"));
    Tap({"ControlPanel/Cancel"});
    // Cancelling reports exactly one result, a null one.
    EXPECT_THAT(mResults, testing::ElementsAre(nullptr));
}

}  // namespace
}  // namespace harvelle
