/*
 * Queues the tasks and steps them once a frame from a node in the stage. A task waits in the
 * pending list until its start time has passed and its address is known, then moves to the active
 * list until its transfer is done.
 */
#include "online/web/video_render_api.h"

#include <stdexcept>
#include <utility>

#include "online/web/task.h"
#include "platform/net/fetch.h"
#include "platform/scene/stage.h"
#include "platform/system/log.h"
#include "platform/system/services.h"
#include "platform/system/url.h"

namespace harvelle {

/// Steps the client once a frame.
class VideoRenderApi::TaskHost final : public Behaviour {
public:
    TaskHost(Node& node, VideoRenderApi& api) : Behaviour(node), mApi(api) {}

private:
    void Update() override {
        if (mApi) mApi->Update();
    }

    Ref<VideoRenderApi> mApi;
};

VideoRenderApi::VideoRenderApi(Stage& stage) : mClock(stage.GetClock()) {
    stage.Root().AddChild("VideoRenderApi").Add<TaskHost>(*this);
}

VideoRenderApi& VideoRenderApi::GetInstance() {
    auto* instance = Services::Find<VideoRenderApi>();
    return instance ? *instance : Services::Emplace<VideoRenderApi>(Services::Get<Stage>());
}

std::string VideoRenderApi::CheckBaseUrl(std::string url) {
    if (UrlScheme(url) != "https" && !(IsWebUrl(url) && IsLoopbackUrl(url))) {
        throw std::invalid_argument(
            fmt::format("the service's address must be https, or http on this machine, which {} is not", url));
    }
    // `Post` appends the action directly, so the address has to end in a slash.
    if (!url.ends_with('/')) url += '/';
    return url;
}

void VideoRenderApi::AddTask(TaskPtr task) {
    if (task) mPendingTasks.push_back(std::move(task));
}

void VideoRenderApi::AddTask(const Tracked& owner, TaskPtr task) {
    if (task) task->mOwner = owner.Watch();
    AddTask(std::move(task));
}

void VideoRenderApi::Update() {
    // Answers come first, so that none is handled in the frame that sent its request.
    for (const TaskPtr& task : std::vector(mActiveTasks)) {
        if (!task->IsDone()) continue;
        // The loop walks a copy, so erasing here is allowed, and the copy keeps the task alive
        // through `Finish`.
        std::erase(mActiveTasks, task);
        task->Finish();
    }
    if (const auto url = mPollBaseUrl ? mPollBaseUrl() : std::nullopt) {
        // The first answer ends the polling. An empty one keeps the present address, and waiting
        // operations may go out.
        mPollBaseUrl = nullptr;
        if (!url->empty()) SetBaseUrl(*url);
    }
    for (TaskPtr& task : std::exchange(mPendingTasks, {})) {
        // An operation that was made before the service's address was known has only its own path.
        HttpRequest& request = task->mWebRequest;
        const bool unaddressed = request.form && !IsWebUrl(request.url);
        // A task that already has a full address does not wait for the polling.
        const bool due = task->mStartTaskTime < mClock.Time() && !(unaddressed && mPollBaseUrl);
        if (due && unaddressed) request.url.insert(0, mBaseUrl);
        // Tasks that are not due return to the emptied pending list in their old order.
        if (due) task->Run(Services::GetOrEmplace<HttpClient>());
        (due ? mActiveTasks : mPendingTasks).push_back(std::move(task));
    }
}

}  // namespace harvelle
