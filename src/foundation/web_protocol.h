/*
 * Holds the numbers and strings on which the client and the render service must agree: result
 * codes, the paths of the requests and the start of the service's greeting. The codes are grouped
 * in blocks by their first number, and IsRefusal splits them at 1000 into failures to communicate
 * and refusals. It is all constants, with no state.
 */
#pragma once

#include <string_view>

namespace harvelle {

/// What the app and the render service have agreed on. docs/service.md describes it.
struct WebProtocol {
    /// Codes below `AuthNoSession` count as failures to communicate; the others are the service's refusals.
    enum RequestError : int {
        CommunicationError = -2,
        InvalidJson = -3,
        OtherError = 1,
        // Codes without a number count on from the one above, so this is 2 and the next 3. An
        // entry put in the middle of a block would shift all that follow it there and break the
        // agreement with the service; add new ones at the end of a block.
        ErrorVideoFileNameCreationFailLimit,
        ErrorUnknownAppPlatform,

        AuthNoSession = 1000,
        AuthEmptyEmail,
        AuthNoEmailRequestTempPass,
        AuthEmptyTempPass,
        AuthRequestTempPass,
        // This is 1005, counted from 1000.
        AuthWrongTempPass,
        AuthWrongTempPassAttemptsExceed,
        AuthCantCreateUser,
        AuthCantCreateSession,
        AuthWaitBeforeNextRequestTempPass,
        AuthCantSendTempPassEmail,
        AuthIncorrectEmail,

        CloudWrongSaveId = 2000,
        CloudEmptyData,
        CloudNoData,
        CloudEmptyRequestId,
        CloudEmptySaveHash,
        CloudRequestIdBlocked,

        RenderWrongUserVideoId = 4000,
        RenderNoJson,
        RenderThumbFileNotFound,
        RenderWrongAddjsonData,
        RenderVideoNotReady,
        RenderNoVideo,
        RenderVideoNotFound,
        RenderVideoFileNotFound,
        RenderError,
        RenderVideoInQueue,
        RenderWrongRequest,
        RenderWrongVideo,
        RenderWrongPercent,
        RenderWrongParams,
        RenderTaskNotAssigned,
        RenderTaskAlreadyProcessed,
        RenderJsonNoVideoData,
    };

    // -3, 1 and 3 give false; 1000, 2005 and 4016 give true.
    static constexpr bool IsRefusal(int code) { return code >= AuthNoSession; }

    static constexpr std::string_view GET_APP_VERSION_ACTION = "appversion.php";
    static constexpr std::string_view AUTH_EMAIL_REQUEST_CODE_ACTION = "auth/requesttemppass.php";
    static constexpr std::string_view AUTH_EMAIL_LOGIN_WITH_CODE_ACTION = "auth/logintemppass.php";
    static constexpr std::string_view AUTH_TEMP_LOGIN_ACTION = "auth/logintemporary.php";
    static constexpr std::string_view AUTH_DELETE_ACCOUNT_ACTION = "auth/delaccount.php";
    static constexpr std::string_view ADD_VIDEO_ACTION = "addjson.php";
    static constexpr std::string_view GET_VIDEO_STATE_ACTION = "getvideostate.php";
    static constexpr std::string_view CLOUD_SAVE_ACTION = "cloud/save.php";
    static constexpr std::string_view CLOUD_CHECK_ACTION = "cloud/check.php";
    static constexpr std::string_view CLOUD_LOAD_ACTION = "cloud/load.php";

    /// What the service's first line on stdout starts with; its address follows.
    static constexpr std::string_view LISTENING = "listening on ";
};

}  // namespace harvelle
