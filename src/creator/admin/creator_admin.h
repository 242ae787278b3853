#pragma once

#include <optional>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace harvelle {

class AdminDialog;
class CharacterCreator;
class CreatorHost;
class Toggle;
class WheelAdminSide;

/// On the creator's object in admin mode: adds the menus and dialogs that edit the body catalogue, gives right clicks
/// their meaning, and saves the catalogue when asked to, 20 seconds after the last edit, and on closing.
class CreatorAdmin final : public Behaviour {
public:
    CreatorAdmin(Node& node, CharacterCreator& creator, CreatorHost& host);

private:
    void Update() override;
    void BindTools();
    void FollowCategory();
    void FollowChoice();
    void OnRightClick(Toggle& item, AdminDialog& dialog);
    void OnAdminAddQuickColor();
    void OnAdminAddFullColor();
    void DeleteQuickColor(size_t index);
    void DeleteFullColor(size_t channel, size_t index);
    void OnSwatchesEdited();
    void OnPaletteEdited();
    void MarkDataChanged();
    void AutoSaveData();

    CharacterCreator& mCreator;
    CreatorHost& mHost;
    Node& mMenu;
    Node& mTools;
    // All of these are owned by objects under the creator's.
    AdminDialog& mCategoryDialog;
    AdminDialog& mBodyPartDialog;
    AdminDialog& mQuickColorsDialog;
    AdminDialog& mFullColorsDialog;
    WheelAdminSide& mWheelSide;
    std::optional<Clock::UtcTime> mAutoSaveTime;  // while there are unsaved edits
};

}  // namespace harvelle
