/*
 * Lists the resources to load ahead by walking the character parts and deriving file names from
 * each sprite slot. `Build` adds the fixed rows, then hands each filled slot to `AddSlot`, which
 * picks the files by structure element and name. Every row passes through `Add`, which drops
 * repeated paths.
 */
#include "character/preload_table.h"

#include <algorithm>
#include <set>

#include "character/character_parts_list.h"
#include "foundation/utils.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using ResourceType = ResourceManager::ResourceType;

// clang-format off
/// Files that are loaded only when they are first drawn, like those of the wedding clothes.
constexpr std::array<std::string_view, 21> ON_DEMAND{
    "Nose4", "Nose5", "Nose6", "Nose7", "Nose8", "Cheek-Dummy",
    "Moustache4", "Moustache5", "Moustache6", "Moustache7", "Moustache8",
    "Beard1", "Beard2", "Beard3", "Beard4", "Beard5", "Ear2", "Ear3", "Ear4", "Ear5", "Ear6",
};
// clang-format on

/// The mouths and eyes whose expressions are preloaded too.
constexpr std::array<std::string_view, 4> WITH_EXPRESSIONS{"Mouth", "Mouth-BuckTeeth", "Eye1", "Eye3"};

class TableBuilder {
public:
    // Callable only on a temporary, because it moves the rows out and leaves the builder spent.
    ResourceManager::PreloadTable Build() && {
        Add(ResourceType::Material, std::string(SetSpriteTint::PLAIN_MATERIAL));
        Add(ResourceType::Material, std::string(SetSpriteTint::MASKED_MATERIAL));
        AddSprite("SpeechBubble/Icons/text-icon-cinema2");
        for (const CharacterPartItem& part : CharacterPartsList::Items()) {
            for (const auto& slot : part.SpriteDescs) {
                if (slot) AddSlot(part.StructureElement, *slot);
            }
        }
        return std::move(mRows);
    }

private:
    void AddSlot(EStructureElements element, const CharacterPartSpriteDesc& slot) {
        const std::string& file = slot.SpriteFile;
        const std::string name = Utils::ExplodePath(file).FileName;
        const bool expressions = std::ranges::count(WITH_EXPRESSIONS, name) > 0;
        // Mouths and eyes branch off before the on-demand test, so that test does not hold back
        // their files.
        if (element == EStructureElements::Mouth) return AddMouth(file, expressions);
        if (element == EStructureElements::Eyes) return AddEye(file, expressions);
        if (std::ranges::count(ON_DEMAND, name) > 0 || file.find("/Wedding ") != std::string::npos) return;
        AddSprite(file);
        if (slot.TintParams.TintType == SpriteTintParams::ETintType::SHADER_TINT) AddMask(file);
        if (element == EStructureElements::Hat) AddSprite(file + "_hairmask");
    }

    // A mouth with expressions asks for 6 sprites and their masks, 12 rows in all; another mouth
    // asks for 2.
    void AddMouth(const std::string& file, bool expressions) {
        AddMasked(file);
        if (!expressions) return;
        for (const char* expression : {"-A", "-E", "-O", "-kiss", "-winked"}) AddMasked(file + expression);
    }

    // The bare file name is not asked for: "Eye1" gives "Eye1l" and "Eye1r" with masks, then for
    // each expression a masked "Eye1-closed" and the plain sprites "Eye1l-closed" and
    // "Eye1r-closed".
    void AddEye(const std::string& file, bool expressions) {
        for (const char side : {'l', 'r'}) AddMasked(file + side);
        if (!expressions) return;
        for (const char* expression : {"-closed", "-winked"}) {
            AddMasked(file + expression);
            for (const char side : {'l', 'r'}) AddSprite(file + side + expression);
        }
    }

    void AddSprite(const std::string& file) { Add(ResourceType::Sprite, file); }
    void AddMask(const std::string& file) { Add(ResourceType::Texture2D, file + "-mask"); }

    void AddMasked(const std::string& file) {
        AddSprite(file);
        AddMask(file);
    }

    void Add(ResourceType type, const std::string& path) {
        // The path alone is the key, whatever the type, so the first request decides the type.
        // Sprite and mask of one file do not clash, thanks to the "-mask" suffix. Rows keep the
        // order of their first request.
        if (mPaths.insert(path).second) mRows.push_back({type, path});
    }

    ResourceManager::PreloadTable mRows;
    std::set<std::string> mPaths;
};

}  // namespace

ResourceManager::PreloadTable SetupPreloads() {
    return TableBuilder().Build();
}

}  // namespace harvelle
