/*
 * Drives VideoRenderApi tasks against a loopback HTTP server and checks the form that the server
 * received, the callbacks that ran and the lines in the log. A test sets a reply with Answer,
 * hands a task to Run and gets the outcomes back as text, such as "done(3,2)" or "1005 Wrong
 * code". Tasks move on when the stage runs a frame, so Run needs one frame to send and another to
 * deliver.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "online/web/web_tasks.h"
#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "platform/system/files.h"
#include "platform/system/services.h"
#include "support/captured_log.h"
#include "support/loopback_server.h"

namespace harvelle {
namespace {

using Api = VideoRenderApi;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The log test searches for "secret", so session values used there must contain it.
constexpr const char* SESSION = "secret-session";
constexpr const char* CODE = "902817";

// The result must be JSON already: "17" gives {"isSuccess":true,"result":17}, and a string needs
// its own quotes.
std::string Success(std::string_view result) {
    return fmt::format(R"({{"isSuccess":true,"result":{}}})", result);
}

template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return fmt::format("#{}", static_cast<int>(value));
    } else {
        return fmt::to_string(value);
    }
}

// Being no template, this overload wins over the one above. An empty list gives an empty text, so
// its outcome reads "done()".
std::string Show(const std::vector<Api::VideoStateResult>& videos) {
    std::string text;
    for (const auto& v : videos) {
        text += fmt::format("[{} {} {} {} {} {} {} {} {}]", v.mId, v.mUserVideoId, v.mName, v.mDescription, v.mPercent,
                            v.mReady, v.mErrorMessage.value_or("(none)"), v.mVideoURL, v.mThumbURL);
    }
    return text;
}

class WebClientTest : public testing::Test {
protected:
    // The Api is one shared instance while each test has its own server, so the address must be
    // set anew.
    WebClientTest() { Api::GetInstance().SetBaseUrl(mServer.Url()); }

    /// Callbacks that note how they were called.
    auto Done() {
        return [this](const auto&... values) {
            // Naming the vector's type lets a callback without values compile; it gives "done()".
            mOutcomes.push_back(fmt::format("done({})", fmt::join(std::vector<std::string>{Show(values)...}, ",")));
        };
    }
    Api::ErrorAction Failed() {
        return
            [this](int code, const std::string& message) { mOutcomes.push_back(fmt::format("{} {}", code, message)); };
    }

    /// A task of each operation, by the operation's path.
    Api::TaskPtr TaskFor(const std::string& path) {
        // All ten tasks are built on each call and nine are dropped unsent, since a task is queued
        // by AddTask. The caller gets a fresh task each time; an unknown path throws.
        const std::map<std::string, Api::TaskPtr> tasks = {
            {VERSION, Api::GetAppVersionTask::Create("android", 0, Done(), Failed())},
            {ASK_CODE, Api::AuthRequestEmailCodeTask::Create("a+b@c.example", 0, Done(), Failed())},
            {LOGIN, Api::AuthLoginByEmailConfirmCodeTask::Create("a@c.example", CODE, SESSION, 0, Done(), Failed())},
            {TEMPORARY, Api::AuthTempLoginTask::Create(0, Done(), Failed())},
            {DELETE, Api::AuthDeleteAccountTask::Create(SESSION, 0, Done(), Failed())},
            {ADD, Api::AddVideoTask::Create(SESSION, 7, "Zoë", "", "{}", Bitmap({16, 9}), 0, Done(), Failed())},
            {STATE, Api::GetVideoStateTask::Create(SESSION, Api::ALL_VIDEOS, 0, Done(), Failed())},
            {SAVE, Api::CloudSaveTask::Create(SESSION, "r", 3, "h", "d", false, 0, Done(), Failed())},
            {CHECK, Api::CloudCheckTask::Create(SESSION, "r", 3, "h", 0, Done(), Failed())},
            {LOAD, Api::CloudLoadTask::Create(SESSION, 0, 0, Done(), Failed())},
        };
        return tasks.at(path);
    }

    /// Starts what is due and handles its answers.
    void Settle() {
        // The first frame sends what is due, the wait lets the replies arrive, and the second
        // frame runs the callbacks. Time moves on by half a second in all. A failed wait returns
        // from Settle only, and the caller goes on.
        mStage.RunFrame(0.25);
        ASSERT_TRUE(mHttp.WaitUntilIdle(std::chrono::minutes(1)));
        mStage.RunFrame(0.25);
    }

    std::vector<std::string> Run(Api::TaskPtr task) {
        Api::GetInstance().AddTask(std::move(task));
        Settle();
        return std::exchange(mOutcomes, {});
    }

    std::string LastRequest() const {
        // At least one request must have arrived, since back() on an empty list is undefined.
        const auto request = mServer.Requests().back();
        std::string text = request.method + " " + request.path;
        for (const auto& [name, value] : request.form.fields) text += fmt::format(" {}={}", name, value);
        return text;
    }

    static constexpr const char* VERSION = "appversion.php";
    static constexpr const char* ASK_CODE = "auth/requesttemppass.php";
    static constexpr const char* LOGIN = "auth/logintemppass.php";
    static constexpr const char* TEMPORARY = "auth/logintemporary.php";
    static constexpr const char* DELETE = "auth/delaccount.php";
    static constexpr const char* ADD = "addjson.php";
    static constexpr const char* STATE = "getvideostate.php";
    static constexpr const char* SAVE = "cloud/save.php";
    static constexpr const char* CHECK = "cloud/check.php";
    static constexpr const char* LOAD = "cloud/load.php";

    // The order counts: the log and the server outlive the services, the clock must exist before
    // the stage that uses it, and mServices before the Emplace calls below.
    CapturedLog mLog;
    LoopbackServer mServer;
    Clock mClock;
    Services mServices;
    Stage& mStage = Services::Emplace<Stage>(mClock);
    HttpClient& mHttp = Services::Emplace<HttpClient>();
    std::vector<std::string> mOutcomes;
};

// Shows which optional fields are left out: an empty session id, ALL_VIDEOS, an override of false,
// and a save id of 0 on loading. Video id 0 is a real value and is sent, as is an empty
// description. The plus in the e-mail address must arrive intact, though a bare plus in a
// URL-encoded form means a space.
TEST_F(WebClientTest, EachOperationPostsItsForm) {
    const std::pair<Api::TaskPtr, std::string> cases[] = {
        {TaskFor(VERSION), "appversion.php platform=android"},
        {TaskFor(ASK_CODE), "auth/requesttemppass.php email=a+b@c.example"},
        {TaskFor(LOGIN), "auth/logintemppass.php email=a@c.example temppass=902817 sessionid=secret-session"},
        {Api::AuthLoginByEmailConfirmCodeTask::Create("e", "1", "", 0, {}),
         "auth/logintemppass.php email=e temppass=1"},
        {TaskFor(TEMPORARY), "auth/logintemporary.php"},
        {TaskFor(DELETE), "auth/delaccount.php sessionid=secret-session"},
        {TaskFor(STATE), "getvideostate.php sessionid=secret-session"},
        {Api::GetVideoStateTask::Create("s", 0, 0, {}), "getvideostate.php sessionid=s videoid=0"},
        {TaskFor(SAVE), "cloud/save.php sessionid=secret-session requestid=r saveid=3 savehash=h data=d"},
        {Api::CloudSaveTask::Create("s", "r", 3, "h", "d", true, 0, {}),
         "cloud/save.php sessionid=s requestid=r saveid=3 savehash=h override=1 data=d"},
        {TaskFor(CHECK), "cloud/check.php sessionid=secret-session requestid=r saveid=3 savehash=h"},
        {TaskFor(LOAD), "cloud/load.php sessionid=secret-session"},
        {Api::CloudLoadTask::Create("s", 4, 0, {}), "cloud/load.php sessionid=s saveid=4"},
        {TaskFor(ADD), "addjson.php sessionid=secret-session uservideoid=7 videoname=Zoë videodescr= json={}"},
    };
    for (const auto& [task, request] : cases) {
        Run(task);
        EXPECT_EQ(LastRequest(), "POST " + request);
    }
    // The upload stands last in the table, so the last request is the one with the picture.
    const FormFile thumb = mServer.Requests().back().form.file.value();
    EXPECT_EQ(thumb.name + " " + thumb.fileName + " " + thumb.contentType, "thumb thumb.jpeg image/jpeg");
    EXPECT_EQ(DecodeJpeg(thumb.bytes).value().Size(), Vec2i(16, 9));
}

// The HTTP status outranks the body: a success body sent with status 500 still ends as -2. A
// refusal needs both errCode and errMsg to reach the caller as it is; without errMsg, 1005 turns
// into -3. The 200,000 nested brackets must also end as a plain error, where a parser that
// recursed for each level could run out of stack.
TEST_F(WebClientTest, ReadsTheEnvelope) {
    // A "{}" in the outcome stands for the body.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{R"({"isSuccess":true})"}, "done()"},
        {{R"({"isSuccess":false,"errCode":1005,"errMsg":"Wrong code"})"}, "1005 Wrong code"},
        {{R"({"isSuccess":false,"errCode":1005})"}, "-3 Json error with invalid code: {}"},
        {{R"({"isSuccess":false,"errCode":"many","errMsg":""})"}, "-3 Invalid json: {}"},
        {{R"({"isSuccess":null})"}, "-3 Invalid json: {}"},
        {{R"({"result":1})"}, "-3 Invalid json: {}"},
        {{"[true]"}, "-3 Invalid json: {}"},
        {{"<html>\xff</html>"}, "-3 Invalid json: {}"},
        {{""}, "-3 Invalid json: {}"},
        {{std::string(200'000, '[') + std::string(200'000, ']')}, "-3 Invalid json: {}"},
        {{R"({"isSuccess":true})", 500}, "-2 HTTP error 500"},
    };
    for (const auto& [reply, outcome] : cases) {
        mServer.Answer(ASK_CODE, reply);
        EXPECT_THAT(Run(TaskFor(ASK_CODE)), ElementsAre(fmt::format(fmt::runtime(outcome), reply.body)));
    }
}

// The rows pin how strictly results are read. 4294967299 is 2^32 + 3 and would shrink to 3 in a
// 32-bit int, so it must be refused. A bare number passes as a session id, a "ready" of 2 counts
// as true, and one bad entry fails the whole video list. Save statuses match whatever their letter
// case. An unknown status is an error for a save, but gives #2 for a check.
TEST_F(WebClientTest, ReadsEachResult) {
    const std::string video = R"({"id":1,"user_video_id":2,"video_name":"n","video_descr":"d","percent":12.5,)"
                              R"("ready":2,"errmsg":null,"videourl":"v","thumburl":"t"})";
    const std::string incorrect = "-3 Successful json incorrect: {}";
    // A "{}" in the outcome stands for the result.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {VERSION, R"({"current_version":3,"last_acceptable_version":2,"more":0})", "done(3,2)"},
        {VERSION, R"({"current_version":"new","last_acceptable_version":2})", incorrect},
        {VERSION, R"({"current_version":null,"last_acceptable_version":2})", incorrect},
        {VERSION, R"({"current_version":4294967299,"last_acceptable_version":2})", incorrect},
        {VERSION, "null", incorrect},
        {LOGIN, R"({"sessionid":"s","moved":true,"saveid":4})", "done(s,true,4)"},
        {LOGIN, R"({"saveid":4,"sessionid":"s"})", incorrect},
        {TEMPORARY, R"("s")", "done(s)"},
        {TEMPORARY, "123", "done(123)"},
        {TEMPORARY, "[]", incorrect},
        {DELETE, "[]", "done()"},
        {ADD, "17", "done(17)"},
        {STATE, "[]", "done()"},
        {STATE, "[" + video + "]", "done([1 2 n d 12.5 true (none) v t])"},
        {STATE, "[" + video + ",3]", incorrect},
        {STATE, video, incorrect},
        {SAVE, R"({"saveStatus":"saved","saveid":5})", "done(#0,5)"},
        {SAVE, R"({"saveStatus":"Conflict","saveid":5})", "done(#1,5)"},
        {SAVE, R"({"saveStatus":"BLOCKED","saveid":5})", "done(#2,5)"},
        {SAVE, R"({"saveStatus":"OK","saveid":5})", "-3 Invalid cloud save status: {}"},
        {SAVE, R"({"saveStatus":null,"saveid":5})", incorrect},
        {CHECK, R"({"requestFound":2,"saveStatus":"ok","saveid":5})", "done(#0,5)"},
        {CHECK, R"({"requestFound":1,"saveStatus":"OK","saveid":5})", "done(#1,5)"},
        {CHECK, R"({"requestFound":1,"saveStatus":"other","saveid":5})", "done(#2,5)"},
        {CHECK, R"({"requestFound":1,"saveStatus":null,"saveid":5})", incorrect},
        {LOAD, R"({"saveid":5,"data":"\"d\""})", R"(done(5,"d"))"},
    };
    for (const auto& [path, result, outcome] : cases) {
        mServer.Answer(path, {Success(result)});
        EXPECT_THAT(Run(TaskFor(path)), ElementsAre(fmt::format(fmt::runtime(outcome), result))) << path;
    }

    // An absent result has a message of its own that names what is lacking, while a null one is
    // "incorrect", as in the VERSION row above. ASK_CODE isn't listed because it succeeds without
    // a result.
    const std::pair<std::string, std::string> missing[] = {
        {VERSION, "app version"}, {LOGIN, "sessionId"}, {TEMPORARY, "sessionId"}, {ADD, "videoId"},
        {SAVE, "saveId"},         {CHECK, "saveId"},    {LOAD, "save"},           {STATE, "video state"},
    };
    for (const auto& [path, what] : missing) {
        mServer.Answer(path, {R"({"isSuccess":true})"});
        EXPECT_THAT(Run(TaskFor(path)), ElementsAre("-3 Successful json doesn't contain " + what));
    }
}

// An exception from the success callback is reported like a bad result, through the error callback
// with code -3. If that one throws too, the exception goes no further. An empty success callback
// is simply skipped.
TEST_F(WebClientTest, FailingCallbacksStayInsideTheClient) {
    const auto fail = [](const auto&...) { throw std::runtime_error("oops"); };
    mServer.Answer(TEMPORARY, {Success("1")});
    EXPECT_THAT(Run(Api::AuthTempLoginTask::Create(0, fail, Failed())), ElementsAre("-3 Successful json incorrect: 1"));
    EXPECT_NO_THROW(Run(Api::AuthTempLoginTask::Create(0, fail, fail)));
    EXPECT_THAT(Run(Api::AuthTempLoginTask::Create(0, {}, Failed())), IsEmpty());
}

// A task starts once the clock is past its start time, not when the two are equal: at 0.5 the task
// for 0.5 still waits, and at 2.0 so does the one for 2.0. Tasks due in the same frame start in
// the order they were added, so "first" with 1.0 precedes "second" with 0.5.
TEST_F(WebClientTest, TasksStartInOrderOnceTheirTimeHasPassed) {
    for (const auto& [name, startTime] : {std::pair{"late", 2.0}, {"first", 1.0}, {"second", 0.5}}) {
        Api::GetInstance().AddTask(Api::WebTextureLoaderTask::Create(mServer.Url(name), startTime, {}));
    }
    mServer.Hold(true);
    const auto started = [&](const char* name) { return "Running get url task: " + mServer.Url(name); };
    mStage.RunFrame(0.5);
    EXPECT_THAT(mLog.Lines(), IsEmpty());
    mStage.RunFrame(1.5);
    EXPECT_THAT(mLog.Lines(), ElementsAre(started("first"), started("second")));
    mStage.RunFrame(0.01);
    EXPECT_EQ(mLog.Lines().back(), started("late"));
}

// Cancels at three moments: before the start, while the request is under way, and through the end
// of the node that owns the task. Each request is still sent, but no callback runs.
TEST_F(WebClientTest, CancelledTasksAreSentButSilent) {
    mServer.Answer(DELETE, {Success("1")});
    Api& api = Api::GetInstance();
    const Api::TaskPtr pending = Api::AuthDeleteAccountTask::Create(SESSION, 15, Done(), Failed());
    const Api::TaskPtr inFlight = TaskFor(VERSION);
    Node& owner = mStage.Root().AddChild("Dialog");
    api.AddTask(pending);
    api.AddTask(inFlight);
    api.AddTask(owner, TaskFor(DELETE));
    pending->Cancel();
    mStage.RunFrame(1);
    inFlight->Cancel();
    owner.Destroy();
    // Time stands at 1 and the pending task is due after 15. Without the skip the server would
    // count two requests.
    mClock.Skip(15);
    Settle();

    EXPECT_EQ(mServer.Requests().size(), 3);
    EXPECT_THAT(mOutcomes, IsEmpty());
    EXPECT_THAT(mLog.Lines(), testing::Each(StartsWith("Running get url task: ")));
    // One reference each, held by this test: the client has let go of both tasks.
    EXPECT_EQ(pending.use_count() + inFlight.use_count(), 2);
}

// Secrets come back in results, broken JSON, error messages and HTML. Error callbacks may get the
// full text, but the log must not.
TEST_F(WebClientTest, NoSessionOrCodeReachesTheLog) {
    const std::string echo = fmt::format("{} {}", SESSION, CODE);
    const std::pair<std::string, std::string> answers[] = {
        {TEMPORARY, Success(R"("secret-new")")},
        {TEMPORARY, Success(R"("secret-new)")},
        {LOGIN, Success(R"({"sessionid":"secret-new","moved":false,"saveid":0})")},
        {LOGIN, Success(R"({"sessionid":"secret-new"})")},
        {LOGIN, R"({"isSuccess":false,"errCode":1005,"errMsg":")" + echo + "\"}"},
        {DELETE, Success(R"("secret-session")")},
        {STATE, "<html>secret-session</html>"},
    };
    for (const auto& [path, body] : answers) {
        mServer.Answer(path, {body});
        Run(TaskFor(path));
    }
    // Each() also holds for an empty list, so these two checks prove first that results and errors
    // were logged at all.
    EXPECT_THAT(mLog.Lines(), testing::Contains(StartsWith("WebRequest Finished: ")));
    EXPECT_THAT(mLog.Lines(), testing::Contains(StartsWith("WebRequest Error: 1005. ")));
    EXPECT_THAT(mLog.Lines(), testing::Each(Not(testing::AnyOf(HasSubstr("secret"), HasSubstr(CODE)))));
}

// The width of a picture is its number, which shows that the right texture came back. With 21
// loaded, 1 is still there. Loading 22 makes 21 disappear, though it was fetched just before, so
// an overflow isn't handled by dropping the oldest entry.
TEST_F(WebClientTest, TexturesAreCachedUntilThereAreTooMany) {
    std::shared_ptr<Texture> loaded;
    const auto load = [&](int number) {
        const std::string path = std::to_string(number);
        mServer.Answer(path, {EncodeJpeg(Bitmap({number, 1}))});
        const auto task =
            Api::WebTextureLoaderTask::Create(mServer.Url(path), 0, [&](auto texture) { loaded = texture; });
        // For a cached address Create returns null and has already called the callback, so there
        // is nothing to run.
        if (task) Run(task);
        EXPECT_EQ(loaded->Size().x, number);
        return task ? "fetched" : "cached";
    };
    for (int number = 1; number <= 21; ++number) ASSERT_STREQ(load(number), "fetched");
    EXPECT_STREQ(load(1), "cached");
    EXPECT_STREQ(load(22), "fetched");
    EXPECT_STREQ(load(22), "cached");
    EXPECT_STREQ(load(21), "fetched");
}

TEST_F(WebClientTest, MusicMayBeALocalFileButAThumbnailMayNot) {
    const std::string file = ContentFolder() / "Music/HappyDreams.mp3";
    double length = 0;
    EXPECT_THAT(Run(Api::GetMusicTask::Create(
                    file, 0, [&](auto clip) { length = clip->Length(); }, Failed())),
                IsEmpty());
    EXPECT_GT(length, 10);
    EXPECT_THAT(Run(Api::WebTextureLoaderTask::Create(file, 0, {}, Failed())), ElementsAre(StartsWith("-2 Only http")));
}

TEST(ServiceAddressTest, IsHttpsOrOnLoopback) {
    EXPECT_EQ(Api::CheckBaseUrl("https://a.example/api"), "https://a.example/api/");
    EXPECT_EQ(Api::CheckBaseUrl("http://localhost:8080/"), "http://localhost:8080/");
    for (const char* url : {"", "a.example", "http://a.example/", "ftp://localhost/", "http://localhost@a.example/"}) {
        EXPECT_THROW(Api::CheckBaseUrl(url), std::invalid_argument) << url;
    }
}

}  // namespace
}  // namespace harvelle
