/*
 * Builds the controls that take or show a value: text inputs, dropdowns, sliders and progress
 * bars. A builder first adds the visible parts as child objects, then hands their labels or
 * rectangles to the platform component that drives them, so the parts must exist before it.
 */
#include "foundation/ui/widgets.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"

namespace harvelle::ui {

using namespace theme;

namespace {

// Half of what the height lacks to TOUCH_TARGET goes to Solid as vertical margin, so that a low
// field is still easy to hit; one at least that high gets 0.
Element MakeField(Element self, float height, float radius) {
    self.Height(height).Filled(WHITE, radius).Solid({0, std::max(TOUCH_TARGET - height, 0.f) / 2});
    self.GetNode().Add<ControlLook>().SetPainter([self](const ControlLook::Blend& blend) {
        self.Tint(blend.Of({WHITE, LINE, WHITE, MIST}));
        self.Outline(Mix(LINE, ACTION, blend.selected), 4 + blend.selected);
    });
    return self;
}

Dropdown::Looks DropdownLooks(float listWidth) {
    const auto list = [listWidth](Node& root) {
        const Element panel = Element(root).Width(listWidth).Filled(WHITE, INPUT_RADIUS).Shadow(DIALOG_SHADOW);
        // Parent() steps from the scrolled content to its viewport, so the 12 inset the view and
        // not the rows.
        MakeScroll(panel, Scroll::Vertical).Column().HugHeight().Parent().Fill(12);
    };
    const auto item = [](Node& root) { MakeFilterChip(root, "", true).Height(TOUCH_TARGET).Row(0, {28, 0}, LEFT); };
    return {{"DropdownList", list}, {"Item", item}};
}

}  // namespace

Element AddInput(Element parent, std::string name, std::string hint, int limit, std::string_view icon) {
    const Element field = MakeField(parent.Add(std::move(name)), 104, INPUT_RADIUS);
    // The icon takes 30 + 42 = 72 from the right edge, so 88 leaves 16 between it and the text.
    const Insets margin{32, 6, icon.empty() ? 32.f : 88.f, 6};
    auto& placeholder = AddLabel(field, "Placeholder", std::move(hint), INPUT.In(SOFT_INK)).Fill(margin).Get<Label>();
    auto& label = AddLabel(field.Add("Text").Fill(margin).Clip(), "Line", "", INPUT).Get<Label>();
    // AddLabel cuts long text with an ellipsis. The typed line spills instead, and the "Text" box
    // clips it.
    TextStyle style = label.Style();
    style.overflow = TextOverflow::Spill;
    label.SetStyle(style);
    if (!icon.empty()) AddIcon(field, "Icon", icon, 42, SOFT_INK).At(RIGHT, {30, 0});
    field.GetNode().Add<TextInput>(label, &placeholder, ACTION).SetCharacterLimit(limit);
    return field;
}

Element AddDropdown(Element parent, std::string name, float listWidth) {
    const Element field = MakeField(parent.Add(std::move(name)).Width(200), 76, PILL);
    auto& caption = AddLabel(field, "Text", "", LABEL.In(INK)).Fill({28, 0, 58, 0}).Get<Label>();
    AddIcon(field, "Icon", "Down", 38, SOFT_INK).At(RIGHT, {20, 0});
    return field.With<Dropdown>(caption, DropdownLooks(listWidth));
}

Element AddSlider(Element parent, std::string name, Ground ground) {
    constexpr float KNOB = 44;
    const Color color = ground == Ground::Ink ? SUN : CORAL;
    const Element slider = parent.Add(std::move(name)).Height(KNOB).Solid({12, (TOUCH_TARGET - KNOB) / 2});
    slider.Add("Track").Span(LEFT, RIGHT, {0, -7}).Filled(ground == Ground::Ink ? DUSK : BLUSH, PILL);
    // Half a knob of inset at both ends keeps the knob on the track: on a slider 300 wide its
    // centre runs from 22 to 278. The fill reaches back 22 to cover the track's start.
    const Element travel = slider.Add("Travel").Span(LEFT, RIGHT, {KNOB / 2, -7});
    const Element fill = travel.Add("Fill").Fill({-KNOB / 2, 0, 0, 0}).Filled(color, PILL);
    const Element knob =
        travel.Add("Handle").Size(KNOB, KNOB).Filled(WHITE, PILL).Shadow({3, 10, INK.WithAlpha(0.25f)});
    const Element core = knob.Add("Core").Filled(color, PILL);
    slider.With<Slider>(RectOf(knob), &RectOf(fill));
    slider.GetNode().Add<ControlLook>().SetPainter([slider, core](const ControlLook::Blend& blend) {
        // The inset shrinks under a press, so the core grows from 22 to 32 across.
        core.Fill(glm::mix(11.f, 6.f, blend.pressed));
        slider.GetNode().SetOpacity(glm::mix(1.f, DISABLED_OPACITY, blend.disabled));
    });
    return slider;
}

Element AddProgressBar(Element parent, std::string name) {
    const Element bar = parent.Add(std::move(name)).Height(24).Filled(SAND, PILL);
    return bar.With<ProgressBar>(RectOf(bar.Add("Track").Clip(12).Add("Fill").Filled(TEAL, PILL)));
}

}  // namespace harvelle::ui
