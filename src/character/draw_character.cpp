/*
 * Dresses a rig in the parts of a scene character. The rig is first reset, then each part is
 * looked up in the catalogue and its sprite slots are matched by index to the sub-items of its
 * element, whose paths lead to the objects. A slot either sets a sprite at once or feeds a
 * switcher that picks one later. Objects that parts exclude are switched off at the very end.
 */
#include "character/draw_character.h"

#include "character/character_parts_list.h"
#include "character/sprite_switch.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/utils.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;

// Rigs are reused, so what the last character wore must go first. Rows that can't be hidden stay
// on and keep their sprite until a part replaces it, but they too get the new layer.
void ResetRig(Node& rig, SortingLayer layer) {
    for (const CharacterStructureItem& row : CharacterStructure::Items()) {
        for (const CharacterStructureSubItem& subItem : row.SubItems) {
            Node* object = rig.Find(subItem.Path);
            if (!object) continue;
            if (row.CanBeHidden) object->SetActive(false);
            object->Require<SpriteRenderer>().SetLayer(layer);
        }
    }
}

void DrawSprite(Node& object, const CharacterPartSpriteDesc& slot, const SpriteShaderTintColors& colors) {
    auto sprite = ResourceManager::GetInstance().Load<Sprite>(slot.SpriteFile);
    // A failed load leaves the renderer's sprite and tint as they were.
    if (!sprite) return Log::Debug("Can't load sprite: {}", slot.SpriteFile);
    object.Require<SpriteRenderer>().SetSprite(std::move(sprite));
    SetSpriteTint::SetColorBySpriteFile(object, slot.SpriteFile, slot.TintParams, colors);
}

void FeedSwitcher(Node& object, const CharacterPartSpriteDesc& slot, const SpriteShaderTintColors& colors) {
    auto* switcher = object.Get<SpriteSwitch>();
    Utils::PathParts path = Utils::ExplodePath(slot.SpriteFile);
    // Without a file name the switcher keeps its earlier choice.
    if (!switcher || path.FileName.empty()) return;
    switcher->SetTintParams(slot.TintParams);
    switcher->m_ShaderTintColors = colors;
    switcher->m_BaseSpriteFolder = std::move(path.FolderPath);
    switcher->m_SpriteFile = std::move(path.FileName);
}

void PlaceHairMask(Node& hat, const std::string& spriteFile) {
    Node* mask = hat.Find("Hat_hairmask");
    if (!mask) return;
    // A hat's mask lies beside it under the same name plus a suffix. With none found, the mask is
    // switched off and loses the previous hat's sprite.
    auto sprite = ResourceManager::GetInstance().Load<Sprite>(spriteFile + "_hairmask");
    Log::Debug("{}_hairmask {}", spriteFile, sprite ? "found" : "not found");
    mask->SetActive(sprite != nullptr);
    mask->Require<SpriteMask>().SetSprite(std::move(sprite));
}

void FitBeard(Node& beard, bool cutToFace) {
    auto& renderer = beard.Require<SpriteRenderer>();
    // The last beard may have been cut to the face, and this one may not be.
    renderer.ClearMask();
    if (const auto* face = cutToFace ? beard.Parent()->Get<SpriteMask>() : nullptr)
        renderer.SetMask(*face, SpriteMask::Interaction::ShowInside);
}

void DrawPart(Node& rig, const SceneCharacterPart& part, std::vector<std::string_view>& excluded) {
    const auto* item = CharacterPartsList::GetItemByName(part.StructurePart, part.StructureElement, part.Name);
    if (!item) {
        if (!part.Name.empty()) Log::Debug("Unknown part: {}", part.Name);
        return;
    }
    // A play list carries a missing tint set as one of all zeros.
    const bool tinted = part.TintColors && *part.TintColors != SpriteShaderTintColors{};
    const auto colors = tinted ? *part.TintColors : SpriteShaderTintColors::White();
    const auto& subItems = CharacterStructure::GetItemByElement(part.StructureElement)->SubItems;
    for (size_t i = 0; i < subItems.size(); ++i) {
        // The catalogue must give an item at least as many slots as its element has sub-items,
        // since the index is not checked. An empty slot leaves its object as the reset left it,
        // and its exclusion does not count.
        const auto& slot = item->SpriteDescs[i];
        Node* object = slot ? rig.Find(subItems[i].Path) : nullptr;
        if (!object) continue;
        if (!subItems[i].ExcludePath.empty()) excluded.push_back(subItems[i].ExcludePath);
        object->SetActive(true);
        if (subItems[i].SpriteControlType == CharacterStructureSubItem::ESpriteControlType::SpriteSwitcher) {
            FeedSwitcher(*object, *slot, colors);
        } else {
            DrawSprite(*object, *slot, colors);
        }
        // Must follow the drawing, because it copies the sprite just set. This keeps the face's
        // mask in the shape of the chosen face.
        if (auto* outline = object->Get<SpriteMask>())
            outline->SetSprite(object->Require<SpriteRenderer>().GetSprite());
        if (part.StructureElement == EStructureElements::Hat) PlaceHairMask(*object, slot->SpriteFile);
        if (part.StructureElement == EStructureElements::Beard) FitBeard(*object, item->IsCutToFace);
    }
}

}  // namespace

void UpdateCharacter(Node& characterObject, const SceneCharacter* sceneCharacter,
                     std::string_view characterSortingLayer) {
    characterObject.SetActive(sceneCharacter != nullptr);
    if (!sceneCharacter) return;
    ResetRig(characterObject, SortingLayerNamed(characterSortingLayer));
    std::vector<std::string_view> excluded;
    for (const SceneCharacterPart& part : sceneCharacter->CharacterParts) DrawPart(characterObject, part, excluded);
    // Done after all parts, since a later part could switch an excluded object on again. The order
    // of the parts thus has no effect on what is hidden.
    for (const std::string_view path : excluded) {
        if (Node* object = characterObject.Find(path)) object->SetActive(false);
    }
}

}  // namespace harvelle
