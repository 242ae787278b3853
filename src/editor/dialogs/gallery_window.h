#pragma once

#include "foundation/ui/base_window.h"

namespace harvelle {

class VideoEditor;

/// A gallery of one or two avatars is no wider than they are.
Template GalleryWindowTemplate(size_t avatarCount);
Template GalleryItemTemplate();

/// Lets the user pick a saved avatar. Its portraits are those of the home screen's cards. The callback runs only when
/// the user confirms.
class GalleryWindow final : public BaseWindow {
public:
    using SelectAction = std::function<void(int avatarId)>;

    GalleryWindow(VideoEditor& editor, SelectAction callback);

private:
    void OnClosedWithConfirm() override { mActionCallback(mAvatarId); }
    void Select(int avatarId);

    SelectAction mActionCallback;
    int mAvatarId = -1;
};

}  // namespace harvelle
