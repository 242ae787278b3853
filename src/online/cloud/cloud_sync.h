#pragma once

#include "online/progress_dialog.h"

namespace harvelle {

/// Saves the user's avatars and videos to the cloud and loads them, with the dialogs that this takes.
///
/// A save is noted in the user record as unconfirmed before it is sent. While that note stands, the next save first
/// asks the service whether the earlier one arrived, so a lost answer is not mistaken for another device's save.
class CloudSync : public Tracked {
public:
    /// The wait before an unanswered check is repeated, and before the save that a check has allowed.
    static constexpr double RETRY_SECONDS = 15;

    explicit CloudSync(DialogHost& host) : mHost(host), mProgress(host) {}

    void Save() { InitiateSave(0); }
    /// Asks first whether to replace or merge.
    void Load();

private:
    enum class LoadType { Replace, Merge, MergeThenSave };

    void InitiateSave(double startTime);
    void SendSave(bool overwrite, double startTime);
    void OnCloudSaveSuccess(VideoRenderApi::CloudSaveStatus status, int saveId);
    void CheckFailedSave(double startTime);
    void OnCloudCheckSuccess(VideoRenderApi::CloudCheckStatus status);
    /// The error handler of a save or a check: only a refusal by the service ends the save.
    VideoRenderApi::ErrorAction CheckAgainAfter(double seconds);
    void AskAboutConflict();
    void SendLoad(LoadType type);
    void OnCloudLoadSuccess(LoadType type, int saveId, const std::string& json);
    /// Offers a choice that loses data, the merge, and Cancel.
    void AskOrMerge(std::string caption, std::string label, std::function<void()> onChosen, LoadType merge);

    DialogHost& mHost;
    ProgressDialog mProgress;
};

}  // namespace harvelle
