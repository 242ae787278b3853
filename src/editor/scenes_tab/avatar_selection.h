#pragma once

#include <memory>

#include "foundation/records/avatar_data.h"
#include "foundation/ui/element.h"
#include "platform/scene/tracked.h"

namespace harvelle {

class ScenePreview;
struct BodyData;

/// Makes an object the card of the first (0) or second avatar of a scene.
void MakeAvatarSlot(ui::Element self, int index);

/// What a scene must override to show `edited` in place of `base`; null when they look the same. The rest goes on
/// following the base.
std::shared_ptr<AvatarData> OverrideBetween(const AvatarData& base, const AvatarData& edited, const BodyData& bodyData);

/// One of the scene preview's two avatars, which can be edited for that scene alone and restored.
class AvatarSelection final : public Tracked {
public:
    AvatarSelection(int id, Node& slot, ScenePreview& preview);

    /// Shows the avatar as the held scene has it.
    void Refresh();

private:
    // The preview must hold a scene for these four.
    bool ShowsGiver() const;
    AvatarData VideoAvatar() const;
    std::shared_ptr<AvatarData>& Override() const;
    AvatarData ShownAvatar() const { return VideoAvatar().ApplyOverride(Override().get()); }

    void OnEditButton();
    void OnAvatarEdited(const AvatarData* edited);
    void OnDefaultButton();

    int mId;
    Node& mParent;
    ScenePreview& mWindow;
    double mAvatarCreatorStartedTime = 0;
};

}  // namespace harvelle
