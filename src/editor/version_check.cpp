/*
 * Polls the service for the app's version and offers the store page when a newer one is out. Each
 * request carries its start time, and its answer or its error queues the next, so the chain
 * survives failures and has one request pending at a time.
 */
#include "editor/version_check.h"

#include "foundation/link.h"
#include "foundation/ui/confirm_window.h"
#include "online/web/web_tasks.h"
#include "platform/scene/clock.h"

namespace harvelle {
namespace {

constexpr double SECONDS_BETWEEN_CHECKS = 60;
// The values are positions in the list of choices given to ConfirmWindow, so both must keep the
// same order.
enum UpdateChoice { UPDATE, CONTINUE };

void OnAppUpdate(int selected) {
    if (selected == UPDATE) Link::OpenStorePage();
}

}  // namespace

VersionCheck::VersionCheck(DialogHost& host, const Clock& clock) : mHost(host), mClock(clock) {
    Queue(0);
}

void VersionCheck::Queue(double startTime) {
    const auto onAnswer = [this](int lastVersion, int lastAcceptedVersion) {
        Announce(lastVersion, lastAcceptedVersion);
        QueueNext();
    };
    const auto onError = [this](int, const std::string&) { QueueNext(); };
    VideoRenderApi::GetInstance().AddTask(
        *this, VideoRenderApi::GetAppVersionTask::Create(APP_PLATFORM, startTime, onAnswer, onError));
}

void VersionCheck::QueueNext() {
    Queue(mClock.Time() + SECONDS_BETWEEN_CHECKS);
}

void VersionCheck::Announce(int lastVersion, int lastAcceptedVersion) {
    // Without this, the same window would come back every minute. The number lives in memory only,
    // so a new start of the app announces the version again.
    if (lastVersion <= mLastAcknowledgedAppVersion) return;
    mLastAcknowledgedAppVersion = lastVersion;

    using Choices = std::vector<ConfirmWindow::Choice>;
    const std::string news = "There is a new version of the application available. ";
    // With APP_VERSION 2, an answer of 3 and 3 leaves only the update, 3 and 2 also lets the user
    // continue, and 2 and 2 shows nothing.
    if (lastAcceptedVersion > APP_VERSION) {
        Spawn<ConfirmWindow>(news + "You must update the applicaiton to continue.", Choices{"Update"},
                             ConfirmWindow::MUST_CHOOSE, mHost, OnAppUpdate);
    } else if (lastVersion > APP_VERSION) {
        Spawn<ConfirmWindow>(news +
                                 "You can update the applicaiton to get all the new features and updates. If you "
                                 "continue without update, the application will still work normally.",
                             Choices{{"Update"}, {"Continue"}}, CONTINUE, mHost, OnAppUpdate);
    }
}

}  // namespace harvelle
