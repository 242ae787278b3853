/*
 * Feeds odd input to the service at three depths: raw bytes to the socket of a running one, form
 * bodies to the parser, and randomly mangled forms to a RenderService inside the test. Each must
 * end in a definite answer, after which work goes on. A second service on a folder or port already
 * taken has to complain and exit.
 */
#include <fmt/core.h>

#include "platform/scene/random.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "service/render_service.h"
#include "service/service_test.h"
#include "service/sockets.h"

namespace harvelle {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using HttpTest = ServiceTest;

TEST_F(HttpTest, OddRequestsGetAnAnswerAndTheServiceGoesOn) {
    // Grows to 2001 copies of one small range in a single header.
    std::string manyRanges = "0-1";
    while (manyRanges.size() < 8000) manyRanges += ",0-1";
    // The status is matched as a prefix, so "4" takes any client error. The huge length has to be
    // refused without waiting for a body, a range on a POST is ignored, and "zz" is no hexadecimal
    // chunk size.
    const std::pair<std::string, const char*> cases[]{
        {"nonsense\r\n\r\n", "400"},
        {"PUT /addjson.php HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "405"},
        {"POST /other.php HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "404"},
        {"POST /auth/logintemporary.php HTTP/1.1\r\nRange: bytes=900-\r\n\r\n", "200"},
        {"GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n", "404"},
        {"GET /a HTTP/1.1\r\nRange: bytes=" + manyRanges + "\r\n\r\n", "4"},
        {"GET /a HTTP/1.1\r\nRange: bytes=99999999999999999999999-\r\n\r\n", "4"},
        {"POST /appversion.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "400"},
    };
    for (const auto& [request, status] : cases)
        EXPECT_THAT(Exchange(mService.Url(), request), StartsWith(std::string("HTTP/1.1 ") + status))
            << request.substr(0, 60);

    EXPECT_EQ(mService.Post(GET_APP_VERSION_ACTION, {{{"platform", "android"}}}).ToJson(),
              R"({"isSuccess":true,"result":{"current_version":2,"last_acceptable_version":2}})");
    EXPECT_EQ(ErrorOf(mService.Post(GET_APP_VERSION_ACTION, {{{"platform", "toaster"}}})), ErrorUnknownAppPlatform);
}

TEST_F(HttpTest, ASecondServiceGetsNeitherTheFolderNorThePort) {
    const TempFolder other;
    // stoi stops at the slash behind the port, and to_string yields the bare digits.
    const std::string port = std::to_string(std::stoi(mService.Url().substr(mService.Url().rfind(':') + 1)));
    // Each case collides in one thing only: the taken folder comes with port 0, which lets the
    // system choose, and the taken port with a fresh folder.
    const std::tuple<std::string, std::string, const char*> cases[]{{mService.Data(), "0", "in use"},
                                                                    {other.Path(), port, "cannot listen"}};
    for (const auto& [data, wanted, complaint] : cases) {
        ChildProcess second({ProgramFolder() / "harvelle-service", "--data", data, "--port", wanted},
                            {.output = true, .errorsToOutput = true});
        // Asserted before Wait, which would block on a second service that did start.
        ASSERT_THAT(second.ReadLine().value_or(""), HasSubstr(complaint));
        EXPECT_EQ(second.Wait(), 1);
    }
}

TEST(Request, ReadsBothKindsOfForm) {
    // "+" is a space and %2B a plus, while the broken escapes stay as they are. A name without "="
    // has an empty value, and the first of two equal names wins.
    const Request encoded("", "a=1+%2B%zz%4&b&a=2");
    EXPECT_EQ(encoded.Find("a"), "1 +%zz%4");
    EXPECT_EQ(encoded.Find("b"), "");

    // Header names and the type ignore case, and the "name" inside "filename" must not be taken
    // for the field's. "-X" has one dash too few to be a boundary. The last part is never closed,
    // so it does not count.
    const Request multipart("Multipart/Form-Data; Boundary=\"X\"",
                            "--X\r\ncontent-disposition: form-data; filename=\"b\"; name=\"a\"\r\n\r\n1\r\n\r\n-X\r\n"
                            "--X\r\nContent-Disposition: form-data; name=cut\r\n\r\noff");
    EXPECT_EQ(multipart.Find("a"), "1\r\n\r\n-X");
    EXPECT_FALSE(multipart.Find("cut"));
}

TEST(RenderService, AnswersMangledBodiesWithAnEnvelope) {
    const TempFolder data;
    Services services;
    Services::Emplace<Resources>(ContentFolder());
    RenderService service({.dataFolder = data.Path(), .renders = 0});
    const std::string session =
        JsonValue::Parse(*service.Post(WebProtocol::AUTH_TEMP_LOGIN_ACTION, "", "")).At("result").AsString();
    // One body carries the fields of all three actions, so the same bytes can be posted to each.
    Form form = RunningService::ExportForm(session, Walk(1));
    form.fields.push_back({"thumb", form.file->bytes});
    std::ranges::copy(RunningService::SaveForm(session, "a", 0, "data").fields, std::back_inserter(form.fields));
    std::string good;
    for (const auto& [name, value] : form.fields)
        good += fmt::format("--cut\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", name, value);
    good += "--cut--\r\n";

    // The fixed seed makes each run mangle alike.
    Random random(1);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        std::string body = good;
        const auto anywhere = [&] { return static_cast<size_t>(random.Below(static_cast<int>(body.size()))); };
        // Each step replaces up to 3 bytes with 3 from the good body. Its length changes, so
        // positions are drawn anew; halving one keeps it inside `good` even when the body has
        // grown.
        for (int i = 0; i < 3; ++i)
            body.replace(anywhere(), static_cast<size_t>(random.Below(4)), good.substr(anywhere() / 2, 3));
        for (const auto action :
             {WebProtocol::ADD_VIDEO_ACTION, WebProtocol::CLOUD_SAVE_ACTION, WebProtocol::GET_VIDEO_STATE_ACTION}) {
            const int error =
                ErrorOf(JsonValue::Parse(service.Post(action, "multipart/form-data; boundary=cut", body).value()));
            // A refusal has to give a specific reason, not the catch-all.
            EXPECT_NE(error, WebProtocol::OtherError);
            accepted += error == 0;
        }
    }
    // Of 1200 posts, enough must pass to show that the mangling reaches beyond the first check.
    EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace harvelle
