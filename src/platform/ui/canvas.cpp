/*
 * Keeps a root rectangle that matches the screen in canvas units, and walks the tree of rectangles
 * under it to draw them and to find what a pointer hits. Both walks place a child with MatrixIn
 * and RectIn, so a change to one must be made to the other. DrawTree takes children from first to
 * last and Hit from last to first, because what is drawn later lies on top. FitToScreen sets the
 * scale factor that both start from. While enabled, the canvas is registered in the shared Screen,
 * whose picture Update fills anew.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/system/services.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace harvelle {
namespace {

class LayoutPass final : public Behaviour {
public:
    explicit LayoutPass(Node& node) : Behaviour(node, Phase::Layout) {}

private:
    void Update() override { RebuildLayout(GetNode()); }
};

Affine MatrixIn(const RectTransform& rect, const Rect& parent) {
    return Affine::From(rect.PositionIn(parent), rect.GetNode().Rotation(), rect.GetNode().Scale());
}

void DrawTree(const RectTransform& rect, const UiCanvasState& state) {
    std::optional<float> clipRadius;
    for (UiElement* element : rect.Elements()) {
        if (!element->IsEnabled()) continue;
        element->Draw(state);
        // The first enabled element with a radius decides. The clip is pushed only after this
        // loop, so it cuts the children but not the object's own elements.
        if (!clipRadius) clipRadius = element->ClipRadius();
    }
    if (clipRadius) {
        const Rect pixels = state.toPixels.Bounds(state.rect);
        // Leaves before the clip is pushed, so no pop is owed.
        if (!state.list.IsVisible(pixels)) return;
        state.list.PushClip(pixels, *clipRadius * state.toPixels.MaxScale());
    }
    for (const Node* node : rect.GetNode().Children()) {
        const RectTransform* child = RectTransform::Of(*node);
        if (!child || !node->IsActive() || node->Opacity() <= 0) continue;
        DrawTree(*child, {state.list, state.toPixels * MatrixIn(*child, state.rect), child->RectIn(state.rect),
                          state.opacity * node->Opacity(), state.canvasScale});
    }
    if (clipRadius) state.list.PopClip();
}

Node* Hit(const RectTransform& rect, const Rect& area, Vec2 point) {
    bool hit = false, clipped = false;
    for (const UiElement* element : rect.Elements()) {
        if (!element->IsEnabled()) continue;
        hit |= element->IsHit(area, point);
        // Outside a clipping element the children are out of reach, but the object's own elements
        // may still be hit.
        clipped |= element->ClipRadius() && !area.Contains(point);
    }
    const auto children = rect.GetNode().Children();
    for (auto node = children.rbegin(); !clipped && node != children.rend(); ++node) {
        const RectTransform* child = RectTransform::Of(**node);
        if (!child || !(*node)->IsActive()) continue;
        const Affine matrix = MatrixIn(*child, area);
        // Something scaled to nothing has no inverse and covers no point.
        if (matrix.Determinant() == 0) continue;
        if (Node* found = Hit(*child, child->RectIn(area), matrix.Inverse() * point)) return found;
    }
    return hit ? &rect.GetNode() : nullptr;
}

}  // namespace

Canvas::Canvas(Node& node, Color background)
    : Behaviour(node, Phase::Interface),
      mScreen(Services::Get<Screen>()),
      mRect(RectOf(node)),
      mBackground(background) {
    node.Add<LayoutPass>();
    FitToScreen();
}

Canvas::~Canvas() {
    // Keeps the shared screen from pointing at a canvas that is gone.
    Canvas::OnDisable();
}

void Canvas::SetScaling(Vec2 referenceResolution, float matchWidthOrHeight) {
    mReference = referenceResolution;
    mMatch = matchWidthOrHeight;
    FitToScreen();
}

void Canvas::FitToScreen() {
    const Vec2 ratio = PixelSize() / mReference;
    // On 1080 x 2400 pixels with the default reference the ratios are 1 and 1.25. A match of 0
    // gives a factor of 1 and a canvas of 1080 x 2400; a match of 1 gives 1.25 and 864 x 1920.
    mScaleFactor = std::pow(ratio.x, 1 - mMatch) * std::pow(ratio.y, mMatch);
    const Vec2 size = PixelSize() / mScaleFactor;
    mRect.Pin(Vec2(0.5f), {0, 0}, size);
    GetNode().SetScale(Vec2(WORLD_HEIGHT / size.y));
}

Vec2 Canvas::PixelSize() const {
    return mScreen.size;
}

Rect Canvas::SafeArea() const {
    return mScreen.safeArea;
}

Affine Canvas::WorldToScreen() const {
    return Affine::From(PixelSize() / 2.f, 0, Vec2(PixelSize().y / WORLD_HEIGHT));
}

Node* Canvas::HitTest(Vec2 screenPoint) const {
    // Undoes the centring and scaling of Update, but without its flip, as screen points already
    // count upwards.
    return Hit(mRect, mRect.LocalRect(), (screenPoint - PixelSize() / 2.f) / mScaleFactor);
}

void Canvas::OnEnable() {
    mScreen.canvas = this;
}

void Canvas::OnDisable() {
    // Another canvas may have registered since, and must stay.
    if (mScreen.canvas == this) mScreen.canvas = nullptr;
}

void Canvas::Update() {
    mScreen.picture.Reset(mScreen.size, mBackground);
    // The origin goes to the middle of the picture, and the negative scale turns the canvas's
    // upward y into the picture's downward one.
    const Affine toPixels = Affine::From(PixelSize() / 2.f, 0, {mScaleFactor, -mScaleFactor});
    DrawTree(mRect, {mScreen.picture, toPixels, mRect.LocalRect(), 1, mScaleFactor});
}

}  // namespace harvelle
