/*
 * Gathers the running renderers under a scope node and has them fill one draw list, which is then
 * drawn into the target. Transforms and opacities are multiplied on the way down the tree, so a
 * renderer gets complete ones to draw with.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

struct Sighting {
    Renderer* renderer;
    Affine toPixels;
    float opacity;
};

void Collect(const Node& node, const Affine& toPixels, float opacity, std::vector<Sighting>& sightings) {
    if (!node.IsActive() || opacity <= 0) return;
    for (const auto& component : node.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer && renderer->IsRunning()) sightings.push_back({renderer, toPixels, opacity});
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) Collect(*child, toPixels * child->LocalMatrix(), opacity * child->Opacity(), sightings);
    }
}

}  // namespace

Affine Camera::WorldToPixels(Vec2i size) const {
    // A target 1080 pixels high and a size of 5 give 108 pixels per unit; y is negated because
    // world y points up and pixel rows run down.
    const float pixelsPerUnit = static_cast<float>(size.y) / (2 * mOrthographicSize);
    return Affine::From(Vec2(size) / 2.f, 0, {pixelsPerUnit, -pixelsPerUnit}) *
           Affine{.origin = -GetNode().WorldMatrix().origin};
}

void Camera::Render() {
    if (!mTarget || !mScope || !(mOrthographicSize > 0)) return;
    std::vector<Sighting> sightings;
    Collect(*mScope, WorldToPixels(mTarget->Size()) * mScope->WorldMatrix(), mScope->Opacity(), sightings);
    // Stable, so renderers of equal depth stay in tree order, parents before their children.
    std::ranges::stable_sort(sightings, {}, [](const Sighting& sighting) { return sighting.renderer->Depth(); });

    DrawList list;
    list.Reset(mTarget->Size(), mBackground);
    for (const auto& [renderer, toPixels, opacity] : sightings) renderer->Draw(list, toPixels, opacity);
    Services::Get<Graphics>().Draw(list, *mTarget);
}

}  // namespace harvelle
