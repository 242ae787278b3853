#pragma once

#include "online/web/task.h"

// The task types. Start times are engine times, and either callback may be empty.
namespace harvelle {

struct VideoRenderApi::GetAppVersionTask {
    static TaskPtr Create(const std::string& platform, double startTime, GetVersionAction onFinish,
                          ErrorAction onError = {});
};

struct VideoRenderApi::AuthRequestEmailCodeTask {
    static TaskPtr Create(const std::string& email, double startTime, Action onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::AuthLoginByEmailConfirmCodeTask {
    /// `sessionId` is the temporary session whose renders move to the account, or empty.
    static TaskPtr Create(const std::string& email, const std::string& code, const std::string& sessionId,
                          double startTime, AuthLoginAction onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::AuthTempLoginTask {
    /// Finishes with the new session's id.
    static TaskPtr Create(double startTime, StringAction onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::AuthDeleteAccountTask {
    static TaskPtr Create(const std::string& sessionId, double startTime, Action onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::AddVideoTask {
    /// Encodes the thumbnail at once. Finishes with the service's id of the new render.
    static TaskPtr Create(const std::string& sessionId, int userVideoId, const std::string& name,
                          const std::string& description, const std::string& json, const Bitmap& thumbnail,
                          double startTime, StringAction onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::GetVideoStateTask {
    static TaskPtr Create(const std::string& sessionId, int videoId, double startTime, VideoStateAction onFinish,
                          ErrorAction onError = {});
};

struct VideoRenderApi::CloudSaveTask {
    static TaskPtr Create(const std::string& sessionId, const std::string& requestId, int saveId,
                          const std::string& saveHash, const std::string& data, bool ignoreConflict, double startTime,
                          CloudSaveAction onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::CloudCheckTask {
    static TaskPtr Create(const std::string& sessionId, const std::string& requestId, int saveId,
                          const std::string& saveHash, double startTime, CloudCheckAction onFinish,
                          ErrorAction onError = {});
};

struct VideoRenderApi::CloudLoadTask {
    /// A `saveId` of 0 asks for the newest save.
    static TaskPtr Create(const std::string& sessionId, int saveId, double startTime, CloudLoadAction onFinish,
                          ErrorAction onError = {});
};

struct VideoRenderApi::WebTextureLoaderTask {
    /// A recently loaded address finishes inside this call, which then returns null.
    static TaskPtr Create(const std::string& url, double startTime, TextureAction onFinish, ErrorAction onError = {});
};

struct VideoRenderApi::GetMusicTask {
    /// `url` may be the path of a file in the app's content folder.
    static TaskPtr Create(const std::string& url, double startTime, AudioClipAction onFinish, ErrorAction onError = {});
};

}  // namespace harvelle
