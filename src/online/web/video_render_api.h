#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/web_protocol.h"
#include "platform/net/http_request.h"
#include "platform/scene/tracked.h"

namespace harvelle {

class Clock;
class Stage;
class Texture;

/// The client of the render service, and the one queue through which files are fetched. One of the `Services`.
/// A task type of "online/web/web_tasks.h" makes a task, `AddTask` queues it, and one of its two callbacks runs in a
/// later frame.
class VideoRenderApi : public Tracked, public WebProtocol {
public:
    enum class CloudSaveStatus { Saved, Conflict, Blocked };
    enum class CloudCheckStatus { REQUEST_NOT_FOUND_SAVE_ALLOWED, REQUEST_FOUND_SAVE_ALLOWED, SAVE_CONFLICT };

    /// One render, as the service reports it.
    struct VideoStateResult {
        int mId = 0;
        int mUserVideoId = 0;
        std::string mName;
        std::string mDescription;
        float mPercent = 0;
        bool mReady = false;
        std::optional<std::string> mErrorMessage;  ///< empty when all is well; none when the answer has null
        std::string mVideoURL;
        std::string mThumbURL;

        bool operator==(const VideoStateResult&) const = default;
    };

    /// The message can quote the service's answer, a session id included: keep it out of logs.
    using ErrorAction = std::function<void(int code, const std::string& message)>;
    using Action = std::function<void()>;
    using StringAction = std::function<void(const std::string&)>;
    using GetVersionAction = std::function<void(int currentVersion, int lastAcceptableVersion)>;
    using AuthLoginAction = std::function<void(const std::string& sessionId, bool moved, int saveId)>;
    using VideoStateAction = std::function<void(const std::vector<VideoStateResult>&)>;
    using CloudSaveAction = std::function<void(CloudSaveStatus, int lastSaveId)>;
    using CloudCheckAction = std::function<void(CloudCheckStatus, int lastSaveId)>;
    using CloudLoadAction = std::function<void(int saveId, const std::string& data)>;
    using TextureAction = std::function<void(std::shared_ptr<Texture>)>;
    using AudioClipAction = std::function<void(std::shared_ptr<const AudioClip>)>;

    class Task;
    using TaskPtr = std::shared_ptr<Task>;
    struct GetAppVersionTask;
    struct AuthRequestEmailCodeTask;
    struct AuthLoginByEmailConfirmCodeTask;
    struct AuthTempLoginTask;
    struct AuthDeleteAccountTask;
    struct AddVideoTask;
    struct GetVideoStateTask;
    struct CloudSaveTask;
    struct CloudCheckTask;
    struct CloudLoadTask;
    struct WebTextureLoaderTask;
    struct GetMusicTask;

    /// As a video id, it asks for every video of the session.
    static constexpr int ALL_VIDEOS = -1;

    explicit VideoRenderApi(Stage& stage);
    /// The first call makes it, on the `Stage` of the `Services`.
    static VideoRenderApi& GetInstance();

    /// The address with a closing slash. Throws `std::invalid_argument`, with a message fit to show, unless it is
    /// https, or http on this machine.
    static std::string CheckBaseUrl(std::string url);
    /// Where the service is; throws as `CheckBaseUrl` does. Until it is set, the service's operations fail.
    void SetBaseUrl(std::string url) { mBaseUrl = CheckBaseUrl(std::move(url)); }
    /// For a service that is still starting. `poll` is asked once a frame, and the service's operations wait until it
    /// gives the address, or the empty text when there will be none.
    void AwaitBaseUrl(std::function<std::optional<std::string>()> poll) { mPollBaseUrl = std::move(poll); }

    /// The task starts in the first frame that lies past its start time. Null is ignored.
    void AddTask(TaskPtr task);
    /// As above, and the task counts as cancelled once `owner` has ended.
    void AddTask(const Tracked& owner, TaskPtr task);
    /// Whether a request has been sent and its answer not yet handled.
    bool HasActiveTasks() const { return !mActiveTasks.empty(); }

    static HttpRequest InitializeGetAppVersion(const std::string& platform);
    static HttpRequest InitializeAuthEmailRequestCode(const std::string& email);
    static HttpRequest InitializeAuthEmailLoginWithCode(const std::string& email, const std::string& code,
                                                        const std::string& sessionId);
    static HttpRequest InitializeAuthTempLogin();
    static HttpRequest InitializeAuthDeleteAccount(const std::string& sessionId);
    static HttpRequest InitializeAddVideo(const std::string& sessionId, int userVideoId, const std::string& name,
                                          const std::string& description, const std::string& json,
                                          std::string thumbnailJpeg);
    static HttpRequest InitializeGetVideoState(const std::string& sessionId, int videoId);
    static HttpRequest InitializeCloudSave(const std::string& sessionId, const std::string& requestId, int saveId,
                                           const std::string& saveHash, const std::string& data, bool ignoreConflict);
    static HttpRequest InitializeCloudCheck(const std::string& sessionId, const std::string& requestId, int saveId,
                                            const std::string& saveHash);
    static HttpRequest InitializeCloudLoad(const std::string& sessionId, int saveId);
    static HttpRequest InitializeGetMusic(const std::string& url);

private:
    class TaskHost;

    static HttpRequest Post(std::string_view action, Form form);
    void Update();

    const Clock& mClock;
    std::string mBaseUrl;
    std::function<std::optional<std::string>()> mPollBaseUrl;
    std::vector<TaskPtr> mPendingTasks;
    std::vector<TaskPtr> mActiveTasks;
};

}  // namespace harvelle
