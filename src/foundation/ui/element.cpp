#include "foundation/ui/element.h"

#include <utility>

#include "platform/system/services.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"
#include "platform/ui/toggle.h"

namespace harvelle::ui {
namespace {

class OrientationWatch final : public Behaviour {
public:
    OrientationWatch(Node& node, std::function<void(Element, bool)> arrange)
        : Behaviour(node, Phase::Pose), mArrange(std::move(arrange)), mScreen(Services::Get<Screen>()) {
        Follow();
    }

private:
    void Update() override { Follow(); }
    void Follow() {
        const bool landscape = mScreen.size.x > mScreen.size.y;
        if (std::exchange(mLandscape, landscape) != landscape) mArrange(GetNode(), landscape);
    }

    std::function<void(Element, bool)> mArrange;
    const Screen& mScreen;
    std::optional<bool> mLandscape;
};

class SizeWatch final : public UiElement {
public:
    SizeWatch(Node& node, std::function<void(Element, Vec2)> arrange) : UiElement(node), mArrange(std::move(arrange)) {}

    void Fit() override {
        const Vec2 size = GetRect().Size();
        if (std::exchange(mSize, size) != size) mArrange(GetNode(), size);
    }

private:
    std::function<void(Element, Vec2)> mArrange;
    std::optional<Vec2> mSize;
};

template <class T, class... Args>
T& Ensure(Node& node, Args&&... args) {
    T* existing = node.Get<T>();
    return existing ? *existing : node.Add<T>(std::forward<Args>(args)...);
}

LayoutElement::Settings& WishesOf(Node& node) {
    return Ensure<LayoutElement>(node, LayoutElement::Settings{}).settings;
}

StackLayout::Settings& StackOf(Node& node) {
    return Ensure<StackLayout>(node, StackLayout::Settings{}).settings;
}

Image& ImageOf(Node& node) {
    if (Image* existing = node.Get<Image>()) return *existing;
    auto& image = node.Add<Image>(theme::CLEAR);
    image.SetBlocksPointer(false);
    return image;
}

Graphic& TopGraphicOf(Node& node) {
    const auto& elements = RectOf(node).Elements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (auto* graphic = dynamic_cast<Graphic*>(*element)) return *graphic;
    }
    return ImageOf(node);
}

Padding ToPadding(Insets insets) {
    return {insets.left, insets.top, insets.right, insets.bottom};
}

/// What takes its size from its content grows away from its anchor. All else keeps its central pivot, so that a
/// pressed control shrinks towards its middle.
Element GrowingFromAnchor(Element element) {
    if (!element.GetNode().Get<ContentFitter>()) return element;
    const RectTransform& rect = RectOf(element);
    return element.Pivot((rect.AnchorMin() + rect.AnchorMax()) / 2.f);
}

/// Keeps the side that is anchored, or else the middle.
void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 from = rect.AnchorMin(), to = rect.AnchorMax(), min = rect.OffsetMin(), max = rect.OffsetMax();
    const float anchor = (from[axis] + to[axis]) / 2;
    const float kept = anchor == 0 || anchor == 1 ? anchor : 0.5f;
    from[axis] = to[axis] = anchor;
    min[axis] = glm::mix(min[axis], max[axis], kept) - length * kept;
    max[axis] = min[axis] + length;
    rect.Span(from, to, min, max);
}

}  // namespace

Element::Element(Node& node) : mNode(&RectOf(node).GetNode()) {}

Element Element::Nest(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    Node* existing = mNode->Find(name);
    const Element child = existing ? Element(*existing) : Add(name);
    return slash == std::string_view::npos ? child : child.Nest(path.substr(slash + 1));
}

Element Element::Span(Vec2 from, Vec2 to, Insets margin) const {
    RectOf(*mNode).Span(from, to, {margin.left, margin.bottom}, {-margin.right, -margin.top});
    return GrowingFromAnchor(*this);
}

Element Element::Fill(Insets margin) const {
    return Span(BOTTOM_LEFT, TOP_RIGHT, margin);
}

Element Element::Top(float height, Insets margin) const {
    return Span(TOP_LEFT, TOP_RIGHT, {margin.left, margin.top, margin.right, -margin.top - height});
}

Element Element::Bottom(float height, Insets margin) const {
    return Span(BOTTOM_LEFT, BOTTOM_RIGHT, {margin.left, -margin.bottom - height, margin.right, margin.bottom});
}

Element Element::Left(float width, Insets margin) const {
    return Span(BOTTOM_LEFT, TOP_LEFT, {margin.left, margin.top, -margin.left - width, margin.bottom});
}

