#pragma once

#include "foundation/records/body_data.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class EditState;
class Toggle;

/// A thumbnail that frames a part of the figure. None frames the torso; Eyes moves in on a small feature.
Template BodyPartItemTemplate(EBodyPartTemplate framing, ECategoryType category);

/// One option of the selected category: a small picture of the avatar wearing it.
class BodyPartItem final : public Wrapper {
public:
    /// It comes up selected when it is the choice. The state must outlive it.
    BodyPartItem(Node& parent, const EditState& state, int option);

    Toggle& GetToggle() const;
    void ReDraw();

private:
    const EditState& mState;
    int mDataId;
};

}  // namespace harvelle
