/*
 * Checks the built-in list of scenes for unique names and sensible times, and the reading time
 * that lengthens a scene whose texts take longer than its minimum.
 */
#include "foundation/records/scene_list.h"

#include <gtest/gtest.h>

#include "foundation/records/video_data.h"

namespace harvelle {
namespace {

TEST(SceneList, RowsHaveNamesOfTheirOwnAndTheCreatorsComeLast) {
    bool creator = false;
    for (const SceneDescription& row : SceneList::Scenes()) {
        SCOPED_TRACE(row.m_Name);
        EXPECT_EQ(SceneList::GetSceneByName(row.m_Name), &row);
        EXPECT_LE(row.m_TimeFrom, row.m_TimeTo);
        creator |= row.m_Title == SceneList::CREATOR_TITLE;
        // The flag stays set after the first creator row, so an ordinary row behind it would fail
        // here.
        EXPECT_EQ(row.m_TimeTo == 0, creator);
    }
    EXPECT_EQ(SceneList::GetSceneByName("mini-scene-dance"), nullptr);
}

TEST(ReadingTime, RaisesTheMinimumForTheSlotThatIsReadLast) {
    std::string accents;
    // This makes 60 characters but 90 bytes in UTF-8, so counting bytes would give other times.
    for (int i = 0; i < 30; ++i) accents += "é ";
    const VideoData::Entry empty, thirty{.mText = accents};
    const std::pair<std::vector<VideoData::Entry>, double> cases[]{
        {{}, 5},
        {{{.mText = "I love you, Sam"}, {.mIconSelected = true, .mIcon = "Cat"}, thirty}, 6.514},
        {{empty, empty, {.mIconSelected = true, .mText = accents, .mIcon = "Cat"}}, 5.014},
        {{empty, empty, {.mIconSelected = true, .mText = accents}}, 5},
        {{{.mText = std::string(120, 'x')}}, 14.175},
        {{empty, empty, empty, thirty}, 5},
    };
    for (const auto& [items, seconds] : cases) {
        VideoData::Scene scene;
        scene.mItems = items;
        EXPECT_NEAR(SceneList::GetSceneByName("Mini-scene-Dance")->GetCustomTimeFrom(scene), seconds, 1e-9);
    }
}

}  // namespace
}  // namespace harvelle
