/*
 * Draws characters into a rig made from the character template and checks which objects show, with
 * which sprite, colour, mask and depth. Draw fills the rig through UpdateCharacter; after that a
 * puppet poses it from a small clip, or a stage frame lets components such as the sprite switch
 * pick their sprite. Both steps work on the same rig nodes, so several tests draw again after
 * posing to see which state survives.
 */
#include "character/draw_character.h"

#include <gmock/gmock.h>

#include <set>

#include "character/character_parts_list.h"
#include "character/character_rig.h"
#include "character/keep_unmirrored.h"
#include "character/puppet.h"
#include "character/puppet_channels.h"
#include "character/set_default_animation.h"
#include "character/sprite_switch.h"
#include "foundation/utils.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;
using enum SpriteTintParams::ETintType;
using testing::ElementsAre;

// The first colour has an alpha of 0.2, unlike the alpha of the renderers, so a test can tell
// which of the two is kept.
constexpr SpriteShaderTintColors COLORS{Color::Hex(0xff0000, 0.2f), Color::Hex(0x00ff00), Color::Hex(0x0000ff)};

class Rig : public testing::Test {
protected:
    // The given parts share one tint set. Elements left out of the list are not passed on at all,
    // which is how tests take clothes off.
    void Draw(std::initializer_list<std::pair<EStructureElements, const char*>> parts,
              const TintSet& tintSet = std::make_shared<SpriteShaderTintColors>(COLORS)) {
        SceneCharacter character;
        for (const auto& [element, name] : parts)
            character.CharacterParts.push_back({Row(element).StructurePart, element, name, tintSet});
        UpdateCharacter(mRig, &character, "CharacterTop");
    }

    // Dereferences the result of the look-up, so the element must have a row; COUNT has none.
    static const CharacterStructureItem& Row(EStructureElements element) {
        return *CharacterStructure::GetItemByElement(element);
    }
    // The slot is an index into the row's paths, for elements drawn by several objects, such as
    // the two hands.
    Node& Object(EStructureElements element, size_t slot = 0) {
        return mRig.Require(Row(element).SubItems.at(slot).Path);
    }
    SpriteRenderer& RendererOf(EStructureElements element) { return Object(element).Require<SpriteRenderer>(); }

    /// The name of the element's first sprite after another frame.
    std::string Shown(EStructureElements element) {
        // The sprite switch acts during a frame, so a change to its fields is not visible before
        // this.
        mStage.RunFrame(0.1);
        return Utils::ExplodePath(RendererOf(element).GetSprite()->Name()).FileName;
    }

    // The order of these members matters: the stage takes the clock, and the rig is built inside
    // the stage.
    DrawingServices mServices;
    Clock mClock;
    Stage mStage{mClock};
    Node& mRig = mStage.Root().Instantiate(CharacterTemplate());
};

TEST_F(Rig, EveryHandAndGloveClosesAndOpensWithItsMask) {
    ClipLibrary clips;
    // The grips are closed from time 1 to 2, so 0.5 is open and 1.5 is closed.
    ReadClip(ReadScript("clip grab\n  at 1 in 0 for 1 nearGrip=closed farGrip=closed\n", "test").at(0), puppet::Words(),
             clips);
    auto& actor = mRig.Add<Puppet>(clips.at("grab"));
    for (const EStructureElements element : {Hands, Gloves}) {
        for (const CharacterPartItem& item : CharacterPartsList::GetItemsByElement(element)) {
            Draw({{element, item.Name.c_str()}});
            // Starting closed, then opening and closing again, shows that neither sprite is lost
            // after a switch.
            for (const double time : {1.5, 0.5, 1.5}) {
                actor.PoseBody(time);
                for (const size_t side : {0, 1}) {
                    const auto& renderer = Object(element, side).Require<SpriteRenderer>();
                    // A file "X" must show as "X-closed" at 1.5, with the mask "X-closed-mask". A
                    // mask left open would tint the wrong pixels.
                    const std::string expected = item.SpriteDescs[side]->SpriteFile + (time > 1 ? "-closed" : "");
                    EXPECT_EQ(renderer.GetSprite()->Name(), expected);
                    if (renderer.GetMaterial().GetShader() != Material::Shader::MaskedTint) continue;
                    ASSERT_TRUE(renderer.GetMaterial().Mask());
                    EXPECT_EQ(renderer.GetMaterial().Mask()->Name(), expected + "-mask");
                }
            }
        }
    }
}

