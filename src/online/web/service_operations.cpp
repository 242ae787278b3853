/*
 * Defines the service's operations: each `Create` pairs a request with a reader for its answer and
 * wraps both in a `ServiceTask`. A reader turns the JSON result into a tuple, whose elements
 * become the arguments of the completion callback in the same order. The task runs the reader only
 * once the service has reported success, and turns an exception from it into a call of the error
 * callback.
 */
#include <algorithm>
#include <cctype>
#include <tuple>

#include "foundation/json/json_value.h"
#include "online/web/service_task.h"
#include "online/web/web_tasks.h"

namespace harvelle {
namespace {

using Api = VideoRenderApi;

constexpr int THUMBNAIL_QUALITY = 75;

/// `read` turns the result into the tuple of the completion callback's arguments.
template <class Callback, class Read>
ResultReader Expecting(std::string expected, Read read, Callback onFinish) {
    ResultReader reader{.expected = std::move(expected)};
    // With no callback `deliver` stays empty, and the result is then not read or checked at all.
    if (onFinish) {
        reader.deliver = [read, onFinish = std::move(onFinish)](const JsonValue& result) {
            // The whole result is read before the callback starts, so a result that fails to read
            // never reaches it in part.
            std::apply(onFinish, read(result));
        };
    }
    return reader;
}

// For answers that carry a session id; the flag makes the task withhold the whole answer from the
// log.
template <class Callback, class Read>
ResultReader ExpectingSession(Read read, Callback onFinish) {
    ResultReader reader = Expecting("sessionId", read, std::move(onFinish));
    reader.holdsSession = true;
    return reader;
}

// The empty name tells the task that a result is not required. It then passes a default value,
// which the reader ignores, and the empty tuple calls `onFinish` without arguments.
ResultReader ExpectingNothing(Api::Action onFinish) {
    return Expecting(
        {}, [](const JsonValue&) { return std::tuple(); }, std::move(onFinish));
}

Api::TaskPtr MakeTask(HttpRequest request, double startTime, ResultReader reader, Api::ErrorAction onError) {
    return std::make_shared<ServiceTask>(std::move(request), startTime, std::move(onError), std::move(reader));
}

// For operations whose result is itself the value, such as a new id, and not an object with
// fields.
auto ReadText(const JsonValue& result) {
    return std::tuple(result.ToText());
}

auto ReadVersions(const JsonValue& result) {
    return std::tuple(result.At("current_version").AsInt(), result.At("last_acceptable_version").AsInt());
}

// The order is that of the arguments of `AuthLoginAction`: session, moved flag, save id.
auto ReadLogin(const JsonValue& result) {
    return std::tuple(result.At("sessionid").ToText(), result.At("moved").ToBool(), result.At("saveid").AsInt());
}

auto ReadVideoStates(const JsonValue& result) {
    std::vector<Api::VideoStateResult> videos;
    for (const JsonValue& video : result.AsArray()) {
        const JsonValue& error = video.At("errmsg");
        videos.push_back({
            .mId = video.At("id").AsInt(),
            .mUserVideoId = video.At("user_video_id").AsInt(),
            .mName = video.At("video_name").ToText(),
            .mDescription = video.At("video_descr").ToText(),
            .mPercent = static_cast<float>(video.At("percent").AsDouble()),
            .mReady = video.At("ready").AsInt() != 0,
            .mErrorMessage = error.IsNull() ? std::nullopt : std::optional(error.ToText()),
            .mVideoURL = video.At("videourl").ToText(),
            .mThumbURL = video.At("thumburl").ToText(),
        });
    }
    return std::tuple(std::move(videos));
}

/// In upper case.
std::string ReadSaveStatus(const JsonValue& result) {
    std::string status = result.At("saveStatus").AsString();
    // The parameter is an unsigned char because `std::toupper` is undefined for negative values,
    // which a plain char can have for bytes above 127.
    std::ranges::transform(status, status.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return status;
}

auto ReadCloudSave(const JsonValue& result) {
    using enum Api::CloudSaveStatus;
    // Upper case makes the comparisons below ignore case, so "Saved" and "SAVED" are the same
    // status.
    const std::string status = ReadSaveStatus(result);
    const int saveId = result.At("saveid").AsInt();
    if (status == "SAVED") return std::tuple(Saved, saveId);
    if (status == "CONFLICT") return std::tuple(Conflict, saveId);
    if (status == "BLOCKED") return std::tuple(Blocked, saveId);
    // The text ends in a colon because the task appends the result's JSON to it for the error
    // callback.
    throw ResultReader::Unusable("Invalid cloud save status: ");
}

// Here "OK" in any case is the only status that allows a save; any other counts as a conflict and
// raises no error, unlike in `ReadCloudSave`. For example, `requestFound` 0 with "ok" gives
// REQUEST_NOT_FOUND_SAVE_ALLOWED, while 1 with "blocked" gives SAVE_CONFLICT.
auto ReadCloudCheck(const JsonValue& result) {
    using enum Api::CloudCheckStatus;
    const bool found = result.At("requestFound").AsInt() == 1;
    const auto allowed = found ? REQUEST_FOUND_SAVE_ALLOWED : REQUEST_NOT_FOUND_SAVE_ALLOWED;
    return std::tuple(ReadSaveStatus(result) == "OK" ? allowed : SAVE_CONFLICT, result.At("saveid").AsInt());
}

auto ReadCloudLoad(const JsonValue& result) {
    return std::tuple(result.At("saveid").AsInt(), result.At("data").ToText());
}

}  // namespace

// The name given to `Expecting` ends up in the error text: "Successful json doesn't contain app
// version".
Api::TaskPtr Api::GetAppVersionTask::Create(const std::string& platform, double startTime, GetVersionAction onFinish,
                                            ErrorAction onError) {
    return MakeTask(InitializeGetAppVersion(platform), startTime,
                    Expecting("app version", ReadVersions, std::move(onFinish)), std::move(onError));
}

Api::TaskPtr Api::AuthRequestEmailCodeTask::Create(const std::string& email, double startTime, Action onFinish,
                                                   ErrorAction onError) {
    return MakeTask(InitializeAuthEmailRequestCode(email), startTime, ExpectingNothing(std::move(onFinish)),
                    std::move(onError));
}

// `sessionId` may be empty, in which case the request leaves it out.
Api::TaskPtr Api::AuthLoginByEmailConfirmCodeTask::Create(const std::string& email, const std::string& code,
                                                          const std::string& sessionId, double startTime,
                                                          AuthLoginAction onFinish, ErrorAction onError) {
    return MakeTask(InitializeAuthEmailLoginWithCode(email, code, sessionId), startTime,
                    ExpectingSession(ReadLogin, std::move(onFinish)), std::move(onError));
}

// The result is the bare session id, hence the plain text reader together with the withheld log.
Api::TaskPtr Api::AuthTempLoginTask::Create(double startTime, StringAction onFinish, ErrorAction onError) {
    return MakeTask(InitializeAuthTempLogin(), startTime, ExpectingSession(ReadText, std::move(onFinish)),
                    std::move(onError));
}

Api::TaskPtr Api::AuthDeleteAccountTask::Create(const std::string& sessionId, double startTime, Action onFinish,
                                                ErrorAction onError) {
    return MakeTask(InitializeAuthDeleteAccount(sessionId), startTime, ExpectingNothing(std::move(onFinish)),
                    std::move(onError));
}

// The thumbnail is encoded during this call, so the cost falls on the caller's frame, and the
// request carries the JPEG bytes instead of the bitmap.
Api::TaskPtr Api::AddVideoTask::Create(const std::string& sessionId, int userVideoId, const std::string& name,
                                       const std::string& description, const std::string& json, const Bitmap& thumbnail,
                                       double startTime, StringAction onFinish, ErrorAction onError) {
    return MakeTask(
        InitializeAddVideo(sessionId, userVideoId, name, description, json, EncodeJpeg(thumbnail, THUMBNAIL_QUALITY)),
        startTime, Expecting("videoId", ReadText, std::move(onFinish)), std::move(onError));
}

// The result is read as an array even when `videoId` names a single video.
Api::TaskPtr Api::GetVideoStateTask::Create(const std::string& sessionId, int videoId, double startTime,
                                            VideoStateAction onFinish, ErrorAction onError) {
    return MakeTask(InitializeGetVideoState(sessionId, videoId), startTime,
                    Expecting("video state", ReadVideoStates, std::move(onFinish)), std::move(onError));
}

// A conflict or a block is a successful answer here: it arrives through `onFinish` with its
// status, not through `onError`.
Api::TaskPtr Api::CloudSaveTask::Create(const std::string& sessionId, const std::string& requestId, int saveId,
                                        const std::string& saveHash, const std::string& data, bool ignoreConflict,
                                        double startTime, CloudSaveAction onFinish, ErrorAction onError) {
    return MakeTask(InitializeCloudSave(sessionId, requestId, saveId, saveHash, data, ignoreConflict), startTime,
                    Expecting("saveId", ReadCloudSave, std::move(onFinish)), std::move(onError));
}

// Sends the save's hash but none of its data.
Api::TaskPtr Api::CloudCheckTask::Create(const std::string& sessionId, const std::string& requestId, int saveId,
                                         const std::string& saveHash, double startTime, CloudCheckAction onFinish,
                                         ErrorAction onError) {
    return MakeTask(InitializeCloudCheck(sessionId, requestId, saveId, saveHash), startTime,
                    Expecting("saveId", ReadCloudCheck, std::move(onFinish)), std::move(onError));
}

// With a `saveId` of zero or less the request names no save; the id in the answer tells which one
// was loaded.
Api::TaskPtr Api::CloudLoadTask::Create(const std::string& sessionId, int saveId, double startTime,
                                        CloudLoadAction onFinish, ErrorAction onError) {
    return MakeTask(InitializeCloudLoad(sessionId, saveId), startTime,
                    Expecting("save", ReadCloudLoad, std::move(onFinish)), std::move(onError));
}

}  // namespace harvelle
