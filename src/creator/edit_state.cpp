/*
 * Turns an avatar record into one set of slots per category and back again. The constructor fills
 * the slots from the catalogue and the avatar, the setters change those of the selected category,
 * and ApplyTo writes all of them to a record. Character and CharacterWith turn the slots into a
 * render list for the preview and the thumbnails. HasOwnColors decides whether a colour belongs to
 * the option or to the category, and reading and writing both go through it, so that they meet in
 * the same slot.
 */
#include "creator/edit_state.h"

#include <algorithm>

#include "character/render_list.h"

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;

/// The swatch that each category starts with when there is no avatar.
constexpr std::array<size_t, CATEGORY_COUNT> DEFAULT_QUICK_COLORS{0, 5, 3, 2};

// Makes a new set at each call, so two whites are equal in value but not as pointers.
TintSet White() {
    return std::make_shared<SpriteShaderTintColors>(SpriteShaderTintColors::White());
}

// An index past the end gives white: index 5 in a list of four, or any index in an empty one. A
// null entry within the list is returned as it is.
TintSet SwatchOrWhite(const std::vector<TintSet>& swatches, size_t index) {
    return index < swatches.size() ? swatches[index] : White();
}

// The face mask relies on the order of the enumerators: it keeps Face to Ears and Headband to
// Glasses, so an element inserted in either range would join the face thumbnails. Masks not named
// here keep everything.
bool Keeps(EBodyPartRenderMask mask, EStructureElements element) {
    using enum EStructureElements;
    if (mask == EBodyPartRenderMask::FullNoSkirt) return element != Skirt;
    if (mask != EBodyPartRenderMask::Face) return true;
    return (element >= Face && element <= Ears) || (element >= Headband && element <= Glasses);
}

}  // namespace

// For a valid channel `other` must not be null, and its first colour is taken whichever channel is
// meant, since a palette swatch stands for a single colour. With a base of red, green, blue,
// channel 1 and a yellow swatch, the result is red, yellow, blue.
TintSet UpdateTintComponent(const TintSet& base, const TintSet& other, int channel) {
    if (channel < 0 || channel >= SpriteShaderTintColors::CHANNEL_COUNT) return other;
    auto result = std::make_shared<SpriteShaderTintColors>(base ? *base : SpriteShaderTintColors::White());
    result->Set(channel, other->ColorR);
    return result;
}

EditState::EditState(BodyData& bodyData, const AvatarData* avatar, bool weddingScene)
    : mBodyData(bodyData), mWeddingScene(weddingScene) {
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) AddCategory(category, avatar);
}

void EditState::AddCategory(size_t category, const AvatarData* avatar) {
    const BodyCategoryData& data = mBodyData.mData[category];
    Slots& slots = mSlots[category];
    slots.view = data.mSceneView;
    // Every option gets an entry, with or without swatches, so that optionColors can be indexed by
    // the option's number.
    for (const auto& option : data.mBodyPartData)
        slots.optionColors.push_back(SwatchOrWhite(option->mQuickColorPreset, 0));
    // Without swatches the category's colour stays null here, and CurrentColor shows it as white.
    if (!avatar) {
        if (!data.mQuickColorPreset.IsNull())
            slots.color = SwatchOrWhite(data.mQuickColorPreset, DEFAULT_QUICK_COLORS[category]);
        return;
    }
    const int choice = avatar->mCategoryChoice[category];
    // The choice has to be set before the colour, because SetColorOf looks at it to find the slot.
    // A stored choice of 12 among ten options falls back to 0.
    slots.choice = choice >= 0 && choice < std::ssize(data.mBodyPartData) ? choice : 0;
    SetColorOf(category, avatar->mCategoryColor[category]);
    const auto gender = static_cast<size_t>(avatar->mGender);
    // The gender leads to an index into the category's filters. A gender without an entry, or an
    // index out of range, leaves the filter empty, which offers all options.
    const int filter = gender < data.mDefaultGenderFilter.size() ? data.mDefaultGenderFilter[gender] : -1;
    if (filter >= 0 && filter < std::ssize(data.mFilters)) slots.filter = data.mFilters[static_cast<size_t>(filter)];
}

std::vector<int> EditState::OfferedOptions() const {
    std::vector<int> offered;
    // The index also counts the options that are left out, so the results are positions in the
    // catalogue: if only the first and the fourth pass, they are 0 and 3. An option with null
    // elements passes any filter, but not the wedding rule.
    for (int index = 0; const auto& option : CategoryData().mBodyPartData) {
        const bool allowed = mWeddingScene || !option->HasTag(BodyPartData::WEDDING_ONLY);
        if (allowed && (Filter().empty() || option->HasTag(Filter()) || option->mElements.IsNull()))
            offered.push_back(index);
        ++index;
    }
    return offered;
}

