#pragma once

#include <optional>

#include "creator/creator_layout.h"
#include "creator/edit_state.h"
#include "foundation/ui/rect_layout_copy.h"
#include "platform/scene/event.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class BodyPartItem;
class ColorTools;
class CreatorHost;
class CreatorPreview;
class Toggle;

/// The avatar editing screen. It edits a state of its own, never the avatar that it is given, returns once through
/// its host and then deletes itself.
class CharacterCreator final : public Wrapper {
public:
    /// Options for weddings only are offered with `weddingScene`. Without an avatar there is no name and no way out.
    CharacterCreator(CreatorHost& host, const AvatarData* avatar, bool weddingScene);

    /// Fits the screen to the safe area and the orientation, and rebuilds the selected category.
    void UpdatePanelSize(bool orientationChanged);
    /// Rebuilds the options, swatches and filter tabs for a category, and closes palette and wheel.
    void SelectCategory(ECategoryType category);

    EditState& State() { return mState; }
    ColorTools& Colors() const { return mColors; }
    CreatorPreview& Preview() const { return mPreview; }

    // For admin mode.
    Event<> CategoryRebuilt, ChoiceChanged, Closing;
    Event<Toggle&> CategoryRightClicked, OptionRightClicked;

private:
    struct Placements {
        RectLayoutCopy panel, preview;
    };

    void BindControls();
    void BindCategory(ECategoryType category);
    void BuildOptions();
    void BuildFilters();
    void SelectBodyPart(int option);
    void SelectFilter(const std::string& tag);
    void PositionCategoryScrollBar(bool jump);
    void DrawMainScene();
    /// Sizes the preview for the room and for the view that the selected category shows.
    void PlacePicture();
    void OnAvatarSave();
    void CloseCharacterCreator(std::shared_ptr<AvatarData> result);

    CreatorHost& mHost;
    std::optional<AvatarData> mAvatar;
    EditState mState;
    Node& mPanel;
    Node& mPanelCharacter;
    Placements mPortrait, mLandscape;
    CreatorPreview& mPreview;
    ColorTools& mColors;
    creator_layout::OptionGrid mGrid;
    std::vector<BodyPartItem*> mBodyPartItems;  // owned by their objects
};

}  // namespace harvelle
