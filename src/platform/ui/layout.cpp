/*
 * Sizes and places interface objects from the top of a tree down. At each object the enabled
 * elements first fit its own rectangle and then arrange its children, after which the children go
 * through the same steps with the sizes they were given. Groups and fitters learn what an object
 * wants through PreferredWidthOf and PreferredHeightOf, which may ask nested groups in turn. Width
 * is settled before height throughout, because a height is asked for at a given width.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace harvelle {
namespace {

// As the height of a room it makes Measure skip growing and shrinking, so a column reports the
// heights its children prefer.
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

LayoutElement::Settings WishesOf(const RectTransform& rect) {
    for (const UiElement* element : rect.Elements()) {
        if (typeid(*element) == typeid(LayoutElement) && element->IsEnabled())
            return static_cast<const LayoutElement*>(element)->settings;
    }
    return {};
}

// Asks from the last added element back, so a later one overrides an earlier one. Disabled
// elements and those without an answer are passed over.
std::optional<float> LastAnswer(const RectTransform& rect, const auto& ask) {
    for (auto element = rect.Elements().rbegin(); element != rect.Elements().rend(); ++element) {
        if (const auto answer = (*element)->IsEnabled() ? ask(**element) : std::nullopt) return answer;
    }
    return std::nullopt;
}

// Tests the child's own active flag, not its ancestors', so that a group can be measured while it
// is itself inactive.
std::vector<RectTransform*> MembersOf(const Node& group) {
    std::vector<RectTransform*> members;
    for (const Node* child : group.Children()) {
        RectTransform* rect = RectTransform::Of(*child);
        if (rect && child->IsActiveSelf() && !WishesOf(*rect).ignore) members.push_back(rect);
    }
    return members;
}

/// `corner` is measured from the parent's top left, y downwards.
void Put(RectTransform& rect, Vec2 corner, Vec2 size) {
    // The parent's y points up, so y is negated: corner (10, 20) with size (100, 30) gives offsets
    // (10, -50) and (110, -20) from the top left.
    rect.Span({0, 1}, {0, 1}, {corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y});
    // Span derives the size by subtracting offsets, which can round; this stores the exact one.
    rect.SetSizeDelta(size);
}

}  // namespace

// A child without a rectangle ends the descent, so nothing below it is laid out.
void RebuildLayout(Node& node) {
    const RectTransform* rect = RectTransform::Of(node);
    if (!rect) return;
    // All elements fit before any arranges, since Arrange divides up the size that Fit sets.
    for (const auto step : {&UiElement::Fit, &UiElement::Arrange}) {
        for (UiElement* element : rect->Elements()) {
            if (element->IsEnabled()) (element->*step)();
        }
    }
    for (Node* child : node.Children()) {
        if (child->IsActiveSelf()) RebuildLayout(*child);
    }
}

float PreferredWidthOf(const RectTransform& rect) {
    auto width = WishesOf(rect).width;
    if (!width) width = LastAnswer(rect, [](const UiElement& element) { return element.PreferredWidth(); });
    // The size delta is the whole size only while the anchors coincide, as Put leaves them.
    return width ? *width : rect.SizeDelta().x;
}

float PreferredHeightOf(const RectTransform& rect, float width) {
    auto height = WishesOf(rect).height;
    if (!height)
        height = LastAnswer(rect, [width](const UiElement& element) { return element.PreferredHeight(width); });
    return height ? *height : rect.SizeDelta().y;
}

std::vector<StackLayout::Slot> StackLayout::Measure(Vec2 room) const {
    const int main = settings.axis == Axis::Horizontal ? 0 : 1;
    std::vector<Slot> slots;
    for (RectTransform* rect : MembersOf(GetNode())) slots.push_back({rect, WishesOf(*rect), {0, 0}});

    // Widths come first, since heights depend on them.
    for (const int side : {0, 1}) {
        const bool bounded = std::isfinite(room[side]);
        float growth = 0, shrinkable = 0;
        for (auto& [rect, wishes, size] : slots) {
            const bool given = side == 0 ? wishes.width.has_value() : wishes.height.has_value();
            // Across the axis a child fills the room unless an alignment is set. Along a bounded
            // axis a growing child with no given size stays at 0 here and lives off the spare
            // room. The rest get their preferred size, cut to the room across the axis.
            if (bounded && side != main && !settings.across) {
                size[side] = room[side];
            } else if (!(bounded && side == main && wishes.grow > 0 && !given)) {
                size[side] = side == 0 ? PreferredWidthOf(*rect) : PreferredHeightOf(*rect, size.x);
                if (side != main) size[side] = std::min(size[side], room[side]);
            }
            growth += wishes.grow;
            shrinkable += wishes.shrink ? size[side] : 0;
        }
        if (side != main || !bounded) continue;
        // With 300 of room, spacing 10, one child of 100 and one growing, 190 is spare and goes to
        // the growing one. With 200 of room, a shrinking child of 150 and a fixed one of 100, 50
        // is short and the first is scaled by 2/3 to 100.
        const float spare = room[side] - Extent(slots)[side];
        for (auto& [rect, wishes, size] : slots) {
            if (spare > 0 && wishes.grow > 0) size[side] += spare * wishes.grow / growth;
            if (spare < 0 && wishes.shrink && shrinkable > 0) size[side] *= std::max(1 + spare / shrinkable, 0.f);
        }
    }
    return slots;
}

Vec2 StackLayout::Extent(const std::vector<Slot>& slots) const {
    const int main = settings.axis == Axis::Horizontal ? 0 : 1;
    Vec2 extent(0);
    for (const Slot& slot : slots) {
        extent[main] += slot.size[main] + (&slot == slots.data() ? 0 : settings.spacing);
        extent[1 - main] = std::max(extent[1 - main], slot.size[1 - main]);
    }
    return extent;
}

std::optional<float> StackLayout::PreferredWidth() const {
    std::vector<Slot> slots;
    for (RectTransform* rect : MembersOf(GetNode())) slots.push_back({rect, {}, {PreferredWidthOf(*rect), 0}});
    return Extent(slots).x + settings.padding.Total().x;
}

std::optional<float> StackLayout::PreferredHeight(float width) const {
    return Extent(Measure({width - settings.padding.Total().x, UNBOUNDED})).y + settings.padding.Total().y;
}

void StackLayout::Arrange() {
    const int main = settings.axis == Axis::Horizontal ? 0 : 1, cross = 1 - main;
    const Vec2 room = GetRect().Size() - settings.padding.Total();
    const std::vector<Slot> slots = Measure(room);
    Vec2 corner = settings.padding.before;
    // Children that overflow start at the padding instead of before it, whatever the alignment.
    corner[main] += std::max(room[main] - Extent(slots)[main], 0.f) * settings.along;
    for (const Slot& slot : slots) {
        corner[cross] = settings.padding.before[cross] + (room[cross] - slot.size[cross]) * settings.across.value_or(0);
        Put(*slot.rect, corner, slot.size);
        corner[main] += slot.size[main] + settings.spacing;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (settings.columns > 0) return settings.columns;
    // A row has one gap fewer than cells, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a
    // column that just fits.
    const float fitting =
        (width - settings.padding.Total().x + settings.spacing.x) / (settings.cell.x + settings.spacing.x);
    return static_cast<int>(std::clamp(fitting + 0.001f, 1.f, 1000.f));
}

std::optional<float> GridLayout::PreferredHeight(float width) const {
    const float rows =
        std::ceil(static_cast<float>(MembersOf(GetNode()).size()) / static_cast<float>(ColumnsIn(width)));
    // Seven members in three columns make three rows and two gaps; an empty grid is just its
    // padding.
    return rows * settings.cell.y + std::max(rows - 1, 0.f) * settings.spacing.y + settings.padding.Total().y;
}

void GridLayout::Arrange() {
    const float width = GetRect().Size().x;
    const int columns = ColumnsIn(width);
    // At 350 wide, three cells of 100 with gaps of 10 leave 30: stretched cells become 110 wide,
    // otherwise the grid starts 15 further in.
    const float spare = width - settings.padding.Total().x + settings.spacing.x -
                        static_cast<float>(columns) * (settings.cell.x + settings.spacing.x);
    const Vec2 cell = settings.cell + Vec2(settings.stretch ? spare / static_cast<float>(columns) : 0, 0);
    const Vec2 first = settings.padding.before + Vec2(settings.stretch ? 0 : spare / 2, 0);
    for (int i = 0; RectTransform * member : MembersOf(GetNode())) {
        Put(*member, first + Vec2(i % columns, i / columns) * (cell + settings.spacing), cell);
        ++i;
    }
}

void ContentFitter::Fit() {
    Vec2 size = GetRect().Size();
    // The width is capped first, so that the height is asked for at the width the object really
    // gets.
    if (mSides != Sides::Height) size.x = std::min(PreferredWidthOf(GetRect()), limit.x);
    if (mSides != Sides::Width) size.y = std::min(PreferredHeightOf(GetRect(), size.x), limit.y);
    GetRect().SetSize(size);
}

std::optional<float> AspectFitter::PreferredHeight(float width) const {
    return mMode == Mode::HeightFromWidth ? std::optional(width / mRatio) : std::nullopt;
}

// The parent modes need a parent. At ratio 2 in a parent of 300 by 100, fitting keeps the height
// and gives 200 by 100, while covering keeps the width and gives 300 by 150.
void AspectFitter::Fit() {
    const bool byParent = mMode == Mode::FitInParent || mMode == Mode::CoverParent;
    const Vec2 room = (byParent ? RectOf(*GetNode().Parent()) : GetRect()).Size();
    const bool wide = room.x > room.y * mRatio;
    const bool keepsHeight = byParent ? wide == (mMode == Mode::FitInParent) : mMode == Mode::WidthFromHeight;
    GetRect().SetSize(keepsHeight ? Vec2(room.y * mRatio, room.y) : Vec2(room.x, room.x / mRatio));
}

}  // namespace harvelle
