/*
 * Checks that the baked PNGs behind character parts and thought icons exist and hold enough
 * visible pixels. Both tests walk a static list, build a path below Resources and pass it to
 * Paints. Character parts go through ExpectDrawn first, which for shader-tinted sprites also
 * examines the mask picture one colour channel at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "character/character_parts_list.h"
#include "platform/render/bitmap.h"
#include "platform/system/files.h"
#include "scenes/thought_icons_list.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;

/// Fewer pixels than this, at one a unit, are a speck that nobody would notice.
constexpr int VISIBLE_PIXELS = 12;

// Position i holds the mask channel of colour i + 1, and at() throws if a part asks for more than
// three.
constexpr std::array CHANNELS{&Color32::r, &Color32::g, &Color32::b};

/// Whether the baked picture exists and one of its channels shows.
testing::AssertionResult Paints(const std::string& path, std::uint8_t Color32::*channel = &Color32::a) {
    // An unreadable file turns into empty input, so absent and undecodable pictures share one
    // failure message.
    const auto bitmap = DecodePng(ReadFile(ContentFolder() / "Resources" / (path + ".png")).value_or(""));
    if (!bitmap) return testing::AssertionFailure() << path << " is missing";
    constexpr int FAINT = 16;
    const auto count = std::ranges::count_if(bitmap->Pixels(), [&](Color32 pixel) { return pixel.*channel > FAINT; });
    return testing::AssertionResult(count >= VISIBLE_PIXELS) << path << " paints " << count << " pixels";
}

// With colors at 0 a shader-tinted sprite must still have its mask file, but no channel of it has
// to show.
void ExpectDrawn(const std::string& file, const SpriteTintParams& tint, int colors) {
    EXPECT_TRUE(Paints(file));
    if (tint.TintType != SpriteTintParams::ETintType::SHADER_TINT) return;
    EXPECT_TRUE(exists(ContentFolder() / "Resources" / (file + "-mask.png"))) << file;
    for (int i = 0; i < colors; ++i) EXPECT_TRUE(Paints(file + "-mask", CHANNELS.at(i))) << "with colour " << i + 1;
}

TEST(PartArt, EverySpriteIsDrawnAndShowsEachOfItsColours) {
    for (const CharacterPartItem& part : CharacterPartsList::Items()) {
        for (const auto& slot : part.SpriteDescs) {
            if (!slot) continue;
            const auto& [file, tint] = *slot;
            ExpectDrawn(file, tint, tint.ColorsCnt);
            if (part.StructureElement == EStructureElements::Mouth) {
                for (const char* ending : {"-A", "-E", "-O", "-kiss", "-winked"})
                    ExpectDrawn(file + ending, tint, tint.ColorsCnt);
            } else if (part.StructureElement == EStructureElements::Eyes) {
                for (const char* ending : {"l", "r"}) ExpectDrawn(file + ending, tint, tint.ColorsCnt);
                // The iris is out of sight in these variants, so none of the tint colours is
                // required to appear in their masks.
                for (const char* irisHidden : {"-closed", "-winked"}) ExpectDrawn(file + irisHidden, tint, 0);
            }
        }
    }
}

TEST(PartArt, EveryThoughtIconIsDrawn) {
    const std::string folder(ThoughtIconsList::SPRITE_FOLDER);
    for (const auto& icon : ThoughtIconsList::s_ThoughtIconsList)
        EXPECT_TRUE(Paints(folder + std::string(ThoughtIconsList::GetIconByName(icon.name))));
    EXPECT_TRUE(Paints(folder + std::string(ThoughtIconsList::NO_ICON)));
}

}  // namespace
}  // namespace harvelle
