/*
 * Renders and lays out the rows of SceneList and checks their default records. SceneContentTest
 * takes a row index as its parameter. One of its tests compares pictures of a scene with a single
 * filled slot against pictures of the empty scene, pixel by pixel; the other builds the node tree
 * without drawing it and intersects caption rectangles with head rectangles. The SceneDefaultsTest
 * cases match the stored defaults to their rows and load the icon sprites.
 */
#include <gmock/gmock.h>

#include <set>

#include "character/draw_character.h"
#include "character/render_list.h"
#include "foundation/records/body_data.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_list.h"
#include "platform/animation/timeline.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/drawing_services.h"
#include "platform/text/utf8.h"
#include "platform/text/world_label.h"
#include "scenes/projector.h"
#include "scenes/scene_objects.h"
#include "scenes/staging/plate.h"
#include "scenes/text_animations_list.h"
#include "scenes/thought_icons_list.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

constexpr Vec2i PICTURE{480, 270};

/// The places of the pixels in which two pictures clearly differ.
std::set<int> Difference(const Bitmap& a, const Bitmap& b) {
    std::set<int> places;
    for (int i = 0; i < std::ssize(a.Pixels()); ++i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40) places.insert(i);
    }
    return places;
}

// A place counts pixels row by row: 480 is x 0 in row 1, which lies on the edge.
bool IsOnEdge(int place) {
    const int x = place % PICTURE.x, y = place / PICTURE.x;
    return x == 0 || y == 0 || x == PICTURE.x - 1 || y == PICTURE.y - 1;
}

class SceneContentTest : public testing::TestWithParam<size_t> {
protected:
    /// With at most one slot filled.
    Projector Project(size_t slot = 0, const SceneCustomItemInstance& value = {}) const {
        // Slots before the requested one are default-constructed. Slot 2 yields three entries, of
        // which the last carries the value.
        SceneSequenceItem item{mRow.m_Name, 0, std::vector<SceneCustomItemInstance>(slot + 1), mCouple};
        item.SceneItems[slot] = value;
        return {{{item}}, PICTURE};
    }

    static std::vector<SceneCharacter> DefaultCouple() {
        const auto body = BodyData::LoadFromAsset();
        const auto defaults = DefaultAvatarData::LoadFromAsset();
        return {AvatarToSceneCharacter(*body, defaults->mAvatars[2].get()),
                AvatarToSceneCharacter(*body, defaults->mAvatars[1].get())};
    }

    // Members are initialised in declaration order, so the services exist before DefaultCouple
    // loads its assets, and they outlive the couple.
    DrawingServices mServices;
    const SceneDescription& mRow = SceneList::Scenes()[GetParam()];
    std::vector<SceneCharacter> mCouple = DefaultCouple();
};

TEST_P(SceneContentTest, PlaysOnAndShowsEachSlotAtItsTimeInARoomOfItsOwn) {
    const CapturedLog log;
    Projector empty = Project();
    // The scene has to keep moving a minute in, so two moments 0.7 s apart must not look the same.
    EXPECT_NE(empty.PictureAt(60), empty.PictureAt(60.7));

    // Every text is complete by then, and no caption has left.
    const auto settled = [&](double start) { return std::max(mRow.m_TimeFrom, start + 1.5); };
    // Maps a changed pixel to the first slot that changed it, across all calls of check.
    std::map<int, size_t> owners;
    const auto check = [&](size_t slot, const SceneCustomItemInstance& value, double start) {
        SCOPED_TRACE(testing::Message() << "slot " << slot << (value.IconSelected ? ", icon" : ", text"));
        Projector filled = Project(slot, value);
        // Just before its start the filled slot must leave no trace. A slot that starts at 0 has
        // no earlier moment to compare.
        if (start > 0) {
            EXPECT_EQ(filled.PictureAt(start - 0.02), empty.PictureAt(start - 0.02));
        }
        const std::set<int> shown = Difference(filled.PictureAt(settled(start)), empty.PictureAt(settled(start)));
        EXPECT_GT(shown.size(), 30);
        // A change on the border would mean that the text or icon may be cut off by the picture.
        EXPECT_TRUE(std::ranges::none_of(shown, IsOnEdge));
        // emplace leaves an existing owner in place and returns it, so the count covers pixels
        // that another slot claimed earlier. Text and icon of one slot share a number and may
        // overlap.
        EXPECT_EQ(
            std::ranges::count_if(shown, [&](int place) { return owners.emplace(place, slot).first->second != slot; }),
            0);
    };
    // The sentence with its trailing space has 47 characters, so three rounds reach 141. Prefix
    // then cuts the text to the slot's own limit, which makes each caption as long as it may get,
    // up to that length.
    std::string longest;
    while (longest.size() < 140) longest += "Wherever we wander, my love, home is with you. ";
    for (size_t slot = 0; const SceneCustomItem& item : mRow.m_CustomItems) {
        if (item.m_TextAvailable)
            check(slot, {false, std::string(Utf8::Prefix(longest, item.m_CharacterLimit)), "text-anim-scale"},
                  item.m_TextStartTime);
        if (item.m_IconAvailable) check(slot, {true, "Pizza", ""}, item.m_IconStartTime);
        ++slot;
    }
    // The log has been captured since before the first projection, so a complaint from any of the
    // renderings above fails the test.
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("Can't"))));
}

