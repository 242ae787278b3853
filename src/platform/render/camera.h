#pragma once

#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace harvelle {

/// Draws the renderers under its scope object into its target, in every frame in which it runs and has both.
/// It looks at its own object's world position; its size is in world units, whatever its parents' scale.
class Camera final : public Behaviour {
public:
    explicit Camera(Node& node, float orthographicSize = 5)
        : Behaviour(node, Phase::Camera), mOrthographicSize(orthographicSize) {}

    /// Half the height of the view.
    void SetOrthographicSize(float size) { mOrthographicSize = size; }
    void SetScope(Node& scope) { mScope = scope; }
    void SetBackground(Color color) { mBackground = color; }
    const std::shared_ptr<RenderTexture>& Target() const { return mTarget; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { mTarget = std::move(target); }

    /// From the world into a picture of `size` pixels.
    Affine WorldToPixels(Vec2i size) const;
    /// Draws now, without waiting for the frame.
    void Render();

private:
    void Update() override { Render(); }

    float mOrthographicSize;
    Ref<Node> mScope;
    Color mBackground;
    std::shared_ptr<RenderTexture> mTarget;
};

}  // namespace harvelle
