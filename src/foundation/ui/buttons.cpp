/*
 * Builds the push buttons and repaints them as their state changes. Functions that begin with Make
 * dress an element that exists, while those that begin with Add create a child first. Both lead to
 * MakePressable for the button and its ControlLook, and, except for the plus swatch, to SetTone
 * for a painter that takes its colours from TONES.
 */
#include <array>

#include "foundation/ui/widgets.h"
#include "platform/ui/label.h"

namespace harvelle::ui {

using namespace theme;

namespace {

constexpr float PRESSED_SCALE = 0.96f;

constexpr Color Darker(Color color) {
    return Mix(color, Color::Black(), 0.08f);
}

struct ToneLook {
    Color fill, pressedFill, label;
    Shadow shadow = {};
    Color outline = CLEAR;
    Color disabledFill = MIST;
};

/// By `Tone`.
constexpr std::array<ToneLook, 8> TONES{{
    {ACTION, BERRY, WHITE, GLOW},
    {BLUSH, Darker(BLUSH), BERRY},
    {MINT, Darker(MINT), PINE},
    {LILAC, Darker(LILAC), IRIS},
    {SAND, LINE, INK},
    {WHITE, LINE, INK, CELL_SHADOW},
    {WHITE, BLUSH, BERRY, {}, BERRY},
    {CLEAR, LINE, INK, {}, CLEAR, CLEAR},
}};

Element MakePressable(Element self, float pressedScale = PRESSED_SCALE) {
    self.With<ButtonSwapTint>().With<ControlLook>().Solid().Get<ControlLook>().SetPressedScale(pressedScale);
    return self;
}

}  // namespace

void SetTone(Element button, Tone tone) {
    // The painter keeps a reference to this row, which is valid because TONES lives as long as the
    // program. A new Tone needs a row at its own position, as `at` throws beyond the end.
    const ToneLook& look = TONES.at(static_cast<size_t>(tone));
    button.Get<ControlLook>().SetPainter([button, &look](const ControlLook::Blend& blend) {
        // The resting fill also serves as the selected one, so selection leaves these buttons
        // unchanged.
        button.Tint(blend.Of({look.fill, look.pressedFill, look.fill, look.disabledFill}));
        button.Outline(look.outline.Faded(1 - blend.disabled), look.outline == CLEAR ? 0 : 4);
        // The shadow goes as the button is pressed or disabled: half pressed and enabled gives 0.5
        // * 1 = 0.5, and either state in full gives 0.
        const float raised = (1 - blend.pressed) * (1 - blend.disabled);
        button.Shadow({look.shadow.drop, look.shadow.blur, look.shadow.color.Faded(raised)});
        // The parts are looked up by name at each paint and missing ones are skipped. The last two
        // paths are the swapped labels of the confirm window's buttons.
        for (const char* path : {"Icon", "Text", "Normal/Text", "Highlighted/Text"}) {
            if (Node* part = button.GetNode().Find(path))
                Element(*part).Tint(Mix(look.label, SOFT_INK, blend.disabled));
        }
    });
}

Element MakeTileButton(Element self, Tone tone, float radius) {
    SetTone(MakePressable(self.Filled(CLEAR, radius)), tone);
    return self;
}

Element MakeButton(Element self, std::string text, Tone tone, std::string_view icon) {
    const Type type = tone == Tone::Primary ? BUTTON.Sized(40) : BUTTON;
    self.Height(BUTTON_HEIGHT).Row(ICON_GAP, {28, 0});
    if (!icon.empty()) AddIcon(self, "Icon", icon, type.size * ICON_TO_TEXT);
    auto& label = AddLabel(self, "Text", std::move(text), type, TextAlign::Centre).Get<Label>();
    MakeTileButton(self, tone, PILL).Get<Button>().SetLabel(label);
    return self;
}

Element AddButton(Element parent, std::string name, std::string text, Tone tone, std::string_view icon) {
    return MakeButton(parent.Add(std::move(name)), std::move(text), tone, icon);
}

Element AddIconButton(Element parent, std::string name, std::string_view icon, Tone tone, float size) {
    const Element button = parent.Add(std::move(name)).Size(size, size);
    AddIcon(button, "Icon", icon, size * 0.54f);
    // Small buttons get a touch area beyond their edge: one that is 20 short of TOUCH_TARGET gets
    // 10 on each side, a larger one gets 0.
    return MakeTileButton(button, tone, PILL).Solid(Vec2(std::max(TOUCH_TARGET - size, 0.f) / 2));
}

Element AddCaptionedButton(Element parent, std::string name, std::string_view icon, std::string caption, Tone tone) {
    const Element button = AddIconButton(parent, std::move(name), icon, tone, BUTTON_HEIGHT);
    // The painter doesn't look for this name, so the caption keeps its colour in every state.
    AddLabel(button, "Caption", std::move(caption), BODY.Sized(34), TextAlign::Centre).At(BOTTOM, {0, -56}, {160, 48});
    return button;
}

Element AddAddCard(Element parent, std::string name, std::string text, bool upright) {
    const Element card = parent.Add(std::move(name));
    // Floating keeps the decoration out of the card's row or column, and the clip cuts the
    // oversized disc at the rounded corners.
    const Element decoration = card.Add("Decoration").Floating().Clip(CARD_RADIUS);
    const Vec2 corner = upright ? BOTTOM_RIGHT : RIGHT;
    AddDisc(decoration, corner, upright ? Vec2(-90, 0) : Vec2(-90, -30), upright ? 420 : 340, WHITE.WithAlpha(0.14f));
    AddPicture(decoration, "AddHearts").At(corner, upright ? Vec2(36, 60) : Vec2(36, 0));

    if (upright) {
        card.Column(28, {16, 0, 16, 120}, CENTRE).StretchChildren(false);
    } else {
        card.Height(168).Row(32, {36, 0}, LEFT);
    }
    AddIconDisc(card, "Plus", "Plus", upright ? 128 : 104, WHITE, ACTION);
    AddLabel(card, "Text", std::move(text), upright ? MESSAGE : CARD_TITLE, TextAlign::Centre);
    // This has to follow MakeTileButton, which sets the default pressed scale.
    MakeTileButton(card, Tone::Primary, CARD_RADIUS).Get<ControlLook>().SetPressedScale(0.98f);
    return card;
}

Element MakePlusSwatch(Element self) {
    // No painter is set, so these colours stay as they are and only the scale answers a press.
    self.Size(SWATCH_SIZE, SWATCH_SIZE).Filled(WHITE, PILL).Outline(LAVENDER, 4);
    AddIcon(self, "Icon", "Plus", 56, IRIS);
    return MakePressable(self, 0.92f);
}

}  // namespace harvelle::ui
