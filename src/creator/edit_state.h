#pragma once

#include <array>

#include "character/scene_character.h"
#include "foundation/records/body_data.h"

namespace harvelle {

class RenderList;

/// The channel that stands for a whole tint set.
inline constexpr int ALL_CHANNELS = -1;

/// `base` with the first colour of `other` in one channel, as a new set; for any other channel, `other` itself.
/// Without a base the rest is white.
TintSet UpdateTintComponent(const TintSet& base, const TintSet& other, int channel);

/// The avatar as it is being edited: per category the chosen option, its colours and the filter. Each option with
/// swatches of its own remembers its own colours. No tint set is ever changed in place.
class EditState {
public:
    /// Without an avatar, every category starts at its first option. The catalogue must outlive the state.
    EditState(BodyData& bodyData, const AvatarData* avatar, bool weddingScene);

    ECategoryType Category() const { return mCategory; }
    void SelectCategory(ECategoryType category) { mCategory = category; }

    // The rest speaks of the selected category.

    BodyCategoryData& CategoryData() const { return mBodyData.Category(mCategory); }
    /// Empty for all options.
    const std::string& Filter() const { return Current().filter; }
    void SetFilter(std::string tag) { Current().filter = std::move(tag); }
    /// The indexes of the options that pass the filter and the wedding rule.
    std::vector<int> OfferedOptions() const;
    int ChoiceIndex() const { return Current().choice; }
    /// Null only in a category without options.
    BodyPartData* Choice() const { return CategoryData().GetOption(ChoiceIndex()).get(); }
    void Choose(int option) { Current().choice = option; }

    /// The choice where it has swatches, else the category.
    ColorPresets& SwatchOwner() const;
    /// The choice's palette, else the category's.
    const NullableList<ColorList>& Palette() const;
    /// White while the slot is empty.
    TintSet CurrentColor() const;
    void SetCurrentColor(TintSet colors);

    /// The creator scene that shows the category.
    std::string_view SceneName() const;
    bool ShowsFace() const { return Current().view == ESceneView::Face; }
    SceneCharacter Character() const;
    /// The avatar with another option of the category, less what that option's thumbnail leaves out.
    SceneCharacter CharacterWith(int option) const;

    /// Gives `avatar` all choices and colours.
    void ApplyTo(AvatarData& avatar) const;

private:
    struct Slots {
        int choice = 0;
        TintSet color;
        std::vector<TintSet> optionColors;
        std::string filter;
        ESceneView view = ESceneView::Face;
    };

    Slots& Current() { return mSlots[static_cast<size_t>(mCategory)]; }
    const Slots& Current() const { return mSlots[static_cast<size_t>(mCategory)]; }
    void AddCategory(size_t category, const AvatarData* avatar);
    bool HasOwnColors(size_t category, int option) const;
    TintSet ColorOf(size_t category, int option) const;
    void SetColorOf(size_t category, TintSet colors);
    void AddOption(RenderList& list, size_t category, int option) const;
    bool WearsWeddingSkirt() const;

    BodyData& mBodyData;
    bool mWeddingScene;
    ECategoryType mCategory = ECategoryType::FaceShape;
    std::array<Slots, CATEGORY_COUNT> mSlots;
};

}  // namespace harvelle
