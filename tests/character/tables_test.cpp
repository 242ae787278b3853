/*
 * Checks the fixed tables of character parts and preloaded sprites for consistency with each
 * other's keys and for their exact sizes. The totals are deliberate tripwires: adding or removing
 * a row means changing them here too.
 */
#include <gmock/gmock.h>

#include <set>

#include "character/character_parts_list.h"
#include "character/preload_table.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using CharacterStructure::EStructureParts;

TEST(PartCatalogue, EveryPartIsFoundByItsNameAndHasASlotForEachObject) {
    std::set<std::string> files;
    for (const CharacterPartItem& part : CharacterPartsList::Items()) {
        SCOPED_TRACE(part.Name);
        const CharacterStructureItem& row = *CharacterStructure::GetItemByElement(part.StructureElement);
        EXPECT_EQ(row.StructureElement, part.StructureElement);
        // Comparing addresses also rules out duplicates, since a second part with the same key and
        // name would find the first.
        EXPECT_EQ(CharacterPartsList::GetItemByName(row.StructurePart, row.StructureElement, part.Name), &part);
        EXPECT_EQ(part.SpriteDescs.size(), row.SubItems.size());
        // A slot may be null where a part draws nothing, but it must still be there to keep the
        // others in position.
        for (const auto& slot : part.SpriteDescs) {
            if (slot) files.insert(slot->SpriteFile);
        }
    }
    EXPECT_EQ(CharacterPartsList::Items().size(), 246u);
    EXPECT_EQ(files.size(), 398u);
}

TEST(PartCatalogue, LookUpsAreExact) {
    // "Hat1" under the wrong structure part is not found, nor is a name in another case.
    EXPECT_FALSE(CharacterPartsList::GetItemByName(EStructureParts::Body, EStructureElements::Hat, "Hat1"));
    EXPECT_FALSE(CharacterPartsList::GetItemByName(EStructureParts::Cloth, EStructureElements::Hat, "hat1"));
    EXPECT_FALSE(CharacterStructure::GetItemByElement(EStructureElements::COUNT));
    // A negative element must give null instead of reaching outside the table.
    EXPECT_FALSE(CharacterStructure::GetItemByElement(EStructureElements{-1}));
    EXPECT_EQ(CharacterStructure::GetItemByTitle("Eyebrowns"), &CharacterStructure::Items()[5]);
}

TEST(PreloadTable, HasItsSpritesMasksAndMaterials) {
    std::array<int, 4> counts{};
    // A type beyond the fourth would throw here. The fourth has no rows.
    for (const auto& row : SetupPreloads()) ++counts.at(static_cast<size_t>(row.mType));
    EXPECT_THAT(counts, testing::ElementsAre(417, 166, 2, 0));
}

}  // namespace
}  // namespace harvelle
