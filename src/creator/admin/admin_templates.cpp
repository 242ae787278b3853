/*
 * Builds the objects of the creator's admin tools: two menu rows over the preview, three hidden
 * dialog cards, and a side strip on the colour wheel. AddAdminParts runs the helpers in turn. The
 * object names are a contract with the dialog classes, which look up their buttons, lists and
 * toggles by path, so a renamed object must be renamed there too.
 */
#include "creator/admin/admin_templates.h"

#include "creator/admin/reorder_grid.h"
#include "foundation/ui/widgets.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr float MENU_HEIGHT = 76, MENU_GAP = 8, PADDING = 24;
constexpr float TITLE_HEIGHT = 88, RADIO_HEIGHT = 116;
// The tag column and its margin, 300 + 24 = 324, which the radio rows keep free on their right.
constexpr float TAGS_WIDTH = TAG_ROW_SIZE.x + PADDING;

/// Below the creator's own controls.
float MenuTop(bool landscape, int row) {
    // Rows are 84 apart, so row 1 starts at 340 in landscape and at 220 in portrait. Row 2 is
    // where the dialogs begin.
    return (landscape ? 256.f : 136.f) + static_cast<float>(row) * (MENU_HEIGHT + MENU_GAP);
}

Element AddMenu(Element preview, std::string name, int row) {
    return preview.Add(std::move(name)).Row(MENU_GAP).ByOrientation([row](Element menu, bool landscape) {
        menu.Top(MENU_HEIGHT, {PADDING, MenuTop(landscape, row)});
    });
}

void AddMenus(Element preview) {
    constexpr std::array<std::array<const char*, 2>, 4> ENTRIES{{{"AdminCategory", "Category"},
                                                                 {"AdminEntry", "Option"},
                                                                 {"AdminQuickColors", "Swatches"},
                                                                 {"AdminFullColors", "Palettes"}}};
    // The group lets its active entry be switched off, which is how a dialog closes without
    // another one opening.
    const Element menu =
        AddMenu(preview, "AdminMenu", 0).Filled(WHITE, PILL).With<ToggleGroup>(/*allowSwitchOff=*/true);
    for (const auto& [name, text] : ENTRIES) {
        const Element entry = MakeFilterChip(menu.Add(name).Grow(), text, /*clearable=*/true).Row(0, {8, 0});
        // AdminDialog shows and hides this outline along with its panel.
        entry.Add("Highlighted").Floating().Filled(CLEAR, PILL).Outline(ACTION, 4).Hidden();
    }

    const Element tools = AddMenu(preview, "AdminMenu2", 1);
    AddButton(tools, "AddQuickColor", "Swatch", Tone::Tool, "Plus").Height(MENU_HEIGHT).Shrink();
    AddButton(tools, "Save", "Save Data", Tone::Watch).Height(MENU_HEIGHT).Width(290).Shrink();
    AddSpacer(tools);
    AddIconButton(tools, "PreviousBackground", "Back", Tone::Raised, MENU_HEIGHT);
    AddIconButton(tools, "NextBackground", "Next", Tone::Raised, MENU_HEIGHT);
}

/// A hidden card over the preview, so that the lists stay in reach while it is open.
Element AddDialog(Element panel, Element preview, std::string name) {
    const Element card = MakeCard(panel.Add(std::move(name))).Hidden();
    AddIconButton(card, "CloseWindow", "Close", Tone::Quiet, 72).At(TOP_RIGHT, {14, 14}).Floating();
    // The card is a child of the panel but has to cover the preview, so its place is worked out
    // again from the preview's size. The offset leads from the panel's corner back to the
    // preview's: left by its width in landscape, up by its height in portrait. A landscape preview
    // of 1000 by 800 gives the corner (-1000, 0) and a top of 424, so the card sits at (-984, 424)
    // and measures 968 by 364.
    preview.Add("DialogRoom").BySize([card, panel, preview](Element, Vec2 size) {
        // A panel anchored away from the left edge stands beside the preview, otherwise it lies
        // below it.
        const bool landscape = RectOf(panel).AnchorMin().x > 0;
        const Vec2 corner{landscape ? -size.x : 0, landscape ? 0 : -size.y};
        const float top = MenuTop(landscape, 2);
        card.At(TOP_LEFT, corner + Vec2(16, top), size - Vec2(32, top + 12));
    });
    return card;
}

// The name is used twice, for the selector and for its content, so "RenderMask" ends up under
// "RenderMaskSelector/Viewport/RenderMaskContent". AddRadioList in the catalogue dialogs builds
// the same path. Row 1 starts at 88 + 116 = 204.
void AddRadioRow(Element dialog, const std::string& name, std::string caption, int row) {
    const Element selector = dialog.Add(name + "Selector")
                                 .Top(RADIO_HEIGHT, {PADDING, TITLE_HEIGHT + RADIO_HEIGHT * static_cast<float>(row),
                                                     TAGS_WIDTH + PADDING, 0});
    AddLabel(selector, "Caption", std::move(caption), BADGE.In(SOFT_INK)).Top(36);
    // The chain starts on the scroll's content and steps up to its parent, which is then inset by
    // the caption's 36.
    MakeScroll(selector, Scroll::Horizontal, name + "Content")
        .Row(4, {}, LEFT)
        .HugWidth()
        .Exclusive()
        .Parent()
        .Fill({0, 36, 0, 0});
}

