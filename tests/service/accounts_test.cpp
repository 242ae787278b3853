#include <fmt/core.h>

#include <future>

#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "service/render_service.h"
#include "service/service_test.h"
#include "service/sockets.h"
#include "support/captured_log.h"

namespace harvelle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using SignInTest = ServiceTest;

TEST_F(SignInTest, ACodeWorksOnceAndLeavesNoSecretBehind) {
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "123456")), AuthNoEmailRequestTempPass);
    EXPECT_EQ(ErrorOf(AskCode(" Sam@Example.org ")), 0);
    EXPECT_EQ(ErrorOf(AskCode("sam@example.org")), AuthWaitBeforeNextRequestTempPass);
    const std::string code = NewestCode(mService.Data());
    EXPECT_THAT(code, testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(ErrorOf(LogIn("kim@example.org", code)), AuthNoEmailRequestTempPass);
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "")), AuthEmptyTempPass);

    const JsonValue result = LogIn("sam@example.org", code, "a session that has ended").At("result");
    const std::string session = result.At("sessionid").AsString();
    EXPECT_EQ(result.At("moved"), false);
    EXPECT_GE(session.size(), 32u);
    EXPECT_THAT(mService.Exports(session), IsEmpty());
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", code)), AuthNoEmailRequestTempPass);

    EXPECT_TRUE(IsOnDisk("sam@example.org"));
    EXPECT_FALSE(IsOnDisk(session));
    mService.Process().Signal();
    const std::string log = mService.Process().ReadAll();
    EXPECT_THAT(log, Not(HasSubstr(session)));
    EXPECT_THAT(log, Not(HasSubstr(" " + code)));
    EXPECT_EQ(mService.Process().Wait(), 0);
}

TEST_F(SignInTest, FiveWrongTriesSpoilTheCodeAlsoAcrossARestart) {
    AskCode("sam@example.org");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "wrong")), AuthWrongTempPass);
    mService.Start();
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", NewestCode(mService.Data()))), AuthWrongTempPassAttemptsExceed);
}

TEST_F(SignInTest, OnlyPlainAddressesAreMailed) {
    EXPECT_EQ(ErrorOf(AskCode(" ")), AuthEmptyEmail);
    for (const std::string email :
         {"sam", "sam@example", "@example.org", "a@b@example.org", "sam@example.org\r\nBcc: kim@example.org",
          "sam@example.org>,<kim@example.org", "../../sam@example.org"})
        EXPECT_EQ(ErrorOf(AskCode(email)), AuthIncorrectEmail) << email;
    EXPECT_FALSE(exists(mService.Data() / "mail"));
}

TEST_F(SignInTest, AnAnonymousSessionBringsItsExportsAndNeverAnothersSaveId) {
    const std::string first = mService.NewSession(), second = mService.NewSession();
    mService.Save(first, "a", 0, "first");
    mService.Save(second, "b", 0, "second");
    mService.Export(second, Walk(0.1));
    EXPECT_EQ(SignIn("sam@example.org", first).At("saveid"), 1);

    const JsonValue result = SignIn("sam@example.org", second);
    const std::string session = result.At("sessionid").AsString();
    EXPECT_EQ(result.At("moved"), true);
    EXPECT_EQ(result.At("saveid"), 0);
    EXPECT_THAT(mService.Exports(session), SizeIs(1));
    EXPECT_EQ(Load(session).At("result").At("data"), "first");
    EXPECT_EQ(ErrorOf(Load(second)), AuthNoSession);

    EXPECT_EQ(SignIn("kim@example.org", session).At("moved"), false);
    EXPECT_THAT(mService.Exports(session), SizeIs(1));
}

TEST_F(SignInTest, EveryOperationChecksItsSession) {
    for (const auto action : {AUTH_DELETE_ACCOUNT_ACTION, ADD_VIDEO_ACTION, GET_VIDEO_STATE_ACTION, CLOUD_SAVE_ACTION,
                              CLOUD_CHECK_ACTION, CLOUD_LOAD_ACTION}) {
        mService.NewSession();
        EXPECT_EQ(ErrorOf(mService.Post(action, {})), AuthNoSession) << action;
        EXPECT_EQ(ErrorOf(mService.Post(action, {{{"sessionid", "' OR 1=1 --"}}})), AuthNoSession) << action;
    }
}

TEST(SignInCodes, ExpireAndCanBeRenewedByTheClock) {
    const TempFolder data;
    const CapturedLog log;
    Services services;
    Services::Emplace<Resources>(ContentFolder());
    std::int64_t now = 1'000'000;
    RenderService service({.dataFolder = data.Path(), .now = [&] { return now; }});
    const auto post = [&](std::string_view action, const std::string& code = {}) {
        return ErrorOf(JsonValue::Parse(service.Post(action, "", "email=sam%40example.org&temppass=" + code).value()));
    };
    const auto ask = [&] { return post(WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION); };
    const auto logIn = [&] { return post(WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION, NewestCode(data.Path())); };

    ask();
    now += 59;
    EXPECT_EQ(ask(), WebProtocol::AuthWaitBeforeNextRequestTempPass);
    now += 1;
    EXPECT_EQ(ask(), 0);
    now += 601;
    EXPECT_EQ(logIn(), WebProtocol::AuthRequestTempPass);
    ask();
    now += 600;
    EXPECT_EQ(logIn(), 0);
}

/// Plays the mail server for one connection and returns all that it was told.
std::string ServeSmtp(const FileDescriptor& listener, bool accepts) {
    const FileDescriptor client(accept(listener.Get(), nullptr, nullptr));
    std::string heard;
    client.WriteAll("220 ready\r\n");
    for (std::string line; !(line = Receive(client, "\r\n")).empty() && !line.starts_with("QUIT");) {
        heard += line;
        if (line.starts_with("DATA")) {
            client.WriteAll("354 go on\r\n");
            heard += Receive(client, "\r\n.\r\n");
        }
        client.WriteAll(line.starts_with("RCPT") && !accepts ? "550 no\r\n" : "250 ok\r\n");
    }
    return heard;
}

TEST(SignInMail, GoesBySmtpAndAFailureCanBeTriedAgainAtOnce) {
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener.Get(), 1), 0);
    ASSERT_EQ(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    const RunningService service({"--smtp", fmt::format("smtp://127.0.0.1:{}", ntohs(address.sin_port))});

    std::string heard;
    for (const bool accepts : {false, true}) {
        auto server = std::async(std::launch::async, ServeSmtp, std::cref(listener), accepts);
        EXPECT_EQ(ErrorOf(service.Post(WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION, {{{"email", "sam@example.org"}}})),
                  accepts ? 0 : WebProtocol::AuthCantSendTempPassEmail);
        heard = server.get();
    }
    EXPECT_THAT(heard, HasSubstr("RCPT TO:<sam@example.org>"));
    EXPECT_FALSE(exists(service.Data() / "mail"));
    EXPECT_EQ(ErrorOf(service.Post(WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION,
                                   {{{"email", "sam@example.org"}, {"temppass", CodeIn(heard)}}})),
              0);
}

}  // namespace
}  // namespace harvelle
