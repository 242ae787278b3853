#pragma once

#include <memory>

#include "platform/scene/wrapper.h"

namespace harvelle {

class RenderTexture;
class VideoEditor;
struct AvatarData;

Template AvatarItemTemplate();

/// An avatar's card on My avatars. In admin mode, a right click makes a copy of it the default avatar of a gender.
class AvatarItem final : public Wrapper {
public:
    AvatarItem(const std::shared_ptr<AvatarData>& avatar, int position, Node& parent, VideoEditor& editor);

    /// Its portrait, which is drawn in this frame if the card has not been in view yet.
    std::shared_ptr<RenderTexture> RenderTarget() const;
};

}  // namespace harvelle