TEST_F(Rig, HasARendererAtEveryPathOfTheStructure) {
    for (const CharacterStructureItem& row : CharacterStructure::Items()) {
        for (const CharacterStructureSubItem& subItem : row.SubItems)
            EXPECT_NO_THROW(mRig.Require<SpriteRenderer>(subItem.Path));
    }
}

TEST_F(Rig, ANewDrawingHidesWhatItDoesNotNameButKeepsTheBody) {
    Draw({{Face, "Oval"}, {Glasses, "Glasses1"}, {Shirt, "Casual"}});
    EXPECT_TRUE(Object(Glasses).IsActive());
    CapturedLog log;
    // "Monocle" is not in the catalogue, so it is logged and the glasses hide as if not named.
    // Face is missing too, yet keeps its sprite.
    Draw({{Glasses, "Monocle"}, {Shirt, "Sport M"}});
    EXPECT_FALSE(Object(Glasses).IsActive());
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("Monocle")));
    EXPECT_TRUE(Object(Shirt, 1).IsActive());
    // This shirt has nothing for slot 2, so the object that the previous shirt may have used is
    // hidden.
    EXPECT_FALSE(Object(Shirt, 2).IsActive());
    EXPECT_EQ(Shown(Face), "Face-Oval");

    // Without a character the whole rig is switched off, not its parts one by one.
    UpdateCharacter(mRig, nullptr, "CharacterTop");
    EXPECT_FALSE(mRig.IsActive());
}

TEST_F(Rig, WideTrousersHideBootShaftsThatAreDrawnAfterThem) {
    Draw({{Pants, "Business"}, {Shoes, "Metal"}});
    EXPECT_TRUE(Object(Shoes, 0).IsActive());
    // Only the Shoes object in slot 2 gives way to these trousers. With "Casual" the same shoes
    // show it again, so the hiding is worked out anew on each drawing.
    EXPECT_FALSE(Object(Shoes, 2).IsActive());
    Draw({{Pants, "Casual"}, {Shoes, "Metal"}});
    EXPECT_TRUE(Object(Shoes, 2).IsActive());
}

TEST_F(Rig, OnlyAHatWithAHairMaskCutsTheHair) {
    Draw({{Hat, "Business"}});
    EXPECT_TRUE(Object(Hat).Require("Hat_hairmask").IsActive());
    Draw({{Hat, "Headband"}});
    EXPECT_FALSE(Object(Hat).Require("Hat_hairmask").IsActive());
}

TEST_F(Rig, WhatIsTakenOffStaysOffThroughANewDrawingAndFreesTheHair) {
    ClipLibrary clips;
    // The clothes are off from time 1 to 2. Times 0.5 and 2.5 lie on either side and must show
    // them.
    ReadClip(ReadScript("clip bed\n  at 1 in 0 for 1 hat=off shoes=off gloves=off\n", "test").at(0), puppet::Words(),
             clips);
    auto& actor = mRig.Add<Puppet>(clips.at("bed"));
    const auto worn = [&] {
        std::vector<float> opacities;
        for (const auto& [element, slot] : {std::pair{Hat, 0}, {Shoes, 0}, {Shoes, 3}, {Gloves, 1}})
            opacities.push_back(Object(element, slot).Opacity());
        return opacities;
    };
    const auto& hairMask = Object(Hat).Require<SpriteMask>("Hat_hairmask");
    // The repeated 1.5 draws the clothes again while they are already off. Drawing must not bring
    // them back.
    for (const double time : {0.5, 1.5, 1.5, 2.5}) {
        Draw({{Hat, "Business"}, {Shoes, "Metal"}, {Gloves, "Gloves1"}});
        actor.PoseBody(time);
        mStage.RunFrame(0.1);
        const bool off = time > 1 && time < 2;
        EXPECT_THAT(worn(), testing::Each(off ? 0.f : 1.f)) << time;
        // A hat that cannot be seen must not cut the hair, so its mask stops with it.
        EXPECT_EQ(hairMask.IsRunning(), !off) << time;
    }
}

