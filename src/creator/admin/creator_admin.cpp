/*
 * Turns the admin controls of an open character creator into edits of the body catalogue. Right
 * clicks and buttons change the colour lists, then refresh the creator's display and the matching
 * dialog; edits made inside a dialog arrive through its Edited event. Both ways end in
 * MarkDataChanged, which sets the deadline that Update watches and AutoSaveData clears.
 * FollowCategory and FollowChoice keep the dialogs in step with the creator's selection.
 */
#include "creator/admin/creator_admin.h"

#include "creator/admin/admin_background.h"
#include "creator/admin/admin_templates.h"
#include "creator/admin/catalogue_dialogs.h"
#include "creator/admin/color_list_dialogs.h"
#include "creator/admin/wheel_admin_side.h"
#include "creator/character_creator.h"
#include "creator/color_tools.h"
#include "creator/creator_host.h"
#include "creator/creator_preview.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/ui/message_window.h"
#include "platform/scene/stage.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/text/rich_text.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "scenes/staging/staging.h"

namespace harvelle {
namespace {

constexpr std::chrono::seconds AUTO_SAVE_DELAY{20};

// The parts must exist before the constructor's first lookup, so this wraps the node from which
// mMenu, the first member to search it, is initialised.
Node& WithAdminParts(Node& creator) {
    AddAdminParts(creator);
    return creator;
}

// Moves the backdrop half a scene to the left and half a scene up: a scene of 10 by 6 would put it
// at (-5, 3).
AdminBackground& AddBackground(Node& backdrop) {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const char* path : {"Sets/Cafe/room", "Sets/HeartTitle/backdrop"}) {
        sprites.push_back(ResourceManager::GetInstance().Load<Sprite>(path));
    }
    backdrop.SetPosition(SCENE_SIZE * Vec2(-0.5f, 0.5f));
    backdrop.Add<SpriteRenderer>();
    return backdrop.Add<AdminBackground>(std::move(sprites));
}

}  // namespace

// The creator adds this before its first UpdatePanelSize, so the CategoryRebuilt raised there
// already reaches FollowCategory and brings the dialogs up to date.
CreatorAdmin::CreatorAdmin(Node& node, CharacterCreator& creator, CreatorHost& host)
    : Behaviour(node),
      mCreator(creator),
      mHost(host),
      mMenu(WithAdminParts(node).Require("PanelCharacter/AdminMenu")),
      mTools(node.Require("PanelCharacter/AdminMenu2")),
      mCategoryDialog(Spawn<AdminCategoryDialog>(node.Require("Panel/AdminCategory"), creator,
                                                 mMenu.Require<Toggle>("AdminCategory"))),
      mBodyPartDialog(Spawn<AdminBodyPartDialog>(node.Require("Panel/AdminBodyPart"), creator,
                                                 mMenu.Require<Toggle>("AdminEntry"))),
      mQuickColorsDialog(Spawn<AdminQuickColorsDialog>(node.Require("Panel/AdminColors"), creator,
                                                       mMenu.Require<Toggle>("AdminQuickColors"))),
      mFullColorsDialog(Spawn<AdminFullColorsDialog>(node.Require("Panel/AdminColors"), creator,
                                                     mMenu.Require<Toggle>("AdminFullColors"), host.GetBodyData())),
      mWheelSide(Spawn<WheelAdminSide>(creator.Colors().Wheel())) {
    for (AdminDialog* dialog : {&mCategoryDialog, &mBodyPartDialog, &mQuickColorsDialog, &mFullColorsDialog}) {
        dialog->Edited.Add(*this, [this] { MarkDataChanged(); });
    }
    BindTools();
    creator.CategoryRebuilt.Add(*this, [this] { FollowCategory(); });
    creator.ChoiceChanged.Add(*this, [this] { FollowChoice(); });
    creator.Closing.Add(*this, [this] {
        // A pending deadline means unsaved edits, and after closing no Update would come to save
        // them.
        if (mAutoSaveTime) AutoSaveData();
    });
    creator.CategoryRightClicked.Add(*this, [this](Toggle& item) { OnRightClick(item, mCategoryDialog); });
    creator.OptionRightClicked.Add(*this, [this](Toggle& item) { OnRightClick(item, mBodyPartDialog); });
    creator.Colors().SwatchRightClicked.Add(*this, [this](size_t index) { DeleteQuickColor(index); });
    creator.Colors().Palette().RightClicked.Add(
        *this, [this](size_t channel, size_t index) { DeleteFullColor(channel, index); });
}

void CreatorAdmin::BindTools() {
    AdminBackground& background = AddBackground(mCreator.Preview().Backdrop());
    mTools.Require<Button>("PreviousBackground").Clicked.Add(background, [&background] { background.OnPrev(); });
    mTools.Require<Button>("NextBackground").Clicked.Add(background, [&background] { background.OnNext(); });
    mTools.Require<Button>("AddQuickColor").Clicked.Add(*this, [this] { OnAdminAddQuickColor(); });
    mTools.Require<Button>("Save").Clicked.Add(*this, [this] { AutoSaveData(); });
    mWheelSide.GetNode().Require<Button>("AdminAddFullColor").Clicked.Add(*this, [this] { OnAdminAddFullColor(); });
}

