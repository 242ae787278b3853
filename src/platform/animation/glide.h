#pragma once

#include <algorithm>

#include "platform/animation/easing.h"
#include "platform/render/color.h"

namespace harvelle {

/// A number, point or colour that eases towards the last target it was given, and comes to rest exactly on it.
template <class T>
class Glide {
public:
    explicit Glide(T value = {}, Ease ease = Ease::Out) : mFrom(value), mTo(value), mEase(ease) {}

    /// With 0 seconds it jumps. The target that it already has changes nothing otherwise.
    void To(T target, float seconds) {
        if (target == mTo && seconds > 0) return;
        mFrom = Value();
        mTo = target;
        mSeconds = mLeft = seconds;
    }

    /// Says whether it has moved.
    bool Advance(float seconds) {
        const bool moving = IsMoving();
        mLeft = std::max(mLeft - seconds, 0.f);
        return moving;
    }

    bool IsMoving() const { return mLeft > 0; }
    T Target() const { return mTo; }
    T Value() const {
        if (!IsMoving()) return mTo;
        const float t = Eased(mEase, 1 - mLeft / mSeconds);
        if constexpr (std::is_same_v<T, Color>) {
            return Mix(mFrom, mTo, t);
        } else {
            return mFrom + (mTo - mFrom) * t;
        }
    }

private:
    T mFrom, mTo;
    Ease mEase;
    float mSeconds = 0, mLeft = 0;
};

}  // namespace harvelle
