/*
 * Measures a heart placed inside a portrait's rig on real screenshots, to check when the portrait
 * is filmed and how it is framed. AddCard builds the portrait, the driver runs frames, and
 * HeartWidth reads the result in units that do not depend on the screen size.
 */
#include "character/portrait.h"

#include "platform/render/sprite_renderer.h"
#include "platform/system/resources.h"
#include "platform/ui/image.h"
#include "support/ui_test.h"

namespace harvelle {
namespace {

class PortraitTest : public UiTest {
protected:
    /// A portrait whose rig has a coral heart in the middle of the view.
    ui::Element AddCard() {
        const ui::Element card = ui::Element(mCanvas).Add("Card").Size(256, 512);
        AddPortraitImage(card, {-20, 980});
        AddPortrait(card, "TextureImage");
        Node& heart = card.Get<Portrait>().Expose().AddChild("Heart");
        // At the camera's own position the heart falls in the middle of the picture.
        heart.SetPosition(card.GetNode().Require("RenderCamera").Position());
        heart.SetScale(Vec2(8));
        heart.Add<SpriteRenderer>(Services::Get<Resources>().LoadSprite("Interface/Icons/Heart"))
            .SetColor(theme::CORAL);
        return card;
    }

    /// In canvas units, across the middle of the screen.
    float HeartWidth() {
        const Bitmap screen = mEngine.Screenshot();
        const Vec2i size = mEngine.ScreenSize();
        float pixels = 0;
        // Counts the pixels with little green in one row near the middle, which relies on a
        // lighter background.
        for (int x = 0; x < size.x; ++x) pixels += screen.At(x, size.y / 2 - 10).g < 160 ? 1 : 0;
        return pixels / mCanvas.Require<Canvas>().ScaleFactor();
    }
};

TEST_F(PortraitTest, IsFilmedOnceItShowsAndThenRests) {
    const ui::Element card = AddCard().Hidden();
    // Hidden frames must not use up the filming, or the card would appear empty.
    mDriver.Frames(10);
    card.Shown(true);
    mDriver.Frames(Portrait::DEFAULT_FRAMES);
    EXPECT_FALSE(mDriver.Has("CharacterContainer") || mDriver.Has("RenderCamera"));
    EXPECT_GT(HeartWidth(), 100);
}

TEST_F(PortraitTest, IsFramedAlikeInLandscapeAndInAGrowingDialog) {
    const ui::Element card = AddCard();
    mDriver.Frames(5);
    const float upright = HeartWidth();

    mDriver.Resize({960, 540});
    mCanvas.Require<Canvas>().SetScaling({1920, 1080}, 1);
    card.GetNode().SetScale(Vec2(0.8f));
    // Films at a scale of 0.8. After growing to 1, the heart must match the upright width within 4
    // units.
    card.Get<Portrait>().Expose();
    mDriver.Frames(5);
    card.GetNode().SetScale(Vec2(1));
    mDriver.Frames(1);
    EXPECT_NEAR(HeartWidth(), upright, 4);
}

}  // namespace
}  // namespace harvelle
