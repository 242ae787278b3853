/*
 * Builds the node tree of the avatar creator and the chip for one filter; each template pairs a
 * name with a function that fills a node when it is instantiated. CharacterCreatorTemplate divides
 * the root into a preview and a sheet of tools, and the helpers fill these from the outside in.
 * The lists of filters, parts and row colours get their scroll areas here but no entries. Node
 * names are a contract: FullColorDialog, for one, finds its grids by paths such as
 * "Color2/Selector1/Viewport/FullColorContent", so a renamed node breaks the lookup.
 */
#include "creator/creator_template.h"

#include <fmt/core.h>

#include "creator/color_item.h"
#include "creator/color_wheel.h"
#include "creator/creator_layout.h"
#include "foundation/json/names.h"
#include "foundation/records/avatar_data.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

// Each height also serves as an inset for the neighbours: the options begin 148 + 100 = 248 below
// the top of the sheet and end 156 above its bottom.
constexpr float STRIP_HEIGHT = 148, FILTER_HEIGHT = 100, COLOR_ROW_HEIGHT = 156, RULE = 3;
/// Where the sheet of tools begins: its share of the height in portrait, and the preview's of the width in landscape.
constexpr float SHEET_SHARE = 0.545f, PREVIEW_SHARE = 0.43f;

/// In landscape the name stands under the figure, so that nothing covers its head or its shoes.
void AddControlPanel(Element preview) {
    using creator_layout::CONTROLS_MARGIN;
    const Element controls = preview.Add("ControlPanel").ByOrientation([](Element self, bool landscape) {
        if (landscape)
            self.Fill({32, CONTROLS_MARGIN});
        else
            self.Top(BUTTON_HEIGHT, {32, CONTROLS_MARGIN});
    });
    AddButton(controls, "Cancel", "Cancel", Tone::Raised).At(TOP_LEFT, {}, {220, BUTTON_HEIGHT});
    AddButton(controls, "Save", "Save", Tone::Primary).At(TOP_RIGHT, {}, {220, BUTTON_HEIGHT});
    // In portrait the inset of 252 is a button's 220 plus a gap of 32. In landscape both anchors
    // lie on the bottom edge, and the negative top inset gives the field its height.
    AddInput(controls, "Name", "Name").ByOrientation([](Element name, bool landscape) {
        if (landscape)
            name.Span({0.18f, 0}, {0.82f, 0}, {0, -BUTTON_HEIGHT, 0, 0});
        else
            name.Fill({252, 0});
    });
}

void AddPreview(Element preview) {
    const Element view = preview.Add("SceneView").Pivot(BOTTOM).At(BOTTOM, {}, Vec2(800));
    AddHalo(view).Span({0.08f, 0.02f}, {0.92f, 0.86f});
    AddSprinkles(view.Add("Sprinkles").Span({0, 0.05f}, {1, 0.8f}));
    AddTexture(view, "TextureImage");
    AddControlPanel(preview);

    // Nothing that a user could see depends on them.
    const Element genders = preview.Add("GenderContent").Row().Exclusive().Hidden();
    // The first tile starts on, so the exclusive row begins with exactly one choice.
    for (size_t gender = 0; gender < GENDER_COUNT; ++gender) {
        const std::string name(NAMES_OF<EGender>[gender]);
        AddChoiceTile(genders, "Gender" + name, name, name).Get<Toggle>().SetOn(gender == 0);
    }
}

void AddCategoryStrip(Element panel) {
    const Element strip = panel.Add("CategorySelector").Top(STRIP_HEIGHT);
    const Element content =
        MakeScroll(strip, Scroll::Horizontal, "CategoryContent").Row(50, {40, 0}, LEFT).HugWidth().Exclusive();
    strip.With<ScrollSnap>();
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
        const std::string name(NAMES_OF<ECategoryType>[category]);
        AddCategoryButton(content, "Item" + name, name).Solid(Vec2(20)).Get<Toggle>().SetOn(category == 0);
    }
    // The rule takes up 148 to 151, just where the pickers begin, so it stays in sight below the
    // strip while one of them is open.
    panel.Add("Rule").Top(RULE, {0, STRIP_HEIGHT}).Filled(LINE);
}

