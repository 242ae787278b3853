/*
 * Builds panels, backdrops, decorations and scroll areas by adding child objects and chaining
 * fills, layouts and shadows on them. Functions named Make dress the object they are given, those
 * named Add create a child of it first. Proportions that depend on the final size are worked out
 * in BySize callbacks or on drawing.
 */
#include "foundation/ui/surfaces.h"

#include <array>

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace harvelle::ui {

using namespace theme;

namespace {

struct StageColors {
    Color ground, disc;
};

// SetStageTurn picks by index, and AddHalo borrows the disc colour of the first entry.
constexpr std::array<StageColors, 4> STAGES{{
    {BLUSH, Color::Hex(0xFFD0D0)},
    {LILAC, Color::Hex(0xDDD5FF)},
    {MINT, Color::Hex(0xC2E8DF)},
    {CREAM, Color::Hex(0xFFE4A8)},
}};

/// The holes along the two long edges of a film strip.
class FilmHoles final : public UiElement {
public:
    using UiElement::UiElement;

    void Draw(const UiCanvasState& state) override {
        constexpr float PITCH = 45, FROM_EDGE = 15;
        const Vec2 size = state.rect.Size();
        const int along = size.x > size.y ? 0 : 1, across = 1 - along;
        // Holes are laid out from the centre, so what is left over is split between the ends: a
        // length of 200 gives 4 holes, at -67.5, -22.5, 22.5 and 67.5 from the middle. Below 45
        // there are none. A square counts as upright.
        const auto count = static_cast<int>(size[along] / PITCH);
        ShapePainter painter(state.list, state.toPixels);
        for (int i = 0; i < count; ++i) {
            for (const float side : {-1.f, 1.f}) {
                Vec2 centre = state.rect.Centre();
                centre[along] += static_cast<float>(2 * i + 1 - count) * PITCH / 2;
                centre[across] += side * (size[across] / 2 - FROM_EDGE);
                painter.Fill(Rect::Around(centre, along == 0 ? Vec2(24, 14) : Vec2(14, 24)), 4,
                             DUSK.Faded(state.opacity));
            }
        }
    }
};

}  // namespace

Element AddWordMark(Element parent, float size) {
    return AddLabel(parent, "WordMark", "Harvelle", WORD_MARK.Sized(size), TextAlign::Centre)
        .Size(size * 3.4f, size * 1.4f);
}

Element AddIconDisc(Element parent, std::string name, std::string_view icon, float size, Color fill, Color color) {
    const Element disc = parent.Add(std::move(name)).Size(size, size).Filled(fill, PILL);
    AddIcon(disc, "Icon", icon, size * 0.58f, color);
    return disc;
}

Element AddDisc(Element parent, Vec2 anchor, Vec2 offset, float diameter, Color color) {
    // Both anchors on one point keep the diameter fixed whatever the parent's size.
    const Element disc = parent.Add("Disc").Floating().Span(anchor, anchor).Size(diameter, diameter);
    disc.Get<RectTransform>().SetAnchoredPosition(offset);
    return disc.Filled(color, diameter / 2);
}

Element AddSprinkles(Element parent, Color pale) {
    struct Sprinkle {
        const char* icon;
        Vec2 anchor;
        float size, degrees;
        Color color;
    };
    const Element group = parent.Add("Sprinkles").Floating();
    for (const auto& [icon, anchor, size, degrees, color] : {
             Sprinkle{"Sparkle", {0.11f, 0.84f}, 46, 0, SUN},
             Sprinkle{"Heart", {0.88f, 0.8f}, 46, -14, CORAL},
             Sprinkle{"Sparkle", {0.78f, 0.93f}, 26, 0, pale},
             Sprinkle{"Heart", {0.12f, 0.12f}, 32, 14, LAVENDER},
             Sprinkle{"Sparkle", {0.05f, 0.3f}, 28, 0, pale},
             Sprinkle{"Sparkle", {0.87f, 0.14f}, 38, 0, SUN},
         }) {
        AddIcon(group, icon, icon, size, color).Span(anchor, anchor).Size(size, size).GetNode().SetRotation(degrees);
    }
    return group;
}

Element AddTickBadge(Element parent, std::string name, Color fill, float size) {
    const Element badge = parent.Add(std::move(name)).Size(size, size).Filled(WHITE, PILL);
    // The inset of 4 leaves the white rim: a badge of 56 has a disc of 48.
    AddIcon(badge.Add("Disc").Fill(4).Filled(fill, PILL), "Icon", "Check", size * 0.6f, WHITE);
    return badge;
}

Element AddSpacer(Element parent) {
    return parent.Add("Spacer").Grow();
}

Element MakePage(Element self) {
    // The clip sits on a child, so what is later added to the page itself is not cut by it. The
    // disc's centre lies 60 left of the corner and 30 above it, so with a radius of 250 it shows
    // 310 wide and 220 high.
    AddDisc(self.Filled(PAPER).Solid().Add("Decoration").Floating().Clip(), TOP_RIGHT, {-60, 30}, 500,
            BLUSH.Faded(0.6f));
    return self;
}

Element MakeCard(Element self, Color fill) {
    return self.Filled(fill, CARD_RADIUS).Shadow(CARD_SHADOW).Solid();
}

Element MakeBar(Element self) {
    return self.Filled(WHITE).Shadow(BAR_SHADOW).Solid();
}

Element MakeSheet(Element self, Edge from, Color fill) {
    // By `Edge`.
    constexpr std::array<Vec2, 4> AWAY{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
    // Points from the screen's edge inwards. The table must keep the order of Edge; at() throws on
    // a value outside it.
    const Vec2 away = AWAY.at(static_cast<size_t>(from));
    // A corner is rounded if it lies on the inward side: for Edge::Bottom those are the two upper
    // ones.
    const auto radius = [away](Vec2 corner) { return glm::dot(corner - CENTRE, away) > 0 ? SHEET_RADIUS : 0; };
    auto& image = self.Filled(fill).Solid().Get<Image>();
    image.SetCorners({radius(TOP_LEFT), radius(TOP_RIGHT), radius(BOTTOM_RIGHT), radius(BOTTOM_LEFT)});
    image.SetShadow({away * SHEET_SHADOW.drop, SHEET_SHADOW.blur, SHEET_SHADOW.color});
    return self;
}

Element MakeStage(Element self, int turn, bool hearts) {
    self.Filled(BLUSH, PICTURE_RADIUS).Clip(PICTURE_RADIUS);
    const Element disc = self.Add("Disc").Floating().Filled(BLUSH, PILL);
    // The disc follows the object's size: at 300 by 400 it is 384 across and starts 80 below the
    // top, so the stage's clip cuts its lower part.
    self.BySize([disc](Element, Vec2 size) {
        disc.At(TOP, {0, size.y * 0.2f}, Vec2(std::max(size.x, size.y) * 0.96f));
    });
    if (hearts) AddPicture(self, "StageHearts").Floating().At(TOP, {0, 26});
    // Comes last because it looks up "Disc".
    SetStageTurn(self, turn);
    return self;
}

void SetStageTurn(Element stage, int turn) {
    // Turns wrap round: 5 gives index 1. The cast makes -1 the largest size_t, which gives index
    // 3, the last entry; negative turns wrap evenly like this while the number of entries is a
    // power of two.
    const StageColors& colors = STAGES[static_cast<size_t>(turn) % STAGES.size()];
    stage.Tint(colors.ground)["Disc"].Tint(colors.disc);
}

Element AddHalo(Element parent) {
    const Element halo = parent.Add("Halo").Floating();
    const Element outer = halo.Add("Outer").FitAspect(1).Filled(STAGES[0].disc, PILL);
    outer.Add("Inner").Span(Vec2(0.1f), Vec2(0.9f)).Filled(Color::Hex(0xFFEFEA), PILL);
    return halo;
}

Element AddEmptySlot(Element parent, std::string name) {
    const Element slot = parent.Add(std::move(name)).Filled(Mix(WHITE, LILAC, 0.5f), TILE_RADIUS);
    const Element figure = AddPicture(slot, "Silhouette");
    // The smaller factor keeps the figure within both limits: one of 100 by 200 in a slot of 200
    // by 200 gets min(1.4, 0.8), so 80 by 160.
    slot.BySize([figure, shape = figure.Get<RectTransform>().Size()](Element, Vec2 size) {
        figure.At(BOTTOM, {}, shape * std::min(0.7f * size.x / shape.x, 0.8f * size.y / shape.y));
    });
    slot.Add("Frame").Filled(CLEAR, TILE_RADIUS).Outline(LAVENDER, 4, 14);
    return slot;
}

Element MakeFilmStrip(Element self) {
    return self.Filled(INK).Solid().With<FilmHoles>();
}

Element AddReelPlaceholder(Element parent, std::string name) {
    return parent.Add(std::move(name)).Filled(NIGHT, REEL_RADIUS);
}

Element AddEmptyState(Element parent, std::string name, std::string_view picture, std::string headline,
                      std::string line) {
    const Element state = parent.Add(std::move(name)).Column(16, PAGE_MARGIN, CENTRE);
    AddPicture(state, picture);
    AddParagraph(state, "Headline", std::move(headline), DIALOG_TITLE);
    AddParagraph(state, "Line", std::move(line));
    state.Add("Gap").Height(12);
    return state;
}

Element AddPlayer(Element parent, std::string_view path) {
    return AddStill(parent, path, INPUT_RADIUS).KeepAspect(16.f / 9);
}

// The returned content is two levels down, so a caller reaches the viewport through Parent(). The
// pivot at the upper left keeps the start in place when the content grows.
Element MakeScroll(Element self, Scroll direction, std::string contentName) {
    const bool vertical = direction == Scroll::Vertical;
    const Element content = self.Solid().Add("Viewport").Clip().Add(std::move(contentName));
    (vertical ? content.Top(0) : content.Left(0)).Pivot(TOP_LEFT);
    self.With<ScrollView>(RectOf(content), vertical ? ScrollView::Axis::Vertical : ScrollView::Axis::Horizontal);
    return content;
}

}  // namespace harvelle::ui
