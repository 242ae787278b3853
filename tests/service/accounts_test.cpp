/*
 * Tests signing in by mailed code: asking for one, its limits in time and tries, what moves from
 * an anonymous session to the account, and delivery over SMTP. Most tests talk to a running
 * service process and read the code from its data folder. The test of expiry runs the service in
 * its own process to control the clock. The mail tests play the server themselves on a loopback
 * port, in a second thread, because the service talks to it while the request is still waiting for
 * its answer.
 */
#include <fmt/core.h>

#include <openssl/ssl.h>

#include <future>

#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "service/render_service.h"
#include "service/service_test.h"
#include "service/sockets.h"
#include "support/captured_log.h"
#include "support/certificate.h"

namespace harvelle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using SignInTest = ServiceTest;

TEST_F(SignInTest, ACodeWorksOnceAndLeavesNoSecretBehind) {
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "123456")), AuthNoEmailRequestTempPass);
    // Spaces and capitals are removed from the address, so the next request counts as the same one
    // and has to wait.
    EXPECT_EQ(ErrorOf(AskCode(" Sam@Example.org ")), 0);
    EXPECT_EQ(ErrorOf(AskCode("sam@example.org")), AuthWaitBeforeNextRequestTempPass);
    const std::string code = NewestCode(mService.Data());
    EXPECT_THAT(code, testing::MatchesRegex("[0-9]{6}"));
    // A code belongs to the address that asked for it. Neither this try nor the empty one below
    // uses it up.
    EXPECT_EQ(ErrorOf(LogIn("kim@example.org", code)), AuthNoEmailRequestTempPass);
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "")), AuthEmptyTempPass);

    // The session sent along is unknown to the service. That does not prevent signing in; there is
    // just nothing to move.
    const JsonValue result = LogIn("sam@example.org", code, "a session that has ended").At("result");
    const std::string session = result.At("sessionid").AsString();
    EXPECT_EQ(result.At("moved"), false);
    EXPECT_GE(session.size(), 32u);
    EXPECT_THAT(mService.Exports(session), IsEmpty());
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", code)), AuthNoEmailRequestTempPass);

    // Finding the address shows that the search works, which gives meaning to not finding the
    // session id.
    EXPECT_TRUE(IsOnDisk("sam@example.org"));
    EXPECT_FALSE(IsOnDisk(session));
    // The process has to end before its whole log can be read.
    mService.Process().Signal();
    const std::string log = mService.Process().ReadAll();
    EXPECT_THAT(log, Not(HasSubstr(session)));
    // The space in front keeps the same six digits inside a longer number from counting as a leak.
    EXPECT_THAT(log, Not(HasSubstr(" " + code)));
    EXPECT_EQ(mService.Process().Wait(), 0);
}

TEST_F(SignInTest, FiveWrongTriesSpoilTheCodeAlsoAcrossARestart) {
    AskCode("sam@example.org");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ErrorOf(LogIn("sam@example.org", "wrong")), AuthWrongTempPass);
    mService.Start();
    // Even the right code is refused now. The tries are counted on disk, or the restart would have
    // given five more.
    EXPECT_EQ(ErrorOf(LogIn("sam@example.org", NewestCode(mService.Data()))), AuthWrongTempPassAttemptsExceed);
}

TEST_F(SignInTest, OnlyPlainAddressesAreMailed) {
    EXPECT_EQ(ErrorOf(AskCode(" ")), AuthEmptyEmail);
    // Besides incomplete addresses these include ones that would add a mail header, name a second
    // recipient or lead out of a folder if they were used as they are.
    for (const std::string email :
         {"sam", "sam@example", "@example.org", "a@b@example.org", "sam@example.org\r\nBcc: kim@example.org",
          "sam@example.org>,<kim@example.org", "../../sam@example.org"})
        EXPECT_EQ(ErrorOf(AskCode(email)), AuthIncorrectEmail) << email;
    // The folder for mail is not even created, so nothing was written before the check.
    EXPECT_FALSE(exists(mService.Data() / "mail"));
}

