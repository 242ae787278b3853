#pragma once

#include <optional>

#include "platform/render/color.h"
#include "platform/ui/rect_transform.h"

namespace harvelle {

class DrawList;

/// Where and how an object of the interface is drawn.
struct UiCanvasState {
    DrawList& list;
    Affine toPixels;
    Rect rect;
    float opacity;
    float canvasScale;  ///< pixels per canvas unit
};

/// A component that takes part in laying out, drawing or hit testing its object's rectangle, while it is enabled.
class UiElement : public Component {
public:
    explicit UiElement(Node& node) : Component(node), mRect(RectOf(node)) { mRect.mElements.push_back(this); }

    RectTransform& GetRect() const { return mRect; }

    /// The size that it would like its object to have. Of several elements, the last one with an answer decides.
    virtual std::optional<float> PreferredWidth() const { return std::nullopt; }
    virtual std::optional<float> PreferredHeight(float /*width*/) const { return std::nullopt; }
    /// Sizes its own object; then `Arrange` places the children.
    virtual void Fit() {}
    virtual void Arrange() {}

    /// Before the object's children are drawn.
    virtual void Draw(const UiCanvasState&) {}
    /// Whether a pointer at a local point hits the object.
    virtual bool IsHit(const Rect& /*rect*/, Vec2 /*point*/) const { return false; }
    /// The corner radius with which it confines the children to the rectangle, if it does.
    virtual std::optional<float> ClipRadius() const { return std::nullopt; }

private:
    RectTransform& mRect;
};

/// An element that shows something. It stops the pointer, transparent or not, unless it is told to let it through.
class Graphic : public UiElement {
public:
    explicit Graphic(Node& node, Color color = Color::White()) : UiElement(node), mColor(color) {}

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    /// What a widget's state multiplies the colour by.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }

    void SetBlocksPointer(bool blocks) { mBlocksPointer = blocks; }
    /// Lets a small control answer this far beyond its rectangle.
    void SetHitMargin(Vec2 margin) { mHitMargin = margin; }

    bool IsHit(const Rect& rect, Vec2 point) const override {
        return mBlocksPointer && Rect{rect.min - mHitMargin, rect.max + mHitMargin}.Contains(point);
    }

protected:
    Color ShownColor() const { return mColor * mTint; }

private:
    Color mColor;
    Color mTint = Color::White();
    bool mBlocksPointer = true;
    Vec2 mHitMargin{0};
};

/// Shows the object's children, and lets them be hit, only inside its rectangle. Round corners cost more to draw.
class Clipper final : public UiElement {
public:
    explicit Clipper(Node& node, float radius = 0) : UiElement(node), mRadius(radius) {}

    std::optional<float> ClipRadius() const override { return mRadius; }

private:
    float mRadius;
};

}  // namespace harvelle