void AddColorRow(Element panel) {
    // Leaves the inner scroll area exactly one colour cell high, centred in the row.
    constexpr float MARGIN = (COLOR_ROW_HEIGHT - creator_layout::COLOR_CELL) / 2;
    const Element row = panel.Add("ColorSelector").Bottom(COLOR_ROW_HEIGHT);
    row.Add("Rule").Top(RULE).Filled(LINE);
    AddIconButton(row, "ColorPickButton", "Palette", Tone::Tool, BUTTON_HEIGHT).At(LEFT, {32, 0});
    row.Add("Divider").Left(RULE, {156, 40}).Filled(LINE);
    // The inner node has the same name as the row, so its path repeats it. The divider ends at 156
    // + 3 = 159, which leaves 11 before the colours.
    MakeScroll(row.Add("ColorSelector").Fill({170, MARGIN, 0, MARGIN}), Scroll::Horizontal, "ColorContent").Exclusive();
}

/// A hidden white panel over the options, with the colour, Cancel and OK along its bottom.
Element AddPicker(Element panel, std::string name) {
    // The top inset of 151 keeps the category strip uncovered, while the filters, the options and
    // the colour row disappear behind the picker.
    const Element picker = panel.Add(std::move(name)).Fill({0, STRIP_HEIGHT + RULE, 0, 0}).Solid().Hidden();
    picker.Get<Image>().SetColor(WHITE);
    picker.ByOrientation([](Element self, bool landscape) {
        self.Get<Image>().SetCorners({0, 0, 0, landscape ? SHEET_RADIUS : 0});
    });
    const Element bar = picker.Add("BottomPanel").Bottom(COLOR_ROW_HEIGHT).Row(BUTTON_GAP, {PAGE_MARGIN, 0});
    // Floating keeps the rule out of the row's layout, which is left with the disc, the spacer and
    // the two buttons.
    bar.Add("Rule").Floating().Top(RULE).Filled(LINE);
    MakeColorDisc(bar.Add("ColorItem"));
    AddSpacer(bar);
    AddButton(bar, "ButtonCancel", "Cancel", Tone::Quiet).Width(250).Shrink();
    AddButton(bar, "ButtonOK", "OK", Tone::Primary, "Check").Width(280).Shrink();
    return picker;
}

void AddPalette(Element panel) {
    constexpr std::array TITLES{"Main", "Trim", "Accent"};
    constexpr float TITLE_HEIGHT = 76;
    const Element palette = AddPicker(panel, "FullColorSelector");
    // Makes tabs for one, two and three channels, six selectors in total, all in the same area.
    // FullColorDialog::SetColors later shows the tab whose number equals its count of colour
    // lists.
    for (size_t count = 1; count <= TITLES.size(); ++count) {
        const Element tab =
            palette.Add(fmt::format("Color{}", count)).Fill({20, 0, 20, COLOR_ROW_HEIGHT}).Row(16).StretchChildren();
        for (size_t channel = 0; channel < count; ++channel) {
            const Element selector = tab.Add(fmt::format("Selector{}", channel + 1)).Grow();
            AddLabel(selector, "Title", count == 1 ? "All colours" : TITLES[channel]).Top(TITLE_HEIGHT, {24, 0});
            selector.Add("Well").Fill({0, TITLE_HEIGHT, 0, 12}).Filled(PAPER, TILE_RADIUS);
            const Element content = MakeScroll(selector, Scroll::Vertical, "FullColorContent").Exclusive();
            // The parent is the viewport that clips the grid. It lies 4 inside the well at the top
            // (80 against 76) and at the bottom (16 against 12).
            content.Parent().Fill({0, TITLE_HEIGHT + 4, 0, 16});
            // This swatch holds cell 0 for good, so FullColorDialog::BuildGrid places its colours
            // from cell 1 on. One column will do here, as the first cell does not depend on the
            // number of columns.
            PlaceInColorGrid(MakePlusSwatch(content.Add("ColorItemCustom")), 0, 1);
        }
    }
}

