#pragma once

#include <memory>

#include "platform/render/picture.h"
#include "platform/ui/shapes.h"
#include "platform/ui/ui_element.h"

namespace harvelle {

/// A rounded rectangle in the graphic's colour, with an outline and a shadow if it is given them.
class Image final : public Graphic {
public:
    struct Outline {
        float width = 0;
        Color color;
        float dash = 0;  ///< the length of a dash; 0 for a whole line
    };
    struct Shadow {
        Vec2 offset{0};
        float blur = 0;
        Color color;
    };

    explicit Image(Node& node, Color color = Color::White(), Corners corners = {})
        : Graphic(node, color), mCorners(corners) {}

    void SetCorners(Corners corners) { mCorners = corners; }
    void SetOutline(const Outline& outline) { mOutline = outline; }
    void SetShadow(const Shadow& shadow) { mShadow = shadow; }

    void Draw(const UiCanvasState& state) override;

private:
    Corners mCorners;
    Outline mOutline;
    Shadow mShadow;
};

/// Part of a disc or ring that fits the rectangle: a spinner, or one wedge of a swatch.
class ArcImage final : public Graphic {
public:
    /// Clockwise from 12 o'clock, in turns. Without a `width` it is a wedge.
    ArcImage(Node& node, Color color, float from, float to, float width = Corners::PILL)
        : Graphic(node, color), mFrom(from), mTo(to), mWidth(width) {}

    void Draw(const UiCanvasState& state) override;

private:
    float mFrom, mTo, mWidth;
};

/// A sprite, multiplied by the graphic's colour and as large as fits the rectangle.
class SpriteImage final : public Graphic {
public:
    /// `view` is the part of the sprite's space to fit, such as an icon's grid; by default its ink.
    explicit SpriteImage(Node& node, std::shared_ptr<const Sprite> sprite = nullptr, Color color = Color::White(),
                         Rect view = {})
        : Graphic(node, color), mSprite(std::move(sprite)), mView(view) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

    void Draw(const UiCanvasState& state) override;

private:
    std::shared_ptr<const Sprite> mSprite;
    Rect mView;
};

/// A texture with round corners. Without a texture it shows nothing.
class TextureImage final : public Graphic {
public:
    enum class Scaling {
        Stretch,
        Cover,  ///< keeps its proportions and is cropped around its middle
    };

    explicit TextureImage(Node& node, Corners corners = {}, Scaling scaling = Scaling::Stretch)
        : Graphic(node), mCorners(corners), mScaling(scaling) {}

    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }
    /// The part to show; (0, 0) is the texture's top left.
    void SetUvRect(const Rect& uv) { mUv = uv; }

    void Draw(const UiCanvasState& state) override;

private:
    std::shared_ptr<Texture> mTexture;
    Rect mUv{{0, 0}, {1, 1}};
    Corners mCorners;
    Scaling mScaling;
};

}  // namespace harvelle