TEST_P(SceneContentTest, CaptionsStayClearOfHeadsUnderTheTallestHats) {
    using namespace CharacterStructure;
    Clock clock;
    Stage stage(clock);
    Node& scene = stage.Root().Instantiate(SceneTemplate(mRow));
    scene.SetActive(true);
    std::vector<Node*> rigs;
    for (Node* child : scene.Children()) {
        if (child->Name().starts_with("CharacterContainer")) rigs.push_back(child);
    }
    // Undoes the scene's own placement, turns y downwards and puts the scene's origin at (480,
    // 270). Scene point (10, 20) becomes (490, 250). Captions and heads both pass through this
    // matrix, so their rectangles can be compared.
    const Affine toPicture = Affine::Translation({480, 270}) * Affine::Scaling({1, -1}) * scene.WorldMatrix().Inverse();
    // Gathers the rectangles anew on each call, because moving the timeline changes positions and
    // opacities.
    const auto headsAt = [&] {
        std::vector<Rect> pieces;
        for (const Node* rig : rigs) {
            if (rig->Opacity() <= 0) continue;
            // The face's first sub-item hangs directly below the head, so its parent is the node
            // that holds hair, beard and hat as well.
            const Node& head = *rig->Require(GetItemByElement(EStructureElements::Face)->SubItems[0].Path).Parent();
            // A std::function lets the lambda call itself. A node named Space is skipped with its
            // whole subtree, while a hidden node adds no rectangle itself but still has its
            // children visited.
            const std::function<void(const Node&)> collect = [&](const Node& node) {
                if (node.Name() == "Space") return;
                const auto* renderer = node.Get<SpriteRenderer>();
                if (renderer && renderer->GetSprite() && node.IsActive() && node.Opacity() > 0)
                    pieces.push_back((toPicture * node.WorldMatrix()).Bounds(renderer->GetSprite()->Bounds()));
                for (const Node* child : node.Children()) collect(*child);
            };
            collect(head);
        }
        return pieces;
    };
    for (const char* hat : {"Hat6", "Hat15", "Wedding Hat"}) {
        SceneCharacter character;
        const auto white = std::make_shared<SpriteShaderTintColors>(SpriteShaderTintColors::White());
        for (const auto& [element, name] : {std::pair{EStructureElements::Face, "Oval"},
                                            {EStructureElements::Hair, "Hair13"},
                                            {EStructureElements::BackLongHair, "Back Long Hair1"},
                                            {EStructureElements::Beard, "Beard5"},
                                            {EStructureElements::Hat, hat}})
            character.CharacterParts.push_back({GetItemByElement(element)->StructurePart, element, name, white});
        for (Node* rig : rigs) UpdateCharacter(*rig, &character, "CharacterTop");
        for (const SceneCustomItem& slot : mRow.m_CustomItems) {
            // Captions of other text types are not held to this rule.
            if (!slot.m_TextAvailable || slot.m_TextType != SceneCustomItem::TextType::NORMAL) continue;
            auto& label = scene.Require<WorldLabel>(slot.m_TextPath + "/RichTextItem");
            label.SetText("Wherever we wander, my love, home is with you");
            // With a plate behind the text, the plate's outline has to stay clear; without one,
            // the extent of the text block does.
            const Plate* plate = label.GetNode().Get<Plate>();
            // Begins one second after the caption starts and samples at half-second steps,
            // stopping before m_TimeTo.
            for (double time = slot.m_TextStartTime + 1; time < mRow.m_TimeTo; time += 0.5) {
                // Must come before the matrices are read, since the label and the heads take their
                // pose from this time.
                scene.Require<Timeline>("TimelineController").SetTime(time);
                const Rect text = (toPicture * label.GetNode().WorldMatrix())
                                      .Bounds(plate ? plate->Outline() : label.Block().Extent());
                for (const Rect& piece : headsAt()) {
                    ASSERT_TRUE(piece.Intersection(text).IsEmpty())
                        << slot.m_TextPath << " under " << hat << " at " << time << " s";
                }
            }
            label.SetText("");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SceneContentTest, testing::Range<size_t>(0, SceneList::Scenes().size()),
                         [](const auto& row) {
                             // GoogleTest does not accept hyphens in parameter names, so
                             // Mini-scene-Title1 becomes Mini_scene_Title1.
                             std::string name = SceneList::Scenes()[row.param].m_Name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(SceneDefaultsTest, EveryScenesDefaultsFitItsRow) {
    const DrawingServices services;
    const auto defaults = SceneDataArray::LoadFromAsset();
    ASSERT_TRUE(defaults);
    std::set<std::string> names, titles;
    for (const auto& scene : defaults->mScenes) {
        SCOPED_TRACE(scene->mSceneName);
        // insert reports false in second for a duplicate, so names and titles must both be unique.
        EXPECT_TRUE(names.insert(scene->mSceneName).second && titles.insert(scene->mTitle).second) << scene->mTitle;
        const SceneDescription* row = scene->GetDescription();
        ASSERT_TRUE(row);
        EXPECT_LT(scene->mScreenshotTime, row->m_TimeFrom);
        EXPECT_THAT(scene->mTags, testing::IsSubsetOf(defaults->mVisibleTags));
        // The loop below advances the row's iterator in step with the entries, so unequal sizes
        // have to end the test here.
        ASSERT_EQ(scene->mCustomItems.size(), row->m_CustomItems.size());
        for (auto slot = row->m_CustomItems.begin(); const SceneData::Entry& entry : scene->mCustomItems) {
            EXPECT_EQ(slot->m_IconAvailable, !ThoughtIconsList::GetIconByName(entry.mIcon).empty()) << entry.mLabel;
            EXPECT_TRUE(!slot->m_IsFadeAnimationCustomizable ||
                        !TextAnimationsList::GetAnimationDescriptionByName(entry.mTextAnimation).empty());
            // Works in both directions: a slot with text needs at least three presets, and a slot
            // without text must have fewer than three.
            EXPECT_EQ(slot->m_TextAvailable, entry.mTextPresets.size() >= 3) << entry.mLabel;
            for (const std::string& preset : entry.mTextPresets)
                EXPECT_LE(Utf8::Length(preset), slot->m_CharacterLimit) << preset;
            ++slot;
        }
    }
    EXPECT_EQ(names.size(), 53);
    EXPECT_EQ(defaults->mScenes.at(0)->mSceneName, "Mini-scene-Title1");
}

TEST(SceneDefaultsTest, EveryThoughtIconIsDrawn) {
    const DrawingServices services;
    const auto load = [](std::string_view sprite) {
        return Services::Get<Resources>().LoadSprite(std::string(ThoughtIconsList::SPRITE_FOLDER).append(sprite));
    };
    EXPECT_TRUE(load(ThoughtIconsList::NO_ICON));
    for (const auto& icon : ThoughtIconsList::s_ThoughtIconsList) EXPECT_TRUE(load(icon.sprite)) << icon.name;
}

}  // namespace
}  // namespace harvelle
