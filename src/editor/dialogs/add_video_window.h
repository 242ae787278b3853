#pragma once

#include <array>

#include "foundation/ui/base_window.h"
#include "online/analytics/analytics.h"

namespace harvelle {

class VideoEditor;
struct AvatarData;

Template AddVideoWindowTemplate();

/// Asks for a video's title, giver, receiver and speech style, for a new video or for one that exists. Until the user
/// has a video it can only be confirmed.
class AddVideoWindow final : public BaseWindow {
public:
    AddVideoWindow(VideoEditor& editor, int editVideoId);

private:
    /// The giver's or the receiver's place.
    struct AvatarSelection {
        Node& node;
        Analytics::AvatarType type;
        int avatarId = -1;
    };

    void WireButtons(AvatarSelection& slot);
    /// An id that the user record does not hold changes nothing.
    void SetAvatarId(AvatarSelection& slot, int id);
    /// Hides the dialog, and returns the creator's callback that shows it again.
    std::function<void(std::shared_ptr<AvatarData>)> MakeWayForCreator(AvatarSelection& slot);
    void OnUpdateAvatars();
    void OnClosedWithConfirm() override;

    VideoEditor& mVideoEditor;
    int mEditVideoId;
    std::array<AvatarSelection, 2> mSlots;
};

}  // namespace harvelle