void CreatorAdmin::Update() {
    if (mAutoSaveTime && GetNode().GetStage().GetClock().UtcNow() > *mAutoSaveTime) AutoSaveData();
}

// Also runs when a filter or the panel's size changes, since the creator then selects the same
// category again. The dialogs for the option and the full colours close; the other two are only
// updated.
void CreatorAdmin::FollowCategory() {
    mCategoryDialog.Update();
    // One that is being opened just now stays so: closing the last one is what has rebuilt the category.
    for (AdminDialog* dialog : {&mBodyPartDialog, &mFullColorsDialog}) {
        if (dialog->GetNode().IsActiveSelf()) dialog->SetActive(false);
    }
    FollowChoice();
}

void CreatorAdmin::FollowChoice() {
    mBodyPartDialog.Update();
    mQuickColorsDialog.Update();
    // Only a null list hides the entry and the button. With an empty one they stay, so that a
    // first swatch can be added.
    const bool hasSwatches = !mCreator.State().SwatchOwner().mQuickColorPreset.IsNull();
    mMenu.Require("AdminQuickColors").SetActive(hasSwatches);
    mTools.Require("AddQuickColor").SetActive(hasSwatches);
}

void CreatorAdmin::OnRightClick(Toggle& item, AdminDialog& dialog) {
    // Read before the item is switched on, because afterwards it would be on in any case. A second
    // right click on the selected item closes the dialog; one on another item selects that item
    // and has the dialog open.
    const bool closes = item.IsOn() && dialog.IsActive();
    item.SetOn(true);
    dialog.SetActive(!closes);
}

void CreatorAdmin::OnAdminAddQuickColor() {
    ColorPresets& presets = mCreator.State().SwatchOwner();
    const TintSet colors = mCreator.State().CurrentColor();
    presets.mQuickColorPreset.push_back(colors);
    // With exactly one palette, ColorR stands for the whole swatch and can join the recent
    // colours; with several, no single colour does.
    if (presets.mFullColorPreset.size() == 1) mWheelSide.AddRecentColor(colors->ColorR);
    OnSwatchesEdited();
}

void CreatorAdmin::OnAdminAddFullColor() {
    mCreator.State()
        .Palette()
        .at(static_cast<size_t>(mCreator.Colors().WheelChannel()))
        ->push_back(mWheelSide.WheelColor());
    mWheelSide.AddRecentColor(mWheelSide.WheelColor());
    OnPaletteEdited();
}

void CreatorAdmin::DeleteQuickColor(size_t index) {
    // The list stays a list when it becomes empty, so its owner keeps its colours.
    std::vector<TintSet> swatches = mCreator.State().SwatchOwner().mQuickColorPreset;
    // The index must be less than the size, as the end position cannot be erased.
    swatches.erase(swatches.begin() + static_cast<std::ptrdiff_t>(index));
    mCreator.State().SwatchOwner().mQuickColorPreset = std::move(swatches);
    OnSwatchesEdited();
}

void CreatorAdmin::DeleteFullColor(size_t channel, size_t index) {
    // A reference, so the erasure changes the list that the palette points to and not a copy of
    // it.
    std::vector<Color>& colors = *mCreator.State().Palette().at(channel);
    colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(index));
    OnPaletteEdited();
}

void CreatorAdmin::OnSwatchesEdited() {
    mCreator.Colors().RefreshQuickColors();
    mQuickColorsDialog.Update();
    MarkDataChanged();
}

void CreatorAdmin::OnPaletteEdited() {
    mCreator.Colors().RefreshFullColors();
    mFullColorsDialog.Update();
    MarkDataChanged();
}

// Each edit starts the delay anew, so a run of edits is saved once: edits at 0 and 15 seconds lead
// to a save after 35.
void CreatorAdmin::MarkDataChanged() {
    mTools.Require<Label>("Save/Text").SetText("*Save Data");
    mAutoSaveTime = GetNode().GetStage().GetClock().UtcNow() + AUTO_SAVE_DELAY;
}

void CreatorAdmin::AutoSaveData() {
    // Cleared before the write, so that a failure is reported once and not again at every Update.
    // The label then keeps its asterisk until a later save succeeds.
    mAutoSaveTime.reset();
    const std::filesystem::path file = mHost.AdminOutput();
    // An empty path means that there is nothing to write and counts as success.
    if (const std::error_code error =
            file.empty() ? std::error_code() : WriteFileAtomically(file, mHost.GetBodyData().ToJson())) {
        const std::string message =
            fmt::format("The body catalogue could not be written to {}: {}", file.string(), error.message());
        Log::Report("{}", message);
        Spawn<MessageWindow>(EscapeRichText(message), mHost.Dialogs());
        return;
    }
    mTools.Require<Label>("Save/Text").SetText("Save Data");
}

}  // namespace harvelle