Element Element::Right(float width, Insets margin) const {
    return Span(BOTTOM_RIGHT, TOP_RIGHT, {-margin.right - width, margin.top, margin.right, margin.bottom});
}

Element Element::At(Vec2 anchor, Vec2 inset) const {
    return At(anchor, inset, RectOf(*mNode).Size());
}

Element Element::At(Vec2 anchor, Vec2 inset, Vec2 size) const {
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    const Vec2 min = inset * inwards - size * anchor;
    RectOf(*mNode).Span(anchor, anchor, min, min + size);
    return GrowingFromAnchor(*this);
}

Element Element::Pivot(Vec2 pivot) const {
    RectTransform& rect = RectOf(*mNode);
    const Vec2 min = rect.OffsetMin(), max = rect.OffsetMax();
    rect.SetPivot(pivot);
    rect.SetOffsets(min, max);
    return *this;
}

Element Element::FitAspect(float ratio) const {
    return With<AspectFitter>(ratio, AspectFitter::Mode::FitInParent);
}

Element Element::KeepAspect(float ratio) const {
    const RectTransform& rect = RectOf(*mNode);
    Pivot({rect.Pivot().x, (rect.AnchorMin().y + rect.AnchorMax().y) / 2});
    return With<AspectFitter>(ratio, AspectFitter::Mode::HeightFromWidth);
}

Element Element::Width(float width) const {
    WishesOf(*mNode).width = width;
    SetLength(RectOf(*mNode), 0, width);
    return *this;
}

Element Element::Height(float height) const {
    WishesOf(*mNode).height = height;
    SetLength(RectOf(*mNode), 1, height);
    return *this;
}

Element Element::Grow(float weight) const {
    WishesOf(*mNode).grow = weight;
    return *this;
}

Element Element::Shrink() const {
    WishesOf(*mNode).shrink = true;
    return *this;
}

Element Element::Floating() const {
    WishesOf(*mNode).ignore = true;
    return *this;
}

Element Element::Row(float gap, Insets padding, Vec2 align) const {
    StackOf(*mNode) = {StackLayout::Axis::Horizontal, gap, ToPadding(padding), align.x, 1 - align.y};
    return *this;
}

Element Element::Column(float gap, Insets padding, Vec2 align) const {
    StackOf(*mNode) = {StackLayout::Axis::Vertical, gap, ToPadding(padding), 1 - align.y, std::nullopt};
    return *this;
}

Element Element::StretchChildren(bool stretch) const {
    StackOf(*mNode).across = stretch ? std::nullopt : std::optional(0.5f);
    return *this;
}

Element Element::Grid(Vec2 cell, Vec2 gap, Insets padding) const {
    Ensure<GridLayout>(*mNode, GridLayout::Settings{}).settings = {
        .cell = cell, .spacing = gap, .padding = ToPadding(padding)};
    return *this;
}

Element Element::HugWidth(float most) const {
    return GrowingFromAnchor(With<ContentFitter>(ContentFitter::Sides::Width, Vec2(most)));
}

Element Element::HugHeight() const {
    return GrowingFromAnchor(With<ContentFitter>(ContentFitter::Sides::Height));
}

Element Element::Exclusive() const {
    Ensure<ToggleGroup>(*mNode);
    return *this;
}

Element Element::Filled(Color color, float radius) const {
    Image& image = ImageOf(*mNode);
    image.SetColor(color);
    image.SetCorners(radius);
    return *this;
}

Element Element::Outline(Color color, float width, float dash) const {
    ImageOf(*mNode).SetOutline({width, color, dash});
    return *this;
}

Element Element::Shadow(const theme::Shadow& shadow) const {
    ImageOf(*mNode).SetShadow({{0, -shadow.drop}, shadow.blur, shadow.color});
    return *this;
}

Element Element::Tint(Color color) const {
    TopGraphicOf(*mNode).SetColor(color);
    return *this;
}

Element Element::Text(std::string text) const {
    Get<Label>().SetText(std::move(text));
    return *this;
}

Element Element::Clip(float radius) const {
    Ensure<Clipper>(*mNode, radius);
    return *this;
}

Element Element::Solid(Vec2 reach) const {
    Graphic& graphic = TopGraphicOf(*mNode);
    graphic.SetBlocksPointer(true);
    graphic.SetHitMargin(reach);
    return *this;
}

Element Element::Shown(bool shown) const {
    mNode->SetActive(shown);
    return *this;
}

Element Element::ByOrientation(std::function<void(Element, bool)> arrange) const {
    return With<OrientationWatch>(std::move(arrange));
}

Element Element::BySize(std::function<void(Element, Vec2)> arrange) const {
    return With<SizeWatch>(std::move(arrange));
}

}  // namespace harvelle::ui