/// What the category's and the option's dialog share. Their first row is left free.
Element AddCatalogueDialog(Element panel, Element preview, std::string name, std::string titleName) {
    const Element dialog = AddDialog(panel, preview, std::move(name));
    AddLabel(dialog, std::move(titleName), "", MESSAGE).Top(TITLE_HEIGHT, {PADDING + 8, 4, 100, 0});
    AddRadioRow(dialog, "RenderTemplate", "Thumbnail", 1);
    AddRadioRow(dialog, "RenderMask", "Mask", 2);
    // The input is 300 - 84 = 216 wide and leaves 84 at its right, enough for the 76 of the submit
    // button and a gap of 8.
    AddInput(dialog, "InputTag", "Tag", 0, {})
        .At(TOP_RIGHT, {PADDING + 84, TITLE_HEIGHT + 8}, {TAG_ROW_SIZE.x - 84, 80});
    AddIconButton(dialog, "SubmitTag", "Plus", Tone::Tool, 76).At(TOP_RIGHT, {PADDING, TITLE_HEIGHT + 10});
    MakeScroll(dialog.Add("TagsList").Right(TAG_ROW_SIZE.x, {0, TITLE_HEIGHT + 100, PADDING, 16}), Scroll::Vertical,
               "TagsContent");
    return dialog;
}

void AddColorsDialog(Element panel, Element preview) {
    const Element dialog = AddDialog(panel, preview, "AdminColors").Column(4, {PADDING, 12});
    const Element modes = dialog.Add("ColorClickType").Row(8, {}, LEFT).Exclusive();
    for (const char* mode : {"Move", "Delete"}) MakeFilterChip(modes.Add(mode), mode);
    // One mode is on from the start, so the exclusive pair has a defined state before the first
    // click.
    modes["Move"].Get<Toggle>().SetOn(true);
    MakeScroll(dialog.Add("SetSelector").Height(MENU_HEIGHT), Scroll::Horizontal)
        .Row(4, {}, LEFT)
        .HugWidth()
        .Exclusive();
    // AdminColorsDialog requires the ReorderGrid on this content object.
    MakeScroll(dialog.Add("ColorList").Grow(), Scroll::Vertical).With<ReorderGrid>();
}

void AddWheelSide(Element wheel) {
    constexpr float WIDTH = 300, BOTTOM_BAR = 164;
    RectTransform& main = RectOf(wheel["MainPanel"]);
    // Only the right edge moves in, by 300. The strip then takes 276 of that and leaves 24 as its
    // margin.
    main.SetOffsetMax({-WIDTH, main.OffsetMax().y});
    const Element side =
        wheel.Add("AdminRightSide").Right(WIDTH - PADDING, {0, 16, PADDING, BOTTOM_BAR}).Column(12).Clip();
    AddInput(side, "ColorInput", "", 0, {}).Height(84);
    AddButton(side, "AdminAddFullColor", "Palette", Tone::Tool, "Plus").Height(84);
    side.Add("RecentColors").Grid(Vec2(50), Vec2(0));
}

}  // namespace

// Has to run before the dialogs are constructed, as their constructors look these objects up.
void AddAdminParts(Node& creator) {
    const Element panel = creator.Require("Panel"), preview = creator.Require("PanelCharacter");
    AddMenus(preview);
    // The free first row differs: the category gets its preview scenes there, the option its two
    // gender boxes.
    AddRadioRow(AddCatalogueDialog(panel, preview, "AdminCategory", "CategoryName"), "SceneView", "Preview", 0);
    const Element option = AddCatalogueDialog(panel, preview, "AdminBodyPart", "BodyPartName");
    AddCheckBox(option, "Male", "Male").At(TOP_LEFT, {PADDING, TITLE_HEIGHT + 8}, {180, TOUCH_TARGET});
    AddCheckBox(option, "Female", "Female").At(TOP_LEFT, {PADDING + 190, TITLE_HEIGHT + 8}, {220, TOUCH_TARGET});
    AddColorsDialog(panel, preview);
    AddWheelSide(panel["ColorWheel"]);
}

Template AdminTagItemTemplate(std::string text) {
    // The text is owned by the builder, since that may run after the caller's string is gone.
    return {"AdminTagItem", [text = std::move(text)](Node& root) {
                const Element row = MakeCheckBox(root, text).Size(TAG_ROW_SIZE.x, TAG_ROW_SIZE.y);
                // Growing pushes the handle, added next, to the far end of the row.
                row["Text"].Grow().GetNode().SetName("Label");
                AddIcon(row.Add("Background").Size(TAG_ROW_SIZE.y, TAG_ROW_SIZE.y).Solid(), "Icon", "Grip", 36,
                        SOFT_INK);
            }};
}

Template RecentColorTemplate() {
    return {"RecentColor",
            [](Node& root) { Element(root).Solid().With<Button>().Add("Image").Fill(4).Filled(INK, 12); }};
}

}  // namespace harvelle
