/*
 * Carries out cloud saves and loads as chains of web tasks, each continued by its callbacks.
 * InitiateSave goes to SendSave or, while an earlier save is unconfirmed, to CheckFailedSave,
 * whose answer leads back to InitiateSave or to the conflict dialog. That dialog can end in an
 * overwriting save or in SendLoad, which Load reaches as well. The steps share their state through
 * the user record, so the order in which its fields are set and saved matters.
 */
#include "online/cloud/cloud_sync.h"

#include "foundation/ui/confirm_window.h"
#include "online/cloud/cloud_data.h"
#include "online/web/web_tasks.h"
#include "platform/scene/clock.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

using Api = VideoRenderApi;

// Turns a wait into a clock time: 15 seconds at time 100 give 115. Zero stays 0, which means at
// once.
double TimeIn(double seconds) {
    return seconds > 0 ? Services::Get<Clock>().Time() + seconds : 0;
}

}  // namespace

void CloudSync::InitiateSave(double startTime) {
    if (UserData::GetInstance().mFailedLastCloudSave) return CheckFailedSave(startTime);
    SendSave(false, startTime);
}

void CloudSync::SendSave(bool overwrite, double startTime) {
    UserData& user = UserData::GetInstance();
    const std::string json = CloudData(user).ToJson();
    user.mFailedCloudRequestId = CloudData::CreateRequestId();
    // The id and the hash are noted with the mark because CheckFailedSave sends both to ask about
    // this very request.
    user.mFailedCloudSaveHash = CloudData::JsonToHash(json);
    // Also an overwrite is checked for after a lost answer: had it arrived, the next save would be taken for a
    // conflict, and merging then would bring the user's own avatars and videos in once more.
    user.mFailedLastCloudSave = true;
    user.Save();

    mProgress.Show("Saving...");
    // If the answer is lost, the first check goes out at once; checks that fail after that are
    // spaced by RETRY_SECONDS.
    mProgress.Await(Api::CloudSaveTask::Create(
        user.mSessionId, user.mFailedCloudRequestId, user.mCloudSaveId, user.mFailedCloudSaveHash, json, overwrite,
        startTime, std::bind_front(&CloudSync::OnCloudSaveSuccess, this), CheckAgainAfter(0)));
}

void CloudSync::OnCloudSaveSuccess(Api::CloudSaveStatus status, int saveId) {
    // Neither this return nor the next clears the unconfirmed mark, so if the user cancels the
    // dialog, the next Save starts with a check.
    if (status == Api::CloudSaveStatus::Conflict) return AskAboutConflict();
    if (status == Api::CloudSaveStatus::Blocked)
        return mProgress.Fail("The cloud did not take this save. Please save again.");

    UserData& user = UserData::GetInstance();
    user.mCloudSaveId = saveId;
    // The hash noted at sending is taken over rather than worked out anew, since it describes what
    // was sent.
    user.mCloudSaveHash = user.mFailedCloudSaveHash;
    user.mFailedLastCloudSave = false;
    user.Save();
    mProgress.Succeed("Save successful.");
}

void CloudSync::CheckFailedSave(double startTime) {
    const UserData& user = UserData::GetInstance();
    mProgress.Show("Saving...");
    mProgress.Await(Api::CloudCheckTask::Create(
        user.mSessionId, user.mFailedCloudRequestId, user.mCloudSaveId, user.mFailedCloudSaveHash, startTime,
        [this](Api::CloudCheckStatus status, int) { OnCloudCheckSuccess(status); }, CheckAgainAfter(RETRY_SECONDS)));
}

void CloudSync::OnCloudCheckSuccess(Api::CloudCheckStatus status) {
    UserData& user = UserData::GetInstance();
    // This must come before InitiateSave, which would otherwise send another check instead of a
    // save. Any status but a conflict leads to a full save under a new request id.
    user.mFailedLastCloudSave = false;
    user.Save();
    if (status == Api::CloudCheckStatus::SAVE_CONFLICT) return AskAboutConflict();
    InitiateSave(TimeIn(RETRY_SECONDS));
}

Api::ErrorAction CloudSync::CheckAgainAfter(double seconds) {
    return [this, seconds](int code, const std::string& message) {
        // A refusal is a definite answer. Any other error leaves open whether the request arrived,
        // hence the check. The wait counts from the error, not from when this handler was made: 15
        // seconds after an error at time 200 is 215.
        if (Api::IsRefusal(code)) return mProgress.Fail(message);
        CheckFailedSave(TimeIn(seconds));
    };
}

void CloudSync::AskAboutConflict() {
    mProgress.Close();
    AskOrMerge(
        "Data on cloud appears to be newer than your local data. What do you want to do?",
        "Save (overwrite cloud data)", [this] { SendSave(true, 0); }, LoadType::MergeThenSave);
}

void CloudSync::Load() {
    AskOrMerge(
        "Loading data from the cloud will overwrite your local data! Please confirm your action.",
        "Load (lose local data)", [this] { SendLoad(LoadType::Replace); }, LoadType::Merge);
}

void CloudSync::AskOrMerge(std::string caption, std::string label, std::function<void()> onChosen, LoadType merge) {
    // The values are the positions in the list of choices, so both must keep the same order.
    enum Answer { Chosen, Merge, Cancel };
    const std::vector<ConfirmWindow::Choice> choices{{std::move(label), true}, "Merge (cloud and local)", "Cancel"};
    Spawn<ConfirmWindow>(std::move(caption), choices, Cancel, mHost,
                         [this, onChosen = std::move(onChosen), merge](int answer) {
                             if (answer == Chosen) onChosen();
                             if (answer == Merge) SendLoad(merge);
                         });
}

void CloudSync::SendLoad(LoadType type) {
    mProgress.Show("Loading...");
    mProgress.Await(Api::CloudLoadTask::Create(UserData::GetInstance().mSessionId, 0, 0,
                                               std::bind_front(&CloudSync::OnCloudLoadSuccess, this, type),
                                               [this](int, const std::string& message) { mProgress.Fail(message); }));
}

void CloudSync::OnCloudLoadSuccess(LoadType type, int saveId, const std::string& json) {
    // Nothing is noted of a save that cannot be read, or the next save would overwrite it without a conflict.
    const auto data = CloudData::LoadFromString(json);
    // The user record has not been touched yet, so stopping here leaves it as it was.
    if (!data) return mProgress.Fail("Incorrect cloud data received, keeping local data.");

    UserData& user = UserData::GetInstance();
    if (type == LoadType::Replace) {
        data->SetToUserData(user);
    } else {
        data->MergeToUserData(user);
    }
    // The merged content now holds this save, so a save that follows it is no conflict, even one sent after the
    // answer to the save below was lost.
    user.mCloudSaveId = saveId;
    // This is the hash of the text received, not of the merged content, so it belongs to the save
    // that the id above names.
    user.mCloudSaveHash = CloudData::JsonToHash(json);
    user.mFailedLastCloudSave = false;
    // SendSave stores the user record itself, including the fields just set, and replaces the
    // loading message with its own.
    if (type == LoadType::MergeThenSave) return SendSave(true, 0);

    user.Save();
    mProgress.Succeed("Load successful.");
}

}  // namespace harvelle
