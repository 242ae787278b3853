#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"
#include "platform/render/skin.h"

namespace harvelle {

/// A shape that sprite renderers are cut by while it runs. It is never drawn itself.
class SpriteMask final : public Component {
public:
    enum class Interaction { ShowInside, ShowOutside };

    using Component::Component;

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

private:
    std::shared_ptr<const Sprite> mSprite;
};

/// Draws a sprite around its object's origin, one unit of the drawing to one local unit.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Node& node, std::shared_ptr<const Sprite> sprite = nullptr)
        : Renderer(node), mSprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    const Material& GetMaterial() const { return mMaterial; }
    void SetMaterial(Material material) { mMaterial = std::move(material); }

    void SetMask(const SpriteMask& mask, SpriteMask::Interaction interaction);
    void ClearMask() { mMask = {}; }
    /// Bends whatever sprite it shows with the skin's bones.
    void SetSkin(Skin skin) { mSkin = std::make_unique<Skin>(std::move(skin)); }

    void Draw(DrawList& list, const Affine& toPixels, float opacity) override;

private:
    /// False when the mask leaves nothing to draw.
    bool ApplyMask(Paint& paint, const Affine& toPixels) const;

    std::shared_ptr<const Sprite> mSprite;
    Color mColor = Color::White();
    Material mMaterial;
    Ref<const SpriteMask> mMask;
    SpriteMask::Interaction mMaskInteraction = SpriteMask::Interaction::ShowOutside;
    std::unique_ptr<Skin> mSkin;
};

}  // namespace harvelle
