/*
 * Builds the Exported Videos tab and keeps its cards in step with the render records of the user
 * data. `Update` sends a request whenever the interval has run out, the answer replaces the stored
 * records, and `Refresh` draws the cards from those records, not from the answer. The session id
 * decides between the list and the sign-in panel. Requests carry the panel as their owner, so an
 * answer that comes after its destruction is dropped.
 */
#include "online/export/exported_videos_panel.h"

#include "foundation/ui/widgets.h"
#include "online/account/login_window.h"
#include "online/export/exported_video_entry.h"
#include "online/web/web_tasks.h"
#include "platform/system/services.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

using Api = VideoRenderApi;

bool HasSession() {
    return !UserData::GetInstance().mSessionId.empty();
}

// Until the service reports the video ready, its state is Rendering, whatever its message says.
UserData::RenderVideo ToRecord(const Api::VideoStateResult& result) {
    using State = UserData::RenderVideo::State;
    const State finished = result.mErrorMessage == "" ? State::Rendered : State::FailedToRender;
    return {.mId = result.mId,
            .mName = result.mName,
            .mDescription = result.mDescription,
            .mUserVideoId = result.mUserVideoId,
            .mState = result.mReady ? finished : State::Rendering,
            .mProgress = result.mPercent,
            .mErrorMessage = result.mErrorMessage ? NullableString(*result.mErrorMessage) : nullptr,
            .mVideoUrl = result.mVideoURL,
            .mThumbUrl = result.mThumbURL};
}

}  // namespace

Template ExportedVideosPanelTemplate(bool landscape) {
    // The element names are the paths that the panel later hands to `Require`, so a name changed
    // here has to change there too.
    return {"PanelExportedVideos", [landscape](Node& root) {
                const Element signIn = AddEmptyState(root, "SignInPanel", "Envelope", "Your films arrive here",
                                                     "Export a video, or sign in to see your earlier ones.");
                AddButton(signIn.StretchChildren(false), "SignInButton", "Sign in", Tone::Primary, "SignIn")
                    .Size(480, LARGE_BUTTON_HEIGHT);

                const Element list = Element(root).Add("ExportedVideosList");
                AddEmptyState(list, "Empty", "Envelope", "Nothing exported yet",
                              "Preview one of your videos, then export it.");
                if (landscape) {
                    MakeScroll(list, Scroll::Horizontal).Row(CARD_GAP, 48, TOP_LEFT).HugWidth();
                } else {
                    MakeScroll(list, Scroll::Vertical).Column(CARD_GAP, {PAGE_MARGIN, 20, PAGE_MARGIN, 40}).HugHeight();
                }
                // Hidden from the start; only a failed request brings it up, and the next good
                // answer hides it again.
                const Element offline = list.Add("Offline").Filled(INK, PILL).Row(ICON_GAP, {36, 0}).Hidden();
                AddIcon(offline.At(BOTTOM, {0, 28}, {0, 76}).HugWidth(), "Icon", "Warning", 40, SUN);
                AddLabel(offline, "Text", "Could not update this list. Trying again soon.", CAPTION.In(WHITE));
            }};
}

ExportedVideosPanel::ExportedVideosPanel(Node& panel, DialogHost& host, bool landscape)
    : mNode(panel), mList(panel.Require("ExportedVideosList")), mLandscape(landscape) {
    // The handler keeps a reference to `host`, which therefore has to outlive the button.
    panel.Require<Button>("SignInPanel/SignInButton").Clicked.Add(*this, [&host] { Spawn<LoginWindow>(host); });
}

void ExportedVideosPanel::SetActive(bool active) {
    mNode.SetActive(active);
    if (!active) return;
    // Shows the stored records at once, without waiting for the service.
    Refresh();
    // The default time lies in the past, so the next `Update` asks immediately instead of sitting
    // out the rest of the interval.
    mNextAPICallTime = {};
}

void ExportedVideosPanel::Update() {
    const Clock::UtcTime now = Services::Get<Clock>().UtcNow();
    if (HasSession() && now > mNextAPICallTime) {
        // Set before the request goes out, so a failed request also waits its turn: one sent at
        // 12:00:00 is followed by another just after 12:00:15.
        mNextAPICallTime = now + AUTO_CHECK_TIME_INTERVAL;
        RequestStates();
    }
    // The list is active exactly when the last `Refresh` saw a session, so a difference means that
    // the user has signed in or out since.
    if (HasSession() != mList.IsActiveSelf()) Refresh();
}

void ExportedVideosPanel::RequestStates() {
    // A copy, which both callbacks compare with the session that is current when they run.
    const std::string session = UserData::GetInstance().mSessionId;
    const auto onAnswer = [this, session](const std::vector<Api::VideoStateResult>& results) {
        UserData& user = UserData::GetInstance();
        // A late answer must not bring back the exports of an account that has been left or deleted.
        if (user.mSessionId != session) return;
        // The answer covers all videos, so a record that it lacks is meant to disappear.
        user.mRenderVideos.clear();
        for (const auto& result : results) user.mRenderVideos.push_back(ToRecord(result));
        user.Save();
        mList.Require("Offline").SetActive(false);
        Refresh();
    };
    const auto onError = [this, session](int, const std::string&) {
        mList.Require("Offline").SetActive(UserData::GetInstance().mSessionId == session);
    };
    Api::GetInstance().AddTask(*this, Api::GetVideoStateTask::Create(session, Api::ALL_VIDEOS, 0, onAnswer, onError));
}

void ExportedVideosPanel::Refresh() {
    const auto& videos = UserData::GetInstance().mRenderVideos;
    // Without a session the count is zero, which deletes all cards even if records are still
    // stored.
    const size_t count = HasSession() ? videos.size() : 0;
    mNode.Require("SignInPanel").SetActive(!HasSession());
    mList.SetActive(HasSession());
    mList.Require("Empty").SetActive(count == 0);

    // The cards stay, so that an answer neither makes their thumbnails blink nor takes a button from under a finger.
    for (; mEntries.size() > count; mEntries.pop_back()) mEntries.back()->Delete();
    while (mEntries.size() < count) {
        mEntries.push_back(&Spawn<ExportedVideoEntry>(mList.Require("Viewport/Content"), mLandscape));
        // Records run from oldest to newest, but each new card becomes the first child: records A,
        // B, C appear as C, B, A. A newly appended record thus gets a new card in front, and the
        // others keep theirs.
        mEntries.back()->GetNode().SetSiblingIndex(0);
    }
    for (size_t i = 0; i < count; ++i) mEntries[i]->Show(videos[i]);
}

}  // namespace harvelle
