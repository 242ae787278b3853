#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"

namespace harvelle {

/// Steps the sprite renderer on its object through no backdrop and then each of a list, to judge art against them.
class AdminBackground final : public Component {
public:
    AdminBackground(Node& node, std::vector<std::shared_ptr<const Sprite>> backgrounds)
        : Component(node), mBackgrounds(std::move(backgrounds)), mRenderer(node.Require<SpriteRenderer>()) {}

    void OnNext() { SetCurrentBG(mCurrentBG + 1); }
    void OnPrev() { SetCurrentBG(mCurrentBG + mBackgrounds.size()); }

private:
    void SetCurrentBG(size_t state) {
        mCurrentBG = state % (mBackgrounds.size() + 1);
        mRenderer.SetEnabled(mCurrentBG > 0);
        if (mCurrentBG > 0) mRenderer.SetSprite(mBackgrounds[mCurrentBG - 1]);
    }

    std::vector<std::shared_ptr<const Sprite>> mBackgrounds;
    SpriteRenderer& mRenderer;
    size_t mCurrentBG = 0;
};

}  // namespace harvelle
