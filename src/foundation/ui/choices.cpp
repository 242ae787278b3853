/*
 * Builds the controls that show a selection, such as tabs, chips, tiles, swatches and rows. A
 * builder lays out its children, attaches a ControlLook and gives it a painter, which turns the
 * amounts of pressed, selected and disabled into colours and outlines. AddChoice also adds a
 * toggle, while grid cells and reel thumbnails get only the look and no toggle. The painters hold
 * their elements by value, because they run after the builder has returned.
 */
#include "foundation/ui/widgets.h"

namespace harvelle::ui {

using namespace theme;

namespace {

using Blend = ControlLook::Blend;

constexpr float TILE_PRESSED_SCALE = 0.97f;

ControlLook& AddLook(Element self, float pressedScale) {
    auto& look = self.GetNode().Add<ControlLook>();
    look.SetPressedScale(pressedScale);
    self.Solid();
    return look;
}

template <class ToggleType>
ControlLook& AddChoice(Element self, float pressedScale = 1) {
    auto& toggle = self.GetNode().Add<ToggleType>();
    // The group is looked up once, at this point, so the element must already hang below it.
    // Without a group the toggle stands alone.
    if (auto* group = self.GetNode().GetInParents<ToggleGroup>()) toggle.SetGroup(*group);
    return AddLook(self, pressedScale);
}

void Dim(Element self, const Blend& blend) {
    // Opacity applies to the node as a whole, so the painters needn't work out disabled colours
    // part by part.
    self.GetNode().SetOpacity(glm::mix(1.f, DISABLED_OPACITY, blend.disabled));
}

/// Paints a pill and the icon and label of its control.
ControlLook::Painter PillPainter(Element self, Element pill, StateColors fill, Color label, Color selectedLabel) {
    // `self` and `pill` may be the same element, as in editor tabs, chips and category buttons,
    // where the control is its own pill.
    return [=](const Blend& blend) {
        // Dimming alone shows that it is disabled, so that a selected one keeps the fill under its label.
        pill.Tint(Blend{.pressed = blend.pressed, .selected = blend.selected}.Of(fill));
        for (const char* path : {"Icon", "Text"}) {
            // Controls without an icon have no such node, and the lookup passes over it.
            if (Node* part = self.GetNode().Find(path)) Element(*part).Tint(Mix(label, selectedLabel, blend.selected));
        }
        Dim(self, blend);
    };
}

void AddIconAndText(Element self, std::string text, std::string_view icon, Type type, float padding) {
    self.Row(ICON_GAP, {padding, 0});
    if (!icon.empty()) AddIcon(self, "Icon", icon, type.size * ICON_TO_TEXT);
    AddLabel(self, "Text", std::move(text), type, TextAlign::Centre);
}

/// An outline that lies over the children so far.
Element AddRing(Element self, float radius, float outside = 0) {
    // A positive `outside` puts the ring beyond the edge and a negative one inside it. Callers
    // that pass 3 also add 3 to the radius, which keeps the ring's corners parallel to those of
    // the element.
    return self.Add("Ring").Floating().Fill(-outside).Filled(CLEAR, radius);
}

/// The still and the caption below it, which grid cells and reel thumbnails share.
Element AddCaptionedStill(Element self, std::string_view stillPath, std::string captionName, float radius, Type type) {
    self.Filled(WHITE, radius);
    const Element still = AddStill(self, stillPath, radius);
    const Element caption = AddLabel(self, std::move(captionName), "", type, TextAlign::Centre);
    self.BySize([still, caption, type](Element, Vec2 size) {
        // The still is 16:9 unless that would leave the caption less than 1.3 times its type size.
        // With type size 34, a cell of 320 by 240 gives min(180, 195.8) = 180, while one of 320 by
        // 220 gives min(180, 175.8) = 175.8, and the still is a little flatter.
        const float height = std::min(size.x * 9 / 16, size.y - type.size * 1.3f);
        still.Top(height);
        caption.Fill({12, height, 12, 2});
    });
    return caption;
}

/// A tick shows on the colour in the middle of a swatch.
Color TickColorOn(Color color) {
    // Weighs the channels by how bright they look to the eye. Full yellow gives 0.3 + 0.59 = 0.89
    // and a tick in INK; full green gives 0.59, just under the limit, and one in WHITE.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.62f ? INK : WHITE;
}

}  // namespace

Element AddHomeTab(Element parent, std::string name, std::string text, std::string_view icon, bool wide) {
    const Element tab = parent.Add(std::move(name));
    // The pill is added before the icon and label so that it lies under them, and floats so that
    // it takes no place in the layout.
    const Element pill = tab.Add("Pill").Floating().Filled(CLEAR, PILL);
    if (wide) {
        AddIconAndText(tab.Height(140), std::move(text), icon, ROW, 36);
        pill.Fill({0, 24});
    } else {
        tab.Height(168).Column(12, {8, 34, 8, 0}).StretchChildren(false);
        // This pill backs only the icon: it runs from 22 to 94 below the top, and the icon from 34
        // to 84.
        pill.At(TOP, {0, 22}, {136, 72});
        AddIcon(tab, "Icon", icon, 50);
        AddLabel(tab, "Text", std::move(text), LABEL, TextAlign::Centre).Height(56);
    }
    AddChoice<ToggleSwapTint>(tab).SetPainter(PillPainter(tab, pill, {CLEAR, SAND, BLUSH}, SOFT_INK, BERRY));
    return tab;
}

Element AddTabTrack(Element parent, std::string name) {
    return parent.Add(std::move(name)).Height(72).Filled(SAND, PILL).Row().Exclusive();
}

Element AddEditorTab(Element track, std::string name, std::string text, std::string_view icon) {
    const Element tab = track.Add(std::move(name)).Height(72).Grow().Filled(CLEAR, PILL);
    AddIconAndText(tab, std::move(text), icon, LABEL, 12);
    AddChoice<ToggleSwapTint>(tab).SetPainter(PillPainter(tab, tab, {CLEAR, LINE, ACTION}, INK, WHITE));
    // Extends the touch area by 14 above and below, so a tab 72 high can be hit over a height of
    // 100.
    return tab.Solid({0, 14});
}

Element AddCategoryButton(Element parent, std::string name, std::string_view icon) {
    const Element button = parent.Add(std::move(name)).Size(100, 100).Filled(SAND, INPUT_RADIUS);
    AddIcon(button, "Icon", icon, 64);
    AddChoice<ToggleSwapTint>(button).SetPainter(PillPainter(button, button, {SAND, LINE, ACTION}, INK, WHITE));
    return button;
}

Element MakeFilterChip(Element self, std::string text, bool clearable) {
    AddIconAndText(self.Height(76).Filled(CLEAR, PILL), std::move(text), {}, LABEL, 20);
    // Just the type of toggle depends on `clearable`; both kinds get the same layout and painter.
    ControlLook& look = clearable ? AddChoice<Toggle>(self) : AddChoice<ToggleSelectOnly>(self);
    look.SetPainter(PillPainter(self, self, {CLEAR, SAND, BLUSH}, SOFT_INK, BERRY));
    return self.Solid({0, 6});
}

Element AddChoiceTile(Element parent, std::string name, std::string text, std::string_view icon) {
    const Element tile = parent.Add(std::move(name)).Height(150).Grow().Filled(WHITE, TILE_RADIUS).Row(20, {16, 0});
    if (!icon.empty()) AddIcon(tile, "Icon", icon, 72);
    AddLabel(tile, "Text", std::move(text), BUTTON.Sized(40), TextAlign::Centre);
    auto& look = AddChoice<ToggleSwapTint>(tile, TILE_PRESSED_SCALE);
    // The badge floats, so the icon and text don't move when it appears.
    look.SetTick(AddTickBadge(tile, "Tick").Floating().At(TOP_RIGHT, {-10, -10}));
    // The pill painter is wrapped to add an outline that it doesn't handle. The fill is WHITE both
    // at rest and when pressed, so a press shows by the scale alone; half selected, the outline is
    // 5 wide.
    look.SetPainter([tile, pill = PillPainter(tile, tile, {WHITE, WHITE, BLUSH}, INK, BERRY)](const Blend& blend) {
        pill(blend);
        tile.Outline(Mix(LINE, ACTION, blend.selected), glm::mix(4.f, 6.f, blend.selected));
    });
    return tile;
}

Element AddCheckBox(Element parent, std::string name, std::string text) {
    return MakeCheckBox(parent.Add(std::move(name)), std::move(text));
}

Element MakeCheckBox(Element self, std::string text) {
    const Element row = self.Height(TOUCH_TARGET).Row(20, {}, LEFT);
    const Element box = row.Add("Box").Size(56, 56).Filled(WHITE, 18);
    AddLabel(row, "Text", std::move(text));
    // The toggle is added directly and not through AddChoice, so a check box joins no group, and
    // ticking one leaves its neighbours as they are.
    row.GetNode().Add<ToggleSwapTint>().SelectOnly = false;
    auto& look = AddLook(row, 1);
    look.SetTick(AddIcon(box, "Tick", "Check", 44, WHITE));
    look.SetPainter([row, box](const Blend& blend) {
        // Selection is mixed in last, so a fully ticked box is ACTION whether or not it is
        // pressed.
        box.Tint(Mix(Mix(WHITE, LINE, blend.pressed), ACTION, blend.selected));
        box.Outline(Mix(SOFT_INK, ACTION, blend.selected), 4);
        Dim(row, blend);
    });
    return row;
}

Element MakeOptionThumbnail(Element self) {
    self.Size(300, 300).Filled(CLEAR);
    const Element tile = self.Add("Mask").Fill(10).Filled(SAND, TILE_RADIUS);
    AddTexture(tile, "TextureImage", TILE_RADIUS);
    // The -10 matches the inset of the mask, so the ring follows the edge of the 280 wide tile and
    // not that of the 300 wide element.
    const Element ring = AddRing(self, TILE_RADIUS, -10);
    auto& look = AddChoice<ToggleSelectOnly>(self, TILE_PRESSED_SCALE);
    look.SetTick(AddTickBadge(self, "Tick").At(TOP_RIGHT, {22, 22}));
    look.SetPainter([=](const Blend& blend) {
        tile.Tint(Mix(SAND, BLUSH, blend.selected));
        ring.Outline(ACTION.Faded(blend.selected), 6);
        Dim(self, blend);
    });
    return self;
}

Element MakeSwatch(Element self) {
    // The ring comes before the colour disc, so that the disc covers its middle and only the outer
    // 14 show as a halo.
    const Element ring = self.Add("Ring").Fill(-14).Filled(CLEAR, PILL);
    // The tick would be half lost where it crosses from one colour to another.
    const Element backing = MakeColorDisc(self).Add("Backing").At(CENTRE, {}, Vec2(60)).Filled(CLEAR, PILL);
    const Element tick = AddIcon(self, "Tick", "Check", 52);
    auto& look = AddChoice<ToggleSwapTint>(self, 0.92f);
    look.SetTick(tick);
    look.SetPainter([=](const Blend& blend) {
        ring.Tint(WHITE.Faded(blend.selected)).Outline(ACTION.Faded(blend.selected), 6);
        for (const char* path : {"Image", "Color2/Image2", "Color3/Image2"}) {
            // Each active part overwrites the result of the one before, so the last one decides:
            // with `Image` and `Color2/Image2` active, the backing and tick follow the second
            // colour. The colours are read at each paint, not captured when the swatch is built.
            if (!self[path].GetNode().IsActive()) continue;
            const Color color = self[path].Get<Graphic>().GetColor();
            backing.Tint(color.Faded(blend.selected));
            tick.Tint(TickColorOn(color));
        }
    });
    return self;
}

Element MakeMusicRow(Element self) {
    self.Height(70).Filled(WHITE, CELL_RADIUS).Row(22, {24, 0, 28, 0}, LEFT);
    const Element note = AddIcon(self, "Icon", "Note", 40);
    const Element name = AddLabel(self, "Name", "").Grow();
    const Element tags = AddLabel(self, "Tags", "", BODY.Sized(34), TextAlign::Right);
    auto& look = AddChoice<ToggleSelectOnly>(self);
    // The tick has the size of the note and the same 24 from the left, so it takes the note's
    // place while that fades out. Floating keeps the name from shifting.
    look.SetTick(AddIcon(self, "Tick", "Check", 40, WHITE).Floating().At(LEFT, {24, 0}));
    look.SetPainter([=](const Blend& blend) {
        self.Tint(blend.Of({WHITE, SAND, ACTION, MIST}));
        note.Tint(LAVENDER.Faded(1 - blend.selected));
        name.Tint(Mix(INK, WHITE, blend.selected));
        tags.Tint(Mix(SOFT_INK, WHITE, blend.selected));
    });
    return self;
}

Element MakeGridCell(Element self, std::string_view stillPath, std::string captionName, std::string tickName) {
    const Element caption = AddCaptionedStill(self, stillPath, std::move(captionName), CELL_RADIUS, CAPTION.Sized(34));
    const Element ring = AddRing(self.Shadow(CELL_SHADOW), CELL_RADIUS + 3, 3);
    // The badge isn't handed to the look as its tick, so selecting the cell doesn't reveal it. It
    // stays hidden until other code finds it by `tickName` and shows it.
    AddTickBadge(self, std::move(tickName), TEAL).At(BOTTOM_RIGHT, {10, 44}).Hidden();
    AddLook(self, TILE_PRESSED_SCALE).SetPainter([=](const Blend& blend) {
        self.Tint(Mix(WHITE, ACTION, blend.selected));
        caption.Tint(Mix(INK, WHITE, blend.selected));
        ring.Outline(ACTION.Faded(blend.selected), 6);
    });
    return self;
}

Element MakeReelThumbnail(Element self, std::string_view stillPath, std::string captionName) {
    AddCaptionedStill(self, stillPath, std::move(captionName), REEL_RADIUS, BADGE);
    const Element ring = AddRing(self, REEL_RADIUS + 3, 3);
    // The grip is 46 square, but its touch area is 46 + 2 * 21 = 88 wide and 46 + 2 * 14 = 74
    // high.
    const Element grip = self.Add("MoveButton").At(TOP_RIGHT, {8, 8}, {46, 46}).Filled(WHITE, 14).Solid({21, 14});
    AddIcon(grip, "Icon", "Grip", 30);
    AddLook(self, TILE_PRESSED_SCALE).SetPainter([=](const Blend& blend) {
        self.Tint(Mix(WHITE, SUN, blend.selected));
        // The shadow follows `lifted` alone, so a thumbnail that is merely selected casts none.
        self.Shadow({DIALOG_SHADOW.drop, DIALOG_SHADOW.blur, DIALOG_SHADOW.color.Faded(blend.lifted)});
        ring.Outline(SUN.Faded(blend.selected), 5);
    });
    self.Get<Graphic>().SetBlocksPointer(false);
    return self;
}

}  // namespace harvelle::ui