TEST_F(SignInTest, AnAnonymousSessionBringsItsExportsAndNeverAnothersSaveId) {
    const std::string first = mService.NewSession(), second = mService.NewSession();
    mService.Save(first, "a", 0, "first");
    mService.Save(second, "b", 0, "second");
    mService.Export(second, Walk(0.1));
    // The account has no save yet, so it takes over the one of the anonymous session along with
    // its id.
    EXPECT_EQ(SignIn("sam@example.org", first).At("saveid"), 1);

    const JsonValue result = SignIn("sam@example.org", second);
    const std::string session = result.At("sessionid").AsString();
    EXPECT_EQ(result.At("moved"), true);
    // The account already holds "first", so "second" is not taken over. The id 0 tells the device
    // that its own save is not the account's, while its export does move.
    EXPECT_EQ(result.At("saveid"), 0);
    EXPECT_THAT(mService.Exports(session), SizeIs(1));
    EXPECT_EQ(Load(session).At("result").At("data"), "first");
    // Signing in ends the anonymous session.
    EXPECT_EQ(ErrorOf(Load(second)), AuthNoSession);

    // This session belongs to an account, not to an anonymous user, so its export stays there when
    // another address signs in with it.
    EXPECT_EQ(SignIn("kim@example.org", session).At("moved"), false);
    EXPECT_THAT(mService.Exports(session), SizeIs(1));
}

TEST_F(SignInTest, EveryOperationChecksItsSession) {
    for (const auto action : {AUTH_DELETE_ACCOUNT_ACTION, ADD_VIDEO_ACTION, GET_VIDEO_STATE_ACTION, CLOUD_SAVE_ACTION,
                              CLOUD_CHECK_ACTION, CLOUD_LOAD_ACTION}) {
        // A valid session exists, so the refusals below come from the request and not from an
        // empty store.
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
    // The service reads this variable through a reference. It is declared first so that it
    // outlives the service, and adding to it moves the clock.
    std::int64_t now = 1'000'000;
    RenderService service({.dataFolder = data.Path(), .now = [&] { return now; }});
    const auto post = [&](std::string_view action, const std::string& code = {}) {
        return ErrorOf(JsonValue::Parse(service.Post(action, "", "email=sam%40example.org&temppass=" + code).value()));
    };
    const auto ask = [&] { return post(WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION); };
    const auto logIn = [&] { return post(WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION, NewestCode(data.Path())); };

    ask();
    // A new code may be asked for after 60, not after 59. A code still works after exactly 600 and
    // has expired after 601.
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

/// Plays the mail server for one conversation and returns all that it was told. `receive` returns what arrives up to
/// and with the ending, or less when the client leaves.
std::string ServeSmtp(const std::function<void(std::string_view)>& send,
                      const std::function<std::string(std::string_view ending)>& receive, bool accepts) {
    std::string heard;
    send("220 ready\r\n");
    // Ends at QUIT, which gets no answer, or when the client leaves and nothing more arrives.
    for (std::string line; !(line = receive("\r\n")).empty() && !line.starts_with("QUIT");) {
        heard += line;
        if (line.starts_with("DATA")) {
            send("354 go on\r\n");
            // The mail's text ends with a line that holds a single dot. The 250 below then answers
            // the whole text, not the DATA command.
            heard += receive("\r\n.\r\n");
        }
        // A refusal concerns the recipient only; the other commands are still accepted.
        send(line.starts_with("RCPT") && !accepts ? "550 no\r\n" : "250 ok\r\n");
    }
    return heard;
}

std::string ServePlainSmtp(const FileDescriptor& listener, bool accepts) {
    const FileDescriptor client(accept(listener.Get(), nullptr, nullptr));
    return ServeSmtp([&](std::string_view text) { client.WriteAll(text); },
                     [&](std::string_view ending) { return Receive(client, ending); }, accepts);
}

/// The same over TLS from the first byte, as smtps:// speaks it. Empty when the client gives up on the certificate.
std::string ServeSmtpOverTls(const FileDescriptor& listener, const SelfSignedCertificate& certificate) {
    const FileDescriptor client(accept(listener.Get(), nullptr, nullptr));
    // Released in reverse order: first the connection, then its context, and last the socket,
    // which SSL_set_fd does not take over.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.Certificate());
    SSL_CTX_use_PrivateKey(context.get(), certificate.Key());
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), client.Get());
    if (SSL_accept(tls.get()) != 1) return {};
    return ServeSmtp([&](std::string_view text) { SSL_write(tls.get(), text.data(), static_cast<int>(text.size())); },
                     [&](std::string_view ending) {
                         std::string text;
                         std::array<char, 4096> buffer{};
                         // A read may return just part of a message, so the parts are collected
                         // until the ending has arrived.
                         while (!text.ends_with(ending)) {
                             const int count = SSL_read(tls.get(), buffer.data(), buffer.size());
                             if (count <= 0) break;
                             text.append(buffer.data(), static_cast<size_t>(count));
                         }
                         return text;
                     },
                     true);
}

