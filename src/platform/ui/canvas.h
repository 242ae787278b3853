#pragma once

#include "platform/render/color.h"
#include "platform/ui/rect_transform.h"

namespace harvelle {

struct Screen;

/// The root of the interface: a rectangle that covers the screen, lays out and draws everything under it that has a
/// rectangle, and finds what a pointer hits. It stands at the world's origin and is `WORLD_HEIGHT` high there, so
/// the main camera, with half that as its size, sees exactly the canvas.
class Canvas final : public Behaviour {
public:
    static constexpr float WORLD_HEIGHT = 10;

    Canvas(Node& node, Color background);
    ~Canvas() override;

    /// The canvas gets the reference's width with a `match` of 0, and its height with 1. Its rectangle follows
    /// at once. It starts with 1080 x 1920 and 0.
    void SetScaling(Vec2 referenceResolution, float matchWidthOrHeight);
    /// Follows the screen's size.
    void FitToScreen();
    /// Pixels per canvas unit.
    float ScaleFactor() const { return mScaleFactor; }
    Vec2 PixelSize() const;
    /// In pixels from the bottom left, as all screen points are.
    Rect SafeArea() const;
    Affine WorldToScreen() const;

    /// The topmost object that stops a pointer at a point of the screen.
    Node* HitTest(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Screen& mScreen;
    RectTransform& mRect;
    Color mBackground;
    Vec2 mReference{1080, 1920};
    float mMatch = 0;
    float mScaleFactor = 1;
};

}  // namespace harvelle
