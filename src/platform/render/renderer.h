#pragma once

#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace harvelle {

/// The sorting layers, back to front. Each value is the depth of its layer's order 0.
enum class SortingLayer { Default = 0, CharacterBottom = 1000, CharacterTop = 2000, Foreground = 3000, Overlay = 4000 };

/// An unknown name gives the default layer.
SortingLayer SortingLayerNamed(std::string_view name);

/// A component that cameras draw: in the order of depth, and of the tree where that is equal.
class Renderer : public Component {
public:
    using Component::Component;

    SortingLayer Layer() const { return mLayer; }
    void SetLayer(SortingLayer layer) { mLayer = layer; }
    int Order() const { return mOrder; }
    /// An order may reach past the next layer: that is how an arm goes round a partner.
    void SetOrder(int order) { mOrder = order; }
    int Depth() const { return static_cast<int>(mLayer) + mOrder; }

    virtual void Draw(DrawList& list, const Affine& toPixels, float opacity) = 0;

private:
    SortingLayer mLayer = SortingLayer::Default;
    int mOrder = 0;
};

}  // namespace harvelle
