#pragma once

#include "online/analytics/events.h"
#include "platform/scene/clock.h"

namespace harvelle {

/// Reports to analytics how long a tab was on the screen, unless the user only passed through it.
class ScreenTimer {
public:
    ScreenTimer(const Clock& clock, Analytics::MeasureTimeEvent::Type type) : mClock(clock), mType(type) {}

    void SetShown(bool shown) {
        constexpr double LEAST_SECONDS = 2;
        if (shown) {
            mActivatedTime = mClock.Time();
        } else if (const double seconds = mClock.Time() - mActivatedTime; seconds > LEAST_SECONDS) {
            Analytics::GetInstance().AddEvent(Analytics::MeasureTimeEvent(mType, static_cast<int>(seconds)));
        }
    }

private:
    const Clock& mClock;
    Analytics::MeasureTimeEvent::Type mType;
    double mActivatedTime = 0;
};

}  // namespace harvelle
