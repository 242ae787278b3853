#pragma once

#include <gmock/gmock.h>

#include "scenes/play_list.h"
#include "support/running_service.h"

namespace harvelle {

/// 0 for a success.
inline int ErrorOf(const JsonValue& envelope) {
    if (envelope.At("isSuccess").AsBool()) return 0;
    EXPECT_NE(envelope.At("errMsg").AsString(), "");
    return envelope.At("errCode").AsInt();
}

/// The form with another value for one field, or without it.
inline Form With(Form form, const std::string& name, const std::optional<std::string>& value) {
    std::erase_if(form.fields, [&](const FormField& field) { return field.name == name; });
    if (value) form.fields.push_back({name, *value});
    return form;
}

inline std::string Walk(double seconds) {
    return ScenesSequence{{{"Mini-scene-Walk", seconds}}}.ConvertToString();
}

/// The real service over HTTP, making tiny films one at a time.
class ServiceTest : public testing::Test, protected WebProtocol {
protected:
    JsonValue AskCode(const std::string& email) {
        return mService.Post(AUTH_EMAIL_REQUEST_CODE_ACTION, {{{"email", email}}});
    }

    JsonValue LogIn(const std::string& email, const std::string& code, const std::string& session = {}) {
        return mService.Post(AUTH_EMAIL_LOGIN_WITH_CODE_ACTION,
                             {{{"email", email}, {"temppass", code}, {"sessionid", session}}});
    }

    /// The result of signing in.
    JsonValue SignIn(const std::string& email, const std::string& session = {}) {
        EXPECT_EQ(ErrorOf(AskCode(email)), 0);
        return LogIn(email, NewestCode(mService.Data()), session).At("result");
    }

    std::string SessionOf(const std::string& email) { return SignIn(email).At("sessionid").AsString(); }
    JsonValue Load(const std::string& session) { return mService.Post(CLOUD_LOAD_ACTION, {{{"sessionid", session}}}); }

    /// The account's last export, once it has ended.
    JsonValue AwaitExport(const std::string& session) {
        EXPECT_TRUE(Eventually([&] { return mService.Exports(session).back().At("ready") == 1; }));
        return mService.Exports(session).back();
    }

    /// Whether any file of the service, but for its mails, holds the text.
    bool IsOnDisk(std::string_view text) {
        return std::ranges::any_of(std::filesystem::recursive_directory_iterator(mService.Data()),
                                   [&](const auto& entry) {
                                       return entry.path().extension() != ".eml" &&
                                              ReadFile(entry.path()).value_or("").find(text) != std::string::npos;
                                   });
    }

    RunningService mService{{"--width", "64", "--renders", "1"}};
};

}  // namespace harvelle
