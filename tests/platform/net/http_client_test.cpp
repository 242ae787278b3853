/*
 * Drives an HttpClient against a server on the loopback interface and checks what arrives, what
 * comes back and what is refused. The fixture gives each test its own folder, server and client. A
 * test tells the server what to answer for a path, sends a request there and compares the response
 * or its error text. The last test needs no server, as it only classifies URLs.
 */
#include "platform/net/http_client.h"

#include <gmock/gmock.h>

#include "platform/net/fetch.h"
#include "platform/system/files.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    // The expectations read the result at once, so Response() has to wait here until the transfer
    // has ended.
    HttpResponse Send(HttpRequest request) { return mClient.Send(std::move(request)).Response(); }
    // A success yields "no error", which contains none of the expected texts and so fails the
    // expectation.
    std::string ErrorOf(HttpRequest request) { return Send(std::move(request)).error.value_or("no error"); }

    TempFolder mFolder;
    LoopbackServer mServer;
    // The client's folder lies in mFolder, so it must be declared after it. It is also destroyed
    // before the server.
    HttpClient mClient{mFolder / "content"};
};

TEST_F(HttpClientTest, FormsArriveUnchanged) {
    mServer.Answer("form", {"thanks"});
    // The first value holds the separators and escapes of a URL-encoded body. The last one would
    // take 6,000,000 bytes if each quote were written as %22.
    const std::vector<FormField> fields = {
        {"z", "a&b=c+d %20\r\n"}, {"empty", ""}, {"name", "Zoë ❤"}, {"long", std::string(2'000'000, '"')}};
    // The s suffix keeps all 7 bytes, where a plain literal would end at the NUL after 2. The last
    // four look like the start of a multipart boundary.
    const FormFile file{"thumb", "thumb.jpeg", "image/jpeg", "\xff\xd8\0\r\n--"s};

    for (const Form& form : {Form{}, Form{fields}, Form{fields, file}}) {
        EXPECT_EQ(Send(HttpRequest::Post(mServer.Url("form"), form)).text, "thanks");
        const auto request = mServer.Requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_TRUE(request.form == form) << form.fields.size() << " fields, file: " << form.file.has_value();
    }
}

TEST_F(HttpClientTest, IsPolledWithoutBlockingAndCanBeAbandoned) {
    mServer.Answer("slow", {"at last"});
    mServer.Hold(true);
    const HttpTransfer kept = mClient.Send(HttpRequest::GetText(mServer.Url("slow")));
    {
        const HttpTransfer abandoned = mClient.Send(HttpRequest::GetText(mServer.Url("slow")));
        // Both requests must have reached the server before one transfer goes out of scope, or
        // nothing running would be abandoned.
        ASSERT_TRUE(mServer.WaitForRequests(2));
    }
    EXPECT_FALSE(kept.IsDone());
    EXPECT_FALSE(mClient.WaitUntilIdle(1ms));

    mServer.Hold(false);
    ASSERT_TRUE(mClient.WaitUntilIdle(60s));
    EXPECT_TRUE(kept.IsDone());
    EXPECT_EQ(kept.Response().text, "at last");
}

TEST_F(HttpClientTest, DecodesPicturesBehindARedirect) {
    const Bitmap picture({3, 2}, {10, 20, 30, 255});
    mServer.Answer("old", {.status = 302, .location = mServer.Url("new")});
    mServer.Answer("new", {EncodePng(picture)});
    EXPECT_EQ(Send(HttpRequest::GetImage(mServer.Url("old"))).image, picture);
}

TEST_F(HttpClientTest, FailuresBecomeErrors) {
    // This is a valid picture, so following a redirect to it would give an image and no error.
    const std::string secret = mFolder / "secret.png";
    ASSERT_FALSE(WriteFileAtomically(secret, EncodePng(Bitmap({1, 1}))));
    // The body is no picture either, so finding "500" shows that the status is reported and not
    // the failed decoding.
    mServer.Answer("broken", {"body", 500});
    mServer.Answer("junk", {"neither a picture nor music"});
    mServer.Answer("loop", {.status = 302, .location = mServer.Url("loop")});
    mServer.Answer("to-file", {.status = 302, .location = "file://" + secret});
    mServer.Answer("to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"});
    const LoopbackServer impostor(LoopbackServer::Security::SelfSignedTls);

    const std::pair<std::string, std::string> cases[] = {
        {mServer.Url("broken"), "500"},
        {mServer.Url("junk"), "damaged"},
        {mServer.Url("loop"), "redirects"},
        {mServer.Url("to-file"), "Unsupported protocol"},
        {mServer.Url("to-ftp"), "Unsupported protocol"},
        {impostor.Url(), "certificate"},
        {"http://127.0.0.1:1/", "connect"},
        {"file://" + secret, "Only http"},
        {secret, "Only http"},
        {"", "Only http"},
    };
    for (const auto& [url, error] : cases) EXPECT_THAT(ErrorOf(HttpRequest::GetImage(url)), HasSubstr(error)) << url;
    EXPECT_THAT(ErrorOf(HttpRequest::GetAudio(mServer.Url("junk"))), HasSubstr("damaged"));
}

TEST_F(HttpClientTest, ReadsLocalMusicOnlyFromItsFolder) {
    const std::string music = ReadFile(ContentFolder() / "Music/HappyDreams.mp3").value().substr(0, 20'000);
    // The second name begins with the first, so comparing the path's text alone would take
    // content-other for content.
    for (const char* folder : {"content", "content-other"}) {
        ASSERT_FALSE(CreatePrivateFolder(mFolder / folder));
        ASSERT_FALSE(WriteFileAtomically(mFolder / folder / "tune.mp3", music));
    }
    std::filesystem::create_symlink(mFolder / "content-other/tune.mp3", mFolder / "content/link.mp3");

    EXPECT_TRUE(Send(HttpRequest::GetAudio(mFolder / "content/tune.mp3")).audio);
    EXPECT_THAT(ErrorOf(HttpRequest::GetAudio(mFolder / "content/none.mp3")), HasSubstr("Cannot read"));
    // These lead out of the folder by a sibling's name, by "..", by a symbolic link, and by a
    // detour through a folder that does not exist.
    for (const char* path : {"content-other/tune.mp3", "content/../content-other/tune.mp3", "content/link.mp3",
                             "content/none/../link.mp3"}) {
        EXPECT_FALSE(Send(HttpRequest::GetAudio(mFolder / path)).audio) << path;
    }
}

TEST(LoopbackUrlTest, GoesByTheHostThatWouldBeReached) {
    for (const char* url : {"http://127.0.0.1:80/", "http://LOCALHOST", "http://[::1]:8/a", "http://127.9.9.9"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    for (const char* url : {"http://127.0.0.1.example.com/", "http://localhost@example.com/",
                            "http://example.com#@localhost", "http://128.0.0.1", "localhost", ""}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace harvelle