/// A socket that listens on a free loopback port.
FileDescriptor Listener() {
    FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 lets the system choose a free port, which PortOf asks for afterwards.
    sockaddr_in address = Loopback(0);
    EXPECT_EQ(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // From here on connections queue up, so the service may connect before the server's thread has
    // reached accept.
    EXPECT_EQ(listen(listener.Get(), 1), 0);
    return listener;
}

int PortOf(const FileDescriptor& listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    EXPECT_EQ(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    // The address holds the port in network byte order.
    return ntohs(address.sin_port);
}

TEST(SignInMail, GoesBySmtpAndAFailureCanBeTriedAgainAtOnce) {
    const FileDescriptor listener = Listener();
    const RunningService service({"--smtp", fmt::format("smtp://127.0.0.1:{}", PortOf(listener))});

    std::string heard;
    // The second request follows at once and succeeds, so a failed mail does not start the waiting
    // time between two codes.
    for (const bool accepts : {false, true}) {
        // Started before the request, which gets its answer only after the mail has been accepted
        // or refused.
        auto server = std::async(std::launch::async, ServePlainSmtp, std::cref(listener), accepts);
        EXPECT_EQ(ErrorOf(service.Post(WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION, {{{"email", "sam@example.org"}}})),
                  accepts ? 0 : WebProtocol::AuthCantSendTempPassEmail);
        heard = server.get();
    }
    EXPECT_THAT(heard, HasSubstr("RCPT TO:<sam@example.org>"));
    // With a mail server given, no copy of the mail is left in the data folder.
    EXPECT_FALSE(exists(service.Data() / "mail"));
    EXPECT_EQ(ErrorOf(service.Post(WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION,
                                   {{{"email", "sam@example.org"}, {"temppass", CodeIn(heard)}}})),
              0);
}

TEST(SignInMail, GoesOverTlsOnlyToTheServerThatTheGivenAuthorityVouchesFor) {
    const TempFolder folder;
    const SelfSignedCertificate genuine, impostor;
    // Returns an error, so false means that the file was written. It holds the genuine certificate
    // alone.
    ASSERT_FALSE(WriteFileAtomically(folder / "authorities.pem", genuine.Pem()));
    const FileDescriptor listener = Listener();
    RunningService service({"--smtp", fmt::format("smtps://127.0.0.1:{}", PortOf(listener)), "--smtp-authorities",
                            folder / "authorities.pem"});

    std::string heard;
    // The impostor comes first, so the accepted mail is what remains in heard for the checks after
    // the loop.
    for (const SelfSignedCertificate* certificate : {&impostor, &genuine}) {
        auto server = std::async(std::launch::async, ServeSmtpOverTls, std::cref(listener), std::cref(*certificate));
        const JsonValue answer =
            service.Post(WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION, {{{"email", "sam@example.org"}}});
        heard = server.get();
        if (certificate == &impostor) {
            EXPECT_EQ(ErrorOf(answer), WebProtocol::AuthCantSendTempPassEmail);
            EXPECT_THAT(answer.At("errMsg").AsString(), HasSubstr("could not be sent"));
            // The client gave up during the handshake, before a word of the mail was sent.
            EXPECT_EQ(heard, "");
        } else {
            EXPECT_EQ(ErrorOf(answer), 0);
        }
    }
    EXPECT_THAT(heard, HasSubstr("RCPT TO:<sam@example.org>"));
    EXPECT_EQ(ErrorOf(service.Post(WebProtocol::AUTH_EMAIL_LOGIN_WITH_CODE_ACTION,
                                   {{{"email", "sam@example.org"}, {"temppass", CodeIn(heard)}}})),
              0);
    service.Process().Signal();
    // The client is told only that the mail could not be sent; the reason goes to the log.
    EXPECT_THAT(service.Process().ReadAll(), HasSubstr("cannot send a sign-in code: SSL peer certificate"));
}

}  // namespace
}  // namespace harvelle
