/*
 * Turns the arguments of each service operation into an HTTP request. The operations fill a form
 * and pass it to `Post`, which puts the service's address before the action's path; music alone is
 * fetched from an address of its own. Optional values are left out of the form instead of being
 * sent empty, so the service can tell that they were not given.
 */
#include "online/web/video_render_api.h"

namespace harvelle {
namespace {

Form FormOf(std::initializer_list<FormField> fields) {
    return {.fields = fields};
}

// Saving and checking identify a save by the same four fields, so a change here affects both
// requests.
Form CloudForm(const std::string& sessionId, const std::string& requestId, int saveId, const std::string& saveHash) {
    return FormOf({{"sessionid", sessionId},
                   {"requestid", requestId},
                   {"saveid", std::to_string(saveId)},
                   {"savehash", saveHash}});
}

}  // namespace

// The base address is read when the request is made. While it is still empty, the request holds
// only the action's path, and `VideoRenderApi::Update` adds the address before sending.
HttpRequest VideoRenderApi::Post(std::string_view action, Form form) {
    return HttpRequest::Post(GetInstance().mBaseUrl + std::string(action), std::move(form));
}

HttpRequest VideoRenderApi::InitializeGetAppVersion(const std::string& platform) {
    return Post(GET_APP_VERSION_ACTION, FormOf({{"platform", platform}}));
}

HttpRequest VideoRenderApi::InitializeAuthEmailRequestCode(const std::string& email) {
    return Post(AUTH_EMAIL_REQUEST_CODE_ACTION, FormOf({{"email", email}}));
}

HttpRequest VideoRenderApi::InitializeAuthEmailLoginWithCode(const std::string& email, const std::string& code,
                                                             const std::string& sessionId) {
    Form form = FormOf({{"email", email}, {"temppass", code}});
    // Someone who logs in without a session yet sends only the address and the code.
    if (!sessionId.empty()) form.fields.push_back({"sessionid", sessionId});
    return Post(AUTH_EMAIL_LOGIN_WITH_CODE_ACTION, std::move(form));
}

HttpRequest VideoRenderApi::InitializeAuthTempLogin() {
    return Post(AUTH_TEMP_LOGIN_ACTION, {});
}

HttpRequest VideoRenderApi::InitializeAuthDeleteAccount(const std::string& sessionId) {
    return Post(AUTH_DELETE_ACCOUNT_ACTION, FormOf({{"sessionid", sessionId}}));
}

HttpRequest VideoRenderApi::InitializeAddVideo(const std::string& sessionId, int userVideoId, const std::string& name,
                                               const std::string& description, const std::string& json,
                                               std::string thumbnailJpeg) {
    Form form = FormOf({{"sessionid", sessionId},
                        {"uservideoid", std::to_string(userVideoId)},
                        {"videoname", name},
                        {"videodescr", description},
                        {"json", json}});
    // The thumbnail travels as a file part next to the text fields, and must already be encoded as
    // JPEG.
    form.file = FormFile{"thumb", "thumb.jpeg", "image/jpeg", std::move(thumbnailJpeg)};
    return Post(ADD_VIDEO_ACTION, std::move(form));
}

HttpRequest VideoRenderApi::InitializeGetVideoState(const std::string& sessionId, int videoId) {
    Form form = FormOf({{"sessionid", sessionId}});
    // Leaving out the id asks for every video of the session.
    if (videoId != ALL_VIDEOS) form.fields.push_back({"videoid", std::to_string(videoId)});
    return Post(GET_VIDEO_STATE_ACTION, std::move(form));
}

HttpRequest VideoRenderApi::InitializeCloudSave(const std::string& sessionId, const std::string& requestId, int saveId,
                                                const std::string& saveHash, const std::string& data,
                                                bool ignoreConflict) {
    Form form = CloudForm(sessionId, requestId, saveId, saveHash);
    // The field is present only when a conflict is to be overridden; there is no "0" form of it.
    if (ignoreConflict) form.fields.push_back({"override", "1"});
    form.fields.push_back({"data", data});
    return Post(CLOUD_SAVE_ACTION, std::move(form));
}

HttpRequest VideoRenderApi::InitializeCloudCheck(const std::string& sessionId, const std::string& requestId, int saveId,
                                                 const std::string& saveHash) {
    return Post(CLOUD_CHECK_ACTION, CloudForm(sessionId, requestId, saveId, saveHash));
}

HttpRequest VideoRenderApi::InitializeCloudLoad(const std::string& sessionId, int saveId) {
    Form form = FormOf({{"sessionid", sessionId}});
    // Zero and negative ids mean that no particular save is wanted: 7 is sent as "7", while 0
    // leaves only the session in the form.
    if (saveId > 0) form.fields.push_back({"saveid", std::to_string(saveId)});
    return Post(CLOUD_LOAD_ACTION, std::move(form));
}

// `url` is used as it stands, without the service's address before it.
HttpRequest VideoRenderApi::InitializeGetMusic(const std::string& url) {
    return HttpRequest::GetAudio(url);
}

}  // namespace harvelle