TEST_F(Rig, TheMouthGoesWithTheHeadUnlessItHasADepthOfItsOwn) {
    ClipLibrary clips;
    // The head depth holds from the start, while the mouth gets a depth of its own at time 1.
    ReadClip(ReadScript("clip lips\n  headDepth=3000\n  at 1 in 0 mouthDepth=500\n", "test").at(0), puppet::Words(),
             clips);
    auto& actor = mRig.Add<Puppet>(clips.at("lips"));
    Draw({{Nose, "Nose1"}, {Mouth, "Default"}, {Beard, "Beard1"}});
    actor.PoseBody(0.5);
    // At 0.5 the mouth follows the head and stays between nose and beard. At 1.5 it drops below
    // 1000, and the nose remains above 3000.
    EXPECT_LT(RendererOf(Nose).Depth(), RendererOf(Mouth).Depth());
    EXPECT_LT(RendererOf(Mouth).Depth(), RendererOf(Beard).Depth());
    EXPECT_GT(RendererOf(Nose).Depth(), 3000);
    actor.PoseBody(1.5);
    EXPECT_LT(RendererOf(Mouth).Depth(), 1000);
    EXPECT_GT(RendererOf(Nose).Depth(), 3000);
}

TEST_F(Rig, EachTintKindColoursItsOwnWayAndKeepsTheAlpha) {
    // The alpha is set before drawing, so 0.5 must survive and the tint's own 0.2 must be dropped.
    RendererOf(Face).SetColor(Color::Black().WithAlpha(0.5f));
    Draw({{Face, "Oval"}, {Nose, "Nose1"}, {Shirt, "Business"}});
    EXPECT_EQ(RendererOf(Face).GetColor(), COLORS.ColorR.WithAlpha(0.5f));
    EXPECT_EQ(mRig.Add<Puppet>(std::make_shared<Clip>()).SkinTone(), COLORS.ColorR.WithAlpha(1));
    // The nose is not tinted, so the set passed to it leaves its colour white.
    EXPECT_EQ(RendererOf(Nose).GetColor(), Color::White());
    EXPECT_EQ(RendererOf(Shirt).GetMaterial().GetShader(), Material::Shader::MaskedTint);
    EXPECT_THAT(RendererOf(Shirt).GetMaterial().Tints(), ElementsAre(COLORS.ColorR, COLORS.ColorG, COLORS.ColorB));

    // With no mask to spread three colours, the plain shader takes the first one for the whole
    // sprite, fully opaque.
    SetSpriteTint::SetColorByMaskFile(Object(Shirt), "Missing", {SHADER_TINT, 3}, COLORS);
    EXPECT_EQ(RendererOf(Shirt).GetMaterial().GetShader(), Material::Shader::Plain);
    EXPECT_EQ(RendererOf(Shirt).GetColor(), COLORS.ColorR.WithAlpha(1));

    // The second is what a play list makes of the first.
    for (const TintSet& missing : {TintSet(), std::make_shared<SpriteShaderTintColors>()}) {
        // The face is still red from before, so white shows that missing colours reset it. Its
        // alpha stays at 0.5.
        Draw({{Face, "Oval"}}, missing);
        EXPECT_EQ(RendererOf(Face).GetColor(), Color::White().WithAlpha(0.5f));
    }
}

