/*
 * Turns a posted form into a JSON envelope: Post parses the body into a Request, Run picks the
 * operation by its path, and the result or the exception that ended it decides what the envelope
 * says. An operation gives up by throwing a Refusal, whose code and message go to the client.
 * Accounts, exports and cloud saves work on one database, in a data folder that stays locked for
 * as long as the service lives.
 */
#include "service/render_service.h"

#include "platform/system/log.h"
#include "service/cloud.h"
#include "service/film/film_plan.h"
#include "service/schema.h"

namespace harvelle {
namespace {

/// A service that has just been killed holds the folder until it and its children are gone.
constexpr std::chrono::seconds HANDOVER(2);

std::string Refuse(WebProtocol::RequestError code, std::string_view message) {
    return JsonValue(JsonValue::Object{{"isSuccess", false}, {"errCode", static_cast<int>(code)}, {"errMsg", message}})
        .ToJson();
}

// Runs before any other member is built, so whoever is given mSettings finds a public URL to which
// a path can be appended directly.
ServiceSettings Completed(ServiceSettings settings) {
    if (!settings.publicUrl.ends_with('/')) settings.publicUrl += '/';
    return settings;
}

}  // namespace

// Members are built in the order in which the header declares them: the lock has to be held before
// the database is opened, and the database has to exist before the accounts and exports that use
// it. Destruction runs backwards, so the lock goes last.
RenderService::RenderService(ServiceSettings settings)
    : mSettings(Completed(std::move(settings))),
      mLock(mSettings.dataFolder, HANDOVER),
      mDatabase(mSettings.dataFolder / "service.sqlite", SCHEMA),
      mAccounts(mDatabase, mSettings),
      mExports(mDatabase, mSettings, RequireMusics()) {}

std::optional<std::string> RenderService::Post(std::string_view path, std::string_view contentType,
                                               std::string_view body) {
    try {
        auto result = Run(path, Request(contentType, body));
        // An unknown path is no refusal: the caller gets nothing and chooses the answer itself.
        if (!result) return std::nullopt;
        return JsonValue().Set("isSuccess", true).Set("result", std::move(*result)).ToJson();
    } catch (const Refusal& refusal) {
        return Refuse(refusal.code, refusal.what());
    } catch (const std::exception& error) {
        // The cause goes to the log only; the client gets a general message.
        Log::Report("{} failed: {}", path, error.what());
        return Refuse(WebProtocol::OtherError, "The service has a problem. Please try again later.");
    }
}

std::string RenderService::RefuseTooLarge() {
    // With a general code the app would take this for a broken connection, and keep trying.
    return Refuse(WebProtocol::RenderWrongRequest,
                  fmt::format("That is more than the {} MB that the service takes.", MAX_BODY >> 20));
}

std::optional<JsonValue> RenderService::Run(std::string_view path, const Request& request) {
    if (path == WebProtocol::GET_APP_VERSION_ACTION) return AppVersion(request);
    if (path == WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION) return mAccounts.RequestCode(request);
    if (path == WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION) return mAccounts.LogInWithCode(request);
    if (path == WebProtocol::AUTH_TEMP_LOGIN_ACTION) return mAccounts.LogInAnonymously();
    if (path == WebProtocol::AUTH_DELETE_ACCOUNT_ACTION) return DeleteAccount(request);
    if (path == WebProtocol::ADD_VIDEO_ACTION) return mExports.Add(request);
    if (path == WebProtocol::GET_VIDEO_STATE_ACTION) return mExports.List(request);
    if (path == WebProtocol::CLOUD_SAVE_ACTION) return Cloud::Save(mDatabase, request);
    if (path == WebProtocol::CLOUD_CHECK_ACTION) return Cloud::Check(mDatabase, request);
    if (path == WebProtocol::CLOUD_LOAD_ACTION) return Cloud::Load(mDatabase, request);
    return std::nullopt;
}

JsonValue RenderService::AppVersion(const Request& request) const {
    // A missing platform ends in the same code as an unknown one.
    const std::string_view platform = request.Text("platform", WebProtocol::ErrorUnknownAppPlatform);
    if (platform != "android" && platform != "ios" && platform != "linux")
        throw Refusal(WebProtocol::ErrorUnknownAppPlatform, "There is no Harvelle for that platform.");
    return JsonValue::Object{{"current_version", mSettings.currentVersion},
                             {"last_acceptable_version", mSettings.lastAcceptableVersion}};
}

JsonValue RenderService::DeleteAccount(const Request& request) {
    // The account is deleted first, as the argument, and the result tells which files to remove.
    // Scrubbing has to wait until the rows are gone.
    mExports.RemoveFiles(mAccounts.Delete(request));
    mDatabase.Scrub();
    return true;
}

}  // namespace harvelle
