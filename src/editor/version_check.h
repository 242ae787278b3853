#pragma once

#include "platform/scene/tracked.h"

namespace harvelle {

class Clock;
class DialogHost;

/// Asks the service for the newest version of the app, at once and then every minute, and announces each one once.
class VersionCheck : public Tracked {
public:
    static constexpr int APP_VERSION = 2;
    static constexpr const char* APP_PLATFORM = "android";

    VersionCheck(DialogHost& host, const Clock& clock);

private:
    void Queue(double startTime);
    void QueueNext();
    void Announce(int lastVersion, int lastAcceptedVersion);

    DialogHost& mHost;
    const Clock& mClock;
    int mLastAcknowledgedAppVersion = 0;
};

}  // namespace harvelle