TEST_F(Rig, TheMouthFollowsItsExpressionAndIgnoresUnknownOnes) {
    Draw({{Mouth, "Plump"}});
    auto& mouth = Object(Mouth).Require<SpriteSwitch>();
    // The order matters, because an unknown expression leaves the last sprite in place: 4 and -1
    // still show the wink set by 3.
    const std::tuple<int, int, const char*> steps[]{{0, 0, ""},        {1, 2, "-O"},      {1, 5, "-O"},
                                                    {3, 2, "-winked"}, {4, 0, "-winked"}, {-1, 0, "-winked"}};
    for (const auto& [id, variant, suffix] : steps) {
        mouth.m_SpriteId = id;
        mouth.m_SpriteSubId = variant;
        EXPECT_EQ(Shown(Mouth), std::string("Mouth-Plump") + suffix);
    }

    mouth.m_SpriteId = 1;
    // A negative variant lets the mouth pick for itself. A pick must last at least two frames of
    // 0.1, and 30 rounds are expected to bring up all three sounds. The set sorts them, hence the
    // fixed order below.
    mouth.m_SpriteSubId = -150;
    std::set<std::string> spoken;
    for (int i = 0; i < 30; ++i) {
        const std::string chosen = Shown(Mouth);
        EXPECT_EQ(Shown(Mouth), chosen);
        spoken.insert(chosen);
    }
    EXPECT_THAT(spoken, ElementsAre("Mouth-Plump-A", "Mouth-Plump-E", "Mouth-Plump-O"));
}

TEST_F(Rig, AnEyeTakesItsSideFromTheMirroringAndFallsBackToNone) {
    Draw({{Eyes, "Eyes3"}});
    auto& eye = Object(Eyes).Require<SpriteSwitch>();
    eye.m_RightEye = true;
    // The side comes from the eye's own flag and the sign of this object's horizontal scale: a
    // right eye under a scale of -1 shows the left sprite.
    eye.m_RootObject = &mStage.Root().AddChild("Root");
    EXPECT_EQ(Shown(Eyes), "Eye3r");
    eye.m_RootObject->SetScale({-1, 1});
    EXPECT_EQ(Shown(Eyes), "Eye3l");
    // The closed eye has no sided sprite, so the name without a side is used although the root is
    // still mirrored.
    eye.m_SpriteId = 1;
    EXPECT_EQ(Shown(Eyes), "Eye3-closed");

    // The frame lets the switch set its sprite again, which must not undo the new tint.
    Draw({{Eyes, "Eyes3"}}, MakeTintSet(Color::Black()));
    mStage.RunFrame(0.1);
    EXPECT_EQ(RendererOf(Eyes).GetMaterial().Tints()[0], Color::Black());
}

TEST_F(Rig, LetteringStaysUnmirrored) {
    Node& lettering = mRig.AddChild("Lettering");
    lettering.Add<KeepUnmirrored>(mRig);
    // Only the sign is countered, not the size: -2 gives -1, so the lettering ends up at 2 and
    // readable. Zero counts as unmirrored.
    for (const auto& [rootScale, ownScale] : {std::pair(-2.f, -1.f), {-1.f, -1.f}, {0.f, 1.f}, {1.f, 1.f}}) {
        mRig.SetScale({rootScale, 1});
        mStage.RunFrame(0.1);
        EXPECT_EQ(lettering.Scale(), Vec2(ownScale, 1));
    }
}

TEST_F(Rig, TheFinalAnimationWaitsForIdleTimeOnly) {
    Node& text = mStage.Root().AddChild("Text");
    // Kept inactive until both animation names are set, so that the component does not start
    // without them.
    text.SetActive(false);
    const auto& animator = text.Add<Animator>(std::make_shared<std::vector<AnimatorState>>(
        std::vector<AnimatorState>{{"rest", "idle"}, {"enter", "", 2, "rest"}, {"leave"}}));
    auto& animation = text.Add<SetDefaultAnimation>();
    animation.m_DefaultAnimation = "enter";
    animation.m_FinalAnimation = "leave";
    text.SetActive(true);
    while (animator.CurrentState().name != "leave" && mClock.Time() < 10) mStage.RunFrame(0.1);
    // "enter" lasts 2 and then moves to "rest", which is tagged idle. Leaving at about 5 means
    // that roughly 3 of idle time were counted and none of the entrance. The loop's limit of 10
    // makes a missing change fail here instead of hanging.
    EXPECT_NEAR(mClock.Time(), 5, 0.25);
}

}  // namespace
}  // namespace harvelle
