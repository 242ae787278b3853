/*
 * Draws small scenes into a 100 x 100 texture and compares single pixels with colours worked out
 * by hand. The fixture writes striped pictures to a temporary folder, loads them through a
 * PictureCache and hangs them below a scope node that also holds the camera. Reading a pixel runs
 * a frame first, so a test changes the scene and simply reads again. Other tests use a DrawList,
 * the image codecs or the resource folder directly.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/picture_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

// CLEAR is all zeros, which is also what the camera's texture holds where nothing was drawn.
constexpr Color32 CLEAR{}, WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

/// A camera that shows 100 x 100 units around the origin at one pixel each.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        mCamera.SetScope(mScope);
        mCamera.SetTarget(std::make_shared<RenderTexture>(Vec2i(100)));
    }

    /// Upright stripes of equal width that fill `rect`.
    template <class T = Sprite>
    std::shared_ptr<const T> Stripes(const Rect& rect, const std::vector<Color32>& colors) {
        // The bitmap gets one texel per unit, and x * count / width picks the stripe. With 3
        // colours on a width of 60, x = 19 gives 57 / 60 = 0 and x = 20 gives 1.
        Bitmap bitmap(rect.Size());
        for (int y = 0; y < bitmap.Size().y; ++y) {
            for (int x = 0; x < bitmap.Size().x; ++x) bitmap.At(x, y) = colors[x * colors.size() / bitmap.Size().x];
        }
        // Counting up gives each picture a file of its own, and mFiles afterwards names the latest
        // one.
        const std::string file = mFolder / std::to_string(++mFiles);
        EXPECT_FALSE(WriteFileAtomically(file, EncodePng(bitmap)));
        return std::make_shared<const T>(Picture::Description{"", {{1, rect, file}}, rect}, mCache);
    }

    // The default side of 40 covers -20 to 20 on both axes, so squares added with it lie exactly
    // on top of each other.
    SpriteRenderer& Square(Node& parent, Color32 color, float side = 40) {
        return parent.AddChild("Square").Add<SpriteRenderer>(Stripes(Rect::Around({0, 0}, Vec2(side)), {color}));
    }

    // Takes units with y pointing up, while bitmap rows count downwards: At(0, 30) reads pixel
    // (50, 20). The frame takes no time but brings the target up to date with the scene, so
    // calling this has an effect even when the colour is ignored.
    Color32 At(int x, int y) {
        mStage.RunFrame(0);
        return Services::Get<Graphics>().ReadBack(*mCamera.Target()).At(50 + x, 50 - y);
    }

    // Declared first and so destroyed last, after the scene, the cache and the textures that draw
    // with it.
    DrawingServices mServices;
    TempFolder mFolder;
    int mFiles = 0;
    std::shared_ptr<PictureCache> mCache = std::make_shared<PictureCache>();
    Clock mClock;
    Stage mStage{mClock};
    Node& mScope = mStage.Root().AddChild("Scope");
    // 50 is half the visible height, which makes 100 units for the 100 pixels of the target.
    Camera& mCamera = mScope.AddChild("Camera").Add<Camera>(50.f);
};

TEST_F(DrawingTest, TheMaskedTintMultipliesEachChannelsAreaAndTakesOnlyTheRenderersAlpha) {
    const Rect rect = Rect::Around({0, 0}, {80, 20});
    constexpr Color32 GREY{128, 128, 128, 255};
    // Each stripe is 20 wide, so the four samples at -30, -10, 10 and 30 hit the stripe centres.
    auto& sprite = mScope.AddChild("Shirt").Add<SpriteRenderer>(Stripes(rect, {WHITE, GREY, WHITE, GREY}));
    Material material(Material::Shader::MaskedTint);
    material.SetTexture("_MaskTex", Stripes<Texture2D>(rect, {RED, GREEN, BLUE, {0, 0, 0, 255}}));
    material.SetColor("_TintColorRed", Color::From(BLUE));
    material.SetColor("_TintColorGreen", Color::From(RED));
    material.SetColor("_TintColorBlue", Color::From(GREEN));
    sprite.SetMaterial(material);
    // Black would darken the stripes if the renderer's colour were multiplied in; only its alpha
    // may count.
    sprite.SetColor(Color::Black());
    // The red area of the mask takes the tint BLUE: white gives BLUE. The green area takes RED:
    // grey 128 gives (128, 0, 0). The mask's black area leaves the grey as it is.
    EXPECT_THAT((std::array{At(-30, 0), At(-10, 0), At(10, 0), At(30, 0)}),
                testing::ElementsAre(BLUE, Color32{128, 0, 0, 255}, GREEN, GREY));
    sprite.SetColor(Color::Black().WithAlpha(0.2f));
    // The target holds colour already multiplied by alpha: 255 * 0.2 = 51 for both blue and alpha.
    EXPECT_EQ(At(-30, 0), (Color32{0, 0, 51, 51}));
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenTree) {
    auto& red = Square(mScope, RED);
    auto& green = Square(mScope, GREEN);
    // With layer and order equal, the later sibling is drawn on top.
    EXPECT_EQ(At(0, 0), GREEN);
    red.SetOrder(1);
    EXPECT_EQ(At(0, 0), RED);
    // Green still has order 0 against red's 1, so here the layer decides.
    green.SetLayer(SortingLayerNamed("CharacterBottom"));
    EXPECT_EQ(At(0, 0), GREEN);
    red.SetLayer(SortingLayerNamed("CharacterTop"));
    EXPECT_EQ(At(0, 0), RED);
    // Red stays in CharacterTop with order 1, yet an order of 1500 brings green back in front.
    green.SetOrder(1500);
    EXPECT_EQ(At(0, 0), GREEN);
}

TEST_F(DrawingTest, ASpriteMaskCutsWhereItStandsAndOnlyWhileItIsOn) {
    auto& hair = Square(mScope, RED, 80);
    auto& mask = mScope.AddChild("Mask").Add<SpriteMask>();
    // Only the middle stripe is opaque. Moved by 20, it covers x from 10 to 30, while x = 0 still
    // lies in the mask's rectangle but in a clear stripe, so the mask's alpha has to decide and
    // not its outline.
    mask.SetSprite(Stripes(Rect::Around({0, 0}, {60, 90}), {CLEAR, WHITE, CLEAR}));
    mask.GetNode().SetPosition({20, 0});
    hair.SetMask(mask, SpriteMask::Interaction::ShowOutside);
    EXPECT_EQ(At(20, 0), CLEAR);
    EXPECT_EQ(At(0, 0), RED);
    hair.SetMask(mask, SpriteMask::Interaction::ShowInside);
    EXPECT_EQ(At(20, 0), RED);
    EXPECT_EQ(At(0, 0), CLEAR);
    hair.SetMask(mask, SpriteMask::Interaction::ShowOutside);
    mask.GetNode().SetActive(false);
    // The interaction is still ShowOutside, so red at this point means that the inactive mask cuts
    // nothing.
    EXPECT_EQ(At(20, 0), RED);
}

TEST_F(DrawingTest, ASkinnedLimbBendsWithItsBoneAlsoMirrored) {
    static const Skin::Mesh MESH{{}, {-6, -3, 0, 3, 6}, [](Vec2 point) {
                                     // The lower bone's share rises from 0 at y = 6 through 0.5 at
                                     // y = 0 to 1 at y = -6, which is the span of the heights
                                     // listed above. Beyond it the clamp lets one bone alone carry
                                     // the picture.
                                     const float lower = std::clamp(0.5f - point.y / 12, 0.f, 1.f);
                                     return Skin::Binding{.weights = {1 - lower, lower}, .anchor = {0, point.y}};
                                 }};
    Node& limb = mScope.AddChild("Limb");
    Node& lower = limb.AddChild("Lower");
    limb.Add<SpriteRenderer>(Stripes(Rect::Around({0, 0}, {30, 80}), {CLEAR, RED, CLEAR}))
        .SetSkin(Skin(limb, limb, {&limb, &lower}, MESH));
    EXPECT_EQ(At(0, -30), RED);
    lower.SetRotation(90);
    // A quarter turn about the origin takes (0, -30) to (30, 0). The upper half keeps its place,
    // and the old place of the lower half is empty.
    EXPECT_THAT((std::array{At(0, 30), At(0, 0), At(30, 0), At(0, -30)}), testing::ElementsAre(RED, RED, RED, CLEAR));
    limb.SetScale({-1, 1});
    EXPECT_EQ(At(-30, 0), RED);
    EXPECT_EQ(At(30, 0), CLEAR);
}

// A seated skirt follows other bones than a striding one, and gathers up its length.
TEST_F(DrawingTest, LooseClothTakesItsLevelBindingAndGathersAsItsSlackBonesTurnLevel) {
    // The cloth hangs from the body through its plain weights, but its slack and level weights
    // belong to the thigh. The gather grows from 0 at the waist to 40 / 4 = 10 at the rim.
    static const Skin::Mesh MESH{{}, {-40, -20, 0}, [](Vec2 point) {
                                     return Skin::Binding{.weights = {1, 0},
                                                          .anchor = {0, point.y},
                                                          .slackWeights = {0, 1},
                                                          .gather = -point.y / 4,
                                                          .levelWeights = {0, 1},
                                                          .levelAnchor = {0, point.y}};
                                 }};
    Node& body = mScope.AddChild("Body");
    Node& thigh = body.AddChild("Thigh");
    body.Add<SpriteRenderer>(Stripes(Rect::Around({0, -20}, {30, 40}), {CLEAR, RED, CLEAR}))
        .SetSkin(Skin(body, body, {&body, &thigh}, MESH));
    EXPECT_THAT((std::array{At(0, -35), At(25, 0)}), testing::ElementsAre(RED, CLEAR));
    thigh.SetRotation(90);
    // Without gathering, its rim would reach 48 along the thigh.
    EXPECT_THAT((std::array{At(0, -20), At(25, 0), At(42, 0)}), testing::ElementsAre(CLEAR, RED, CLEAR));
}

TEST_F(DrawingTest, ACameraSeesOnlyItsScopeAtItsOwnSizeWhereverItStands) {
    Square(mScope, RED);
    // This square reaches 45 to each side and would cover (30, 0) if the camera looked beyond its
    // scope.
    Square(mStage.Root(), GREEN, 90);
    EXPECT_EQ(At(30, 0), CLEAR);
    // The camera stands inside the scope and moves along, so the picture stays centred. Its view
    // must not grow with the scale: the red edge goes from 20 to 40, between the two samples.
    mScope.SetPosition({0, -50000});
    mScope.SetScale(Vec2(2));
    EXPECT_EQ(At(39, 39), RED);
    EXPECT_EQ(At(41, 0), CLEAR);
}

TEST_F(DrawingTest, AnUnchangedPictureIsNotDrawnAgain) {
    auto& square = Square(mScope, RED);
    At(0, 0);
    const auto revision = mCamera.Target()->Revision();
    At(0, 0);
    EXPECT_EQ(mCamera.Target()->Revision(), revision);
    square.GetNode().SetOpacity(0.5f);
    // Half of 255 is 127.5, which rounds to 128, so the change of opacity did cause a new drawing.
    EXPECT_EQ(At(0, 0).a, 128);
}

TEST(DrawingBlanks, LeavingThePicturesEmptyPartsOutChangesNoPixel) {
    const DrawingServices services;
    // Islands of ink, some a single texel at a cell's edge, in a picture that is mostly empty.
    Bitmap bitmap({300, 200});
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const auto level = static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
            // One in four blocks of 41 x 29 texels is inked. The second condition adds single
            // texels where x is 56, 153 or 250 and y is 37, 98 or 159.
            if ((x / 41 + y / 29) % 4 == 0 || (x % 97 == 56 && y % 61 == 37))
                bitmap.At(x, y) = {level, 0, level, level};
        }
    }
    const auto texture = std::make_shared<Texture>(bitmap);
    const Rect rect{{-150, -100}, {150, 100}};
    struct Case {
        Affine toPixels;
        Rect uv;
    };
    // The cases cover a turned and shrunken quad, a mirrored one at a fractional position, and an
    // enlarged one that shows only part of the texture.
    for (const auto& [toPixels, uv] : std::vector<Case>{
             {Affine::From({128, 128}, 17, Vec2(0.77f)), {{0, 0}, {1, 1}}},
             {Affine::From({120.3f, 131.7f}, 0, {-1.3f, 0.9f}), {{0, 0}, {1, 1}}},
             {Affine::From({128, 128}, -80, Vec2(1.9f)), {{0.13f, 0.2f}, {0.71f, 0.94f}}},
         }) {
        // The same triangles in another order are not taken for a quad, so they are drawn whole.
        DrawList trimmed, whole;
        trimmed.Reset({256, 256}, Color::From({20, 90, 40, 255}));
        trimmed.AddQuad({.texture = texture}, toPixels, rect, {1, 1, 1, 0.8f}, uv);
        whole.Reset(trimmed.Size(), trimmed.Background());
        static constexpr std::array<std::uint16_t, 6> OTHER_ORDER{0, 2, 3, 0, 1, 2};
        // Taking over the vertices of the trimmed list gives both drawings the same corners, so
        // only the trimming can make a difference.
        whole.AddTriangles({.texture = texture}, trimmed.Vertices(), OTHER_ORDER);

        const auto picture = [](const DrawList& list) {
            RenderTexture target(list.Size());
            Services::Get<Graphics>().Draw(list, target);
            return Services::Get<Graphics>().ReadBack(target);
        };
        const Bitmap a = picture(trimmed), b = picture(whole);
        int differing = 0;
        for (size_t i = 0; i < a.Pixels().size(); ++i) {
            const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                // Rounding may move a channel by one step, but no more.
                ASSERT_LE(std::abs(p.*channel - q.*channel), 1) << i;
                differing += p.*channel != q.*channel;
            }
        }
        // The count is of channels, not pixels: at most 654 of the 262,144 values may be off by
        // one.
        EXPECT_LT(differing, 256 * 256 / 100);
    }
}

TEST_F(DrawingTest, TheCacheDropsIdlePicturesAndADamagedOneIsReported) {
    // Room for three pictures of 40 x 40 texels at 4 bytes each, 19,200 bytes. It has to replace
    // the fixture's cache before any picture is made.
    mCache = std::make_shared<PictureCache>(3 * 40 * 40 * 4);
    const int before = Texture::LiveCount();
    // Each sprite is gone at the end of its statement, so its picture is idle and may be dropped
    // when the next one is loaded.
    for (int i = 0; i < 10; ++i) Stripes({{0, 0}, {40, 40}}, {RED})->Warm(1);
    EXPECT_LE(Texture::LiveCount() - before, 3);

    const CapturedLog log;
    Square(mScope, RED);
    // The picture is first read when it is drawn, so the file can still be cut short after the
    // sprite was made.
    std::filesystem::resize_file(mFolder / std::to_string(mFiles), 60);
    EXPECT_EQ(At(0, 0), CLEAR);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

TEST(BitmapTest, ImagesRoundTripAndDamagedOnesAreRefused) {
    Bitmap bitmap({32, 16}, {200, 100, 50, 255});
    const std::string jpeg = EncodeJpeg(bitmap);
    // JPEG is lossy, so the value may be off by 4, whereas the PNG below must return each pixel
    // exactly, half transparent ones included.
    EXPECT_NEAR(DecodeImage(jpeg).value().At(8, 8).r, 200, 4);
    bitmap.At(0, 0) = {64, 0, 0, 128};
    const std::string png = EncodePng(bitmap);
    EXPECT_EQ(DecodeImage(png), bitmap);
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() - 12)}) {
        EXPECT_FALSE(DecodeImage(bytes));
    }
}

TEST(ResourcesTest, AMissingContentFolderIsAClearError) {
    EXPECT_THAT([] { Resources("/nowhere"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/nowhere")));
}

}  // namespace
}  // namespace harvelle
