#include "foundation/ui/display_aids.h"

#include "platform/scene/stage.h"
#include "platform/system/log.h"
#include "platform/system/services.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"

namespace harvelle {

void AutoScaleFix::Update() {
    if (!ReferenceDeScale) return;
    Vec2 scale = GetNode().Scale();
    for (const int axis : {0, 1}) {
        if (const float reference = ReferenceDeScale->Scale()[axis]; reference != 0) scale[axis] = 1 / reference;
    }
    GetNode().SetScale(scale);
}

void LoadingAnimation::Update() {
    GetNode().SetRotation(WrapAngle(GetNode().Rotation() + RotationSpeed * DeltaTime()));
}

void PointerIndicator::Update() {
    constexpr double RING_SECONDS = 0.3;
    const auto& input = Services::Get<Input>();
    const double now = GetNode().GetStage().GetClock().Time();
    const Vec2 pointer = input.PointerPosition();
    const Vec2 marker{pointer.x, pointer.y - RectOf(mScreenImage).Size().y};
    RectOf(GetNode()).SetAnchoredPosition(marker);

    if (input.IsHeld() && !mClickTime) {
        Log::Debug("Click: ({:.1f}, {:.1f}, 0.0) converted: ({:.1f}, {:.1f})", pointer.x, pointer.y, marker.x,
                   marker.y);
        mClickTime = now;
    }
    if (mClickTime) {
        const double elapsed = now - *mClickTime;
        mButtonClickImage.SetScale(Vec2(static_cast<float>(elapsed / RING_SECONDS)));
        if (elapsed > RING_SECONDS) mClickTime.reset();
        mButtonClickImage.SetActive(mClickTime.has_value());
    }
    GetNode().SetAsLastSibling();
}

}  // namespace harvelle