ColorPresets& EditState::SwatchOwner() const {
    // Own colours imply that the option exists, so the choice can be dereferenced.
    if (HasOwnColors(static_cast<size_t>(mCategory), ChoiceIndex())) return *Choice();
    return CategoryData();
}

// Decided apart from SwatchOwner: a choice may bring its own palette and still use the category's
// swatches, or the reverse.
const NullableList<ColorList>& EditState::Palette() const {
    const BodyPartData* choice = Choice();
    return choice && !choice->mFullColorPreset.IsNull() ? choice->mFullColorPreset : CategoryData().mFullColorPreset;
}

TintSet EditState::CurrentColor() const {
    const TintSet colors = ColorOf(static_cast<size_t>(mCategory), ChoiceIndex());
    return colors ? colors : White();
}

void EditState::SetCurrentColor(TintSet colors) {
    SetColorOf(static_cast<size_t>(mCategory), std::move(colors));
}

std::string_view EditState::SceneName() const {
    // In the order of ESceneView, whose value is the index. Only the full view gives way to the
    // hello scene when the wedding skirt is worn.
    constexpr std::array<std::string_view, 4> NAMES{
        "Mini-scene-character-creator-face", "Mini-scene-character-creator-full", "Mini-scene-character-creator-legs",
        "Mini-scene-character-creator-hello"};
    const ESceneView view =
        Current().view == ESceneView::Full && WearsWeddingSkirt() ? ESceneView::Hello : Current().view;
    return static_cast<size_t>(view) < NAMES.size() ? NAMES[static_cast<size_t>(view)] : "";
}

SceneCharacter EditState::Character() const {
    RenderList list;
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) AddOption(list, category, mSlots[category].choice);
    list.FillRequiredParts();
    return list.ToSceneCharacter();
}

// `option` must exist in the selected category, as its mask is read without a check. It is drawn
// in its own remembered colours if it has swatches, else in the category's current ones.
SceneCharacter EditState::CharacterWith(int option) const {
    const auto selected = static_cast<size_t>(mCategory);
    RenderList list;
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
        if (category != selected) AddOption(list, category, mSlots[category].choice);
    }
    AddOption(list, selected, option);
    list.FillRequiredParts();

    // The option's own mask comes first, then the case of shoes under a wedding skirt, then the
    // category's mask. Hiding follows FillRequiredParts, so that it also reaches the parts filled
    // in there.
    EBodyPartRenderMask mask = CategoryData().GetOption(option)->mRenderMask;
    if (mask == EBodyPartRenderMask::None) {
        mask = mCategory == ECategoryType::Shoes && WearsWeddingSkirt() ? EBodyPartRenderMask::FullNoSkirt
                                                                        : CategoryData().mRenderMask;
    }
    for (const CharacterStructureItem& row : CharacterStructure::Items()) {
        if (!Keeps(mask, row.StructureElement)) list.Hide(row.StructureElement);
    }
    if (mCategory == ECategoryType::Ears) {
        // Many of these would cover what the picture is there to show.
        using enum EStructureElements;
        for (const auto element : {BackLongHair, BackHair, Hair, Headband, Hat}) list.Hide(element);
    }
    return list.ToSceneCharacter();
}

// Only the colours of the chosen options are written; those remembered for other options last no
// longer than this state.
void EditState::ApplyTo(AvatarData& avatar) const {
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
        avatar.mCategoryChoice[category] = mSlots[category].choice;
        avatar.mCategoryColor[category] = ColorOf(category, mSlots[category].choice);
    }
}

bool EditState::HasOwnColors(size_t category, int option) const {
    const auto data = mBodyData.mData[category].GetOption(option);
    return data && !data->mQuickColorPreset.IsNull();
}

TintSet EditState::ColorOf(size_t category, int option) const {
    const Slots& slots = mSlots[category];
    // The index is valid because optionColors was filled with one entry per option, so the number
    // and order of the catalogue's options must not change while the state lives.
    return HasOwnColors(category, option) ? slots.optionColors[static_cast<size_t>(option)] : slots.color;
}

void EditState::SetColorOf(size_t category, TintSet colors) {
    Slots& slots = mSlots[category];
    (HasOwnColors(category, slots.choice) ? slots.optionColors[static_cast<size_t>(slots.choice)] : slots.color) =
        std::move(colors);
}

void EditState::AddOption(RenderList& list, size_t category, int option) const {
    list.Add(mBodyData.mData[category].GetOption(option).get(), ColorOf(category, option));
}

// Looks at the chosen skirt whatever category is selected, and only at the name of its first
// element.
bool EditState::WearsWeddingSkirt() const {
    const auto skirt =
        mBodyData.Category(ECategoryType::Skirt).GetOption(mSlots[static_cast<size_t>(ECategoryType::Skirt)].choice);
    return skirt && !skirt->mElements.empty() && skirt->mElements.front().mName == "Wedding";
}

}  // namespace harvelle
