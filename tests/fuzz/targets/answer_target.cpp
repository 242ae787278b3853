/*
 * Feeds one text to the web client's tasks as the answer to each, counting callbacks, and then
 * reads a text as a cloud save. That second text is the input itself, unless the cloud load task
 * accepts the answer and hands over the data inside it. A save that loads is put into a user
 * record twice, and the record must survive being stored with everything in it.
 */
#include "foundation/json/json_value.h"
#include "fuzz/targets/fuzz_target.h"
#include "online/cloud/cloud_data.h"
#include "online/web/web_tasks.h"
#include "platform/scene/stage.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

using Api = VideoRenderApi;

/// Gives the input to every operation of the web client as its answer, and reads it as a cloud save too.
class AnswerTarget final : public FuzzTarget {
public:
    // Runs after the members are built, so the services and the stage that it needs exist already.
    AnswerTarget() { Services::Emplace<Api>(mStage); }

    bool Run(std::string_view input) override {
        int successes = 0, failures = 0;
        std::string save(input);
        const auto done = [&](const auto&...) { ++successes; };
        const auto failed = [&](int, const std::string&) { ++failures; };
        // Keeps the data delivered, so that a save wrapped in a valid answer gets past the
        // wrapping and on to the save's own reader.
        const auto loaded = [&](int, const std::string& data) {
            ++successes;
            save = data;
        };
        const HttpResponse answer{.text = std::string(input)};
        for (const Api::TaskPtr& task : {
                 Api::GetAppVersionTask::Create("linux", 0, done, failed),
                 Api::AuthRequestEmailCodeTask::Create("mia@example.org", 0, done, failed),
                 Api::AuthLoginByEmailConfirmCodeTask::Create("mia@example.org", "123456", "session", 0, done, failed),
                 Api::AuthTempLoginTask::Create(0, done, failed),
                 Api::AuthDeleteAccountTask::Create("session", 0, done, failed),
                 Api::AddVideoTask::Create("session", 0, "Us", "", "{}", Bitmap({1, 1}), 0, done, failed),
                 Api::GetVideoStateTask::Create("session", Api::ALL_VIDEOS, 0, done, failed),
                 Api::CloudSaveTask::Create("session", "request", 1, "hash", "{}", false, 0, done, failed),
                 Api::CloudCheckTask::Create("session", "request", 1, "hash", 0, done, failed),
                 Api::CloudLoadTask::Create("session", 0, 0, loaded, failed),
             }) {
            // Counts successes and failures together, so a task that stays silent, or that reports
            // both, breaks the promise below.
            const int before = successes + failures;
            task->Receive(answer);
            Require(successes + failures == before + 1, "an answer ends in exactly one callback");
        }
        // The save must stand first: the other way round, one success among the tasks would skip
        // it.
        return TakeCloudSave(save) || successes > 0;
    }

private:
    static bool TakeCloudSave(std::string_view text) {
        std::shared_ptr<CloudData> save;
        try {
            save = CloudData::LoadFromString(text);
        } catch (const JsonError&) {
            return false;
        }
        // A refusal can come as null as well as by exception.
        if (!save) return false;
        UserData user;
        save->SetToUserData(user);
        // The same save is set and then merged, and the merge must add entries even if equal ones
        // are there: 3 videos become 6, which is the doubling checked below. Reading it back from
        // its own text tests the writer too.
        CloudData::LoadFromString(save->ToJson())->MergeToUserData(user);
        const auto stored = UserData::LoadFromString(user.ToJson());
        Require(stored && stored->mVideos.size() == 2 * save->mVideos.size() &&
                    stored->mAvatars.size() == 2 * save->mAvatars.size(),
                "a merged record loads and has lost nothing");
        return true;
    }

    // The stage refers to the clock, so the clock comes first. Destruction runs the other way, and
    // the services go while the stage that the client was given still exists.
    Clock mClock;
    Stage mStage{mClock};
    Services mServices;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeAnswerTarget() {
    return std::make_unique<AnswerTarget>();
}

}  // namespace harvelle
