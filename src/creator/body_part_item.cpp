/*
 * Builds the option thumbnails of the creator. The framing comes from the option or else its
 * category, is brought into range by the template and then selects a fixed view. Each item draws
 * the character that the edit state would give with its option, so ReDraw picks up later changes
 * of that state.
 */
#include "creator/body_part_item.h"

#include <fmt/core.h>

#include "character/portrait.h"
#include "creator/edit_state.h"
#include "foundation/json/names.h"
#include "foundation/ui/widgets.h"

namespace harvelle {
namespace {

/// By `EBodyPartTemplate`, from Head on.
constexpr std::array VIEWS{
    PortraitView::Thumbnail({504, 236}, 452),  PortraitView::Thumbnail({506, 268}, 262),
    PortraitView::Thumbnail({502, 610}, 600),  PortraitView::Thumbnail({502, 985}, 740),
    PortraitView::Thumbnail({526, 1200}, 330), PortraitView::Thumbnail({392, 822}, 220),
    PortraitView::Thumbnail({502, 965}, 820),
};

/// Seen on the whole face, the options of these categories would look alike.
constexpr std::array CLOSE_UPS{
    std::pair{ECategoryType::Eyes, PortraitView::Thumbnail({520, 246}, 150)},
    std::pair{ECategoryType::Eyebrowns, PortraitView::Thumbnail({520, 232}, 160)},
    std::pair{ECategoryType::Nose, PortraitView::Thumbnail({524, 274}, 124)},
    std::pair{ECategoryType::Mouth, PortraitView::Thumbnail({524, 306}, 132)},
    std::pair{ECategoryType::Ears, PortraitView::Thumbnail({440, 256}, 140)},
};

// The close-ups apply only to the Eyes framing; a category without one falls back to the general
// view. The table leaves out None, hence the 1 taken off, and None itself must not get here.
PortraitView ViewOf(EBodyPartTemplate framing, ECategoryType category) {
    for (const auto& [feature, view] : CLOSE_UPS) {
        if (framing == EBodyPartTemplate::Eyes && feature == category) return view;
    }
    return VIEWS[static_cast<size_t>(framing) - 1];
}

// The option's own framing wins. The result can still be None when the category has none either,
// which BodyPartItemTemplate turns into Torso.
EBodyPartTemplate FramingOf(const EditState& state, int option) {
    const EBodyPartTemplate own = state.CategoryData().GetOption(option)->mRenderTemplate;
    return own == EBodyPartTemplate::None ? state.CategoryData().mRenderTemplate : own;
}

}  // namespace

Template BodyPartItemTemplate(EBodyPartTemplate framing, ECategoryType category) {
    // Must come before ViewOf, which uses the framing as an index.
    if (framing <= EBodyPartTemplate::None || framing >= EBodyPartTemplate::COUNT) framing = EBodyPartTemplate::Torso;
    return {fmt::format("BodyPart{}Item", EnumName(framing)), [view = ViewOf(framing, category)](Node& root) {
                AddPortrait(ui::MakeOptionThumbnail(root), "Mask/TextureImage", view);
            }};
}

BodyPartItem::BodyPartItem(Node& parent, const EditState& state, int option)
    : Wrapper(BodyPartItemTemplate(FramingOf(state, option), state.Category()), parent),
      mState(state),
      mDataId(option) {
    // Set during construction, before the creator adds its listener, so showing the current choice
    // does not choose it again.
    GetToggle().SetOn(option == state.ChoiceIndex());
    ReDraw();
}

Toggle& BodyPartItem::GetToggle() const {
    return GetNode().Require<Toggle>();
}

void BodyPartItem::ReDraw() {
    GetNode().Require<Portrait>().Draw(mState.CharacterWith(mDataId));
}

}  // namespace harvelle