/// A white ring that shows on any colour.
Element MakeMarker(Element self, float size) {
    // The dark ring is 11 wide and the white one, inset by 2, is 7 wide, so 2 of the dark shows on
    // either side: 2 + 7 + 2 = 11.
    self.Size(size, size).Filled(CLEAR, PILL).Outline(INK.WithAlpha(0.35f), 11);
    self.Add("Ring").Fill(2).Filled(CLEAR, PILL).Outline(WHITE, 7);
    return self;
}

void AddWheel(Element panel) {
    constexpr float KNOB = 64;
    const Element wheel = AddPicker(panel, "ColorWheel");
    const Element main = wheel.Add("MainPanel").Fill({0, 16, 0, COLOR_ROW_HEIGHT + 16});
    const Element disc = AddTexture(main, "Image").At(CENTRE, {0, 50}, Vec2(400)).Solid();
    // It hides the steps of the disc's own edge.
    disc.Add("Rim").Fill(-2).Filled(CLEAR, PILL).Outline(WHITE, 11);
    // The zero size is only a placeholder; MakeMarker sets it to 52.
    MakeMarker(disc.Add("Selection").At(TOP_LEFT, {}, Vec2(0)), 52);

    const Element slider = main.Add("Slider").Bottom(KNOB, {64, 20}).Solid({20, 16});
    AddTexture(slider.Add("Fill Area").Fill({0, 10}), "Fill", PILL)
        .Get<TextureImage>()
        .SetUvRect({{0.004f, 0}, {1, 1}});
    // The travel is inset by half a knob, 32, at each end, so the handle stays within the slider
    // even at its lowest and highest values.
    const Element handle = slider.Add("Travel").Fill({KNOB / 2, 0}).Add("Handle").Size(KNOB, KNOB);
    slider.With<Slider>(RectOf(MakeMarker(handle, KNOB)), nullptr);
    wheel.With<ColorWheel>();
}

// The pickers are added last, after the options and the colour row that they are to cover.
void AddTools(Element panel) {
    MakeSheet(panel.Add("TopSeparator"), Edge::Bottom);
    MakeSheet(panel.Add("LeftSeparator"), Edge::Right);
    AddCategoryStrip(panel);
    const Element filters = panel.Add("FilterSelector").Top(FILTER_HEIGHT, {0, STRIP_HEIGHT + 6});
    MakeScroll(filters, Scroll::Horizontal, "FilterContent").Row(12, {32, 0}, LEFT).HugWidth().Exclusive();
    const Element options = panel.Add("PartSelector").Fill({20, STRIP_HEIGHT + FILTER_HEIGHT, 0, COLOR_ROW_HEIGHT});
    MakeScroll(options, Scroll::Horizontal, "PartContent").Exclusive();
    AddColorRow(panel);
    AddPalette(panel);
    AddWheel(panel);
}

}  // namespace

Template CharacterCreatorTemplate() {
    return {"CharacterCreator", [](Node& node) {
                const Element root = Element(node).Filled(BLUSH).Solid();
                AddPreview(root.Add("PanelCharacter").Span({0, SHEET_SHARE}, TOP_RIGHT));
                AddTools(root.Add("Panel").Span(BOTTOM_LEFT, {1, SHEET_SHARE}));
                // These two stay empty and hidden. They hold the landscape split as rectangles, 0
                // to 0.43 of the width for the preview and the rest for the tools.
                root.Add("PanelCharacterLandscape").Span(BOTTOM_LEFT, {PREVIEW_SHARE, 1}).Hidden();
                root.Add("PanelLandscape").Span({PREVIEW_SHARE, 0}, TOP_RIGHT).Hidden();
            }};
}

Template FilterItemTemplate(std::string text) {
    // The text is captured by value, so the template can outlive the caller's string and be
    // instantiated more than once.
    return {"FilterItem", [text = std::move(text)](Node& root) { MakeFilterChip(root, text).Row(0, {34, 0}); }};
}

}  // namespace harvelle
