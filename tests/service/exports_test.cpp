/*
 * Drives a running service through the life of an exported film: upload, progress, download,
 * refusal, crash, hang, restart and account deletion. Tests queue films through the service, find
 * the render's process in /proc and stop or kill it by signal, so that a failure strikes at a
 * chosen moment. One render runs at a time, so a film of 3000 seconds keeps it busy while later
 * exports wait. Outcomes are read back from the session's list of exports, which is polled until
 * an entry is ready.
 */
#include <fmt/core.h>

#include <fstream>

#include "service/service_test.h"
#include "service/sockets.h"

namespace harvelle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The process of the service's render, once one is under way.
pid_t AwaitRender(RunningService& service) {
    // Stays 0 if no child turns up. Callers that send a signal assert on this first, because
    // kill(0, ...) would hit the test's own process group.
    pid_t render = 0;
    EXPECT_TRUE(Eventually([&] {
        // Linux lists children under the thread that forked them, so each thread of the service
        // has to be looked at, not just the main one.
        for (const auto& thread :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", service.Process().Id())))
            if (std::ifstream(thread.path() / "children") >> render) return true;
        return false;
    }));
    // Between fork and exec the child still bears the service's name. The kernel cuts names to 15
    // characters, which "harvelle-render" just fits. A process that has already gone ends the wait
    // too.
    EXPECT_TRUE(Eventually([&] {
        std::string name;
        return !(std::ifstream(fmt::format("/proc/{}/comm", render)) >> name) || name == "harvelle-render";
    }));
    return render;
}

class ExportTest : public ServiceTest {
protected:
    static std::string Get(const JsonValue& url) { return Fetch(HttpRequest::GetText(url.AsString()), {}); }

    // Url() ends in a slash, which is cut off with the rest of the base address and put back by
    // the format. The answer comes back raw, headers and body together.
    std::string GetRange(const JsonValue& url, std::string_view range) {
        return Exchange(mService.Url(), fmt::format("GET /{} HTTP/1.1\r\nRange: bytes={}\r\n\r\n",
                                                    url.AsString().substr(mService.Url().size()), range));
    }

    // Hides the free function of the same name, hence the qualified call.
    pid_t AwaitRender() { return harvelle::AwaitRender(mService); }

    // The base class is constructed first, so mService already exists when this signs in.
    const std::string mSession = SessionOf("sam@example.org");
};

TEST_F(ExportTest, AFilmIsMadeListedAndServedInRanges) {
    const JsonValue id = mService.Export(mSession, Walk(0.5)).At("result");
    const JsonValue entry = AwaitExport(mSession);
    const JsonValue &film = entry.At("videourl"), &thumbnail = entry.At("thumburl");
    // The two addresses are taken from the entry itself, so this comparison pins the keys and the
    // other values; the addresses are tested by fetching them below.
    EXPECT_EQ(entry, JsonValue(JsonValue::Object{{"id", id.ToInt()},
                                                 {"user_video_id", 7},
                                                 {"video_name", "Für dich"},
                                                 {"video_descr", ""},
                                                 {"percent", 100},
                                                 {"ready", 1},
                                                 {"errmsg", ""},
                                                 {"videourl", film},
                                                 {"thumburl", thumbnail}}));
    EXPECT_EQ(Get(thumbnail), RunningService::ExportForm("", "").file->bytes);
    const std::string bytes = Get(film);
    // An MP4 file opens with a box: four bytes of length, then its type.
    EXPECT_EQ(bytes.substr(4, 4), "ftyp");

    const size_t size = bytes.size();
    // Both ends are inclusive. For a film of 5000 bytes "-10" means 4990 to 4999, an end past the
    // film is cut to 4999, and a suffix longer than the film yields all of it.
    const std::tuple<std::string, size_t, size_t> ranges[]{{"4-7", 4, 7},
                                                           {"100-", 100, size - 1},
                                                           {"-10", size - 10, size - 1},
                                                           {"100-99999999", 100, size - 1},
                                                           {"-99999999", 0, size - 1}};
    for (const auto& [range, first, last] : ranges) {
        const std::string answer = GetRange(film, range);
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 206"));
        EXPECT_THAT(answer, HasSubstr(fmt::format("Content-Range: bytes {}-{}/{}\r\n", first, last, size)));
        // "4-7" is 7 - 4 + 1 = 4 bytes. The blank line in front proves that the body holds these
        // bytes and no others before them.
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + bytes.substr(first, last - first + 1))) << range;
    }
    // The last byte is size - 1, so a range from size on cannot be satisfied.
    EXPECT_THAT(GetRange(film, fmt::format("{}-", size)), StartsWith("HTTP/1.1 416"));
    // A guessed number, an empty name, a file beside the films folder and an encoded ".." are all
    // answered as not found.
    for (const char* path : {"films/1.mp4", "films/.mp4", "service.sqlite", "films/%2e%2e/service.sqlite"})
        EXPECT_THAT(GetRange(mService.Url() + path, "0-"), StartsWith("HTTP/1.1 404")) << path;

    const std::string stranger = mService.NewSession();
    EXPECT_THAT(mService.Exports(stranger), IsEmpty());
    EXPECT_EQ(ErrorOf(mService.Post(GET_VIDEO_STATE_ACTION, {{{"sessionid", stranger}, {"videoid", id.AsString()}}})),
              RenderVideoNotFound);
    EXPECT_THAT(mService.Post(GET_VIDEO_STATE_ACTION, {{{"sessionid", mSession}, {"videoid", id.AsString()}}})
                    .At("result")
                    .AsArray(),
                SizeIs(1));
}

TEST_F(ExportTest, BadUploadsAreRefused) {
    const Form good = RunningService::ExportForm(mSession, Walk(1));
    Form png = good, huge = good;
    png.file->bytes = EncodePng(Bitmap({4, 4}));
    // 33 MiB. The added bytes are zeros behind the good thumbnail, so only the size is wrong, and
    // the error differs from that of a bad picture.
    huge.file->bytes.resize(33 << 20);
    const std::pair<Form, int> cases[]{
        {With(good, "uservideoid", "seven"), RenderWrongUserVideoId},
        {With(good, "videoname", {}), RenderWrongAddjsonData},
        {With(good, "json", {}), RenderNoJson},
        {Form{good.fields}, RenderThumbFileNotFound},
        {png, RenderThumbFileNotFound},
        {huge, RenderWrongRequest},
    };
    for (const auto& [form, error] : cases) EXPECT_EQ(ErrorOf(mService.Post(ADD_VIDEO_ACTION, form)), error);

    const SceneSequenceItem walk{"Mini-scene-Walk", 1};
    // Broken JSON, JSON without scenes, nesting deep enough to exhaust a recursive parser,
    // durations below zero, above an hour or shorter than a frame, a duration that is text, a
    // scene name with a path, music 99, and a music segment that starts at 5 and ends at 4. The
    // message shows at most 99 characters of each list.
    for (const std::string& playList :
         {std::string("{"), std::string("{}"), std::string(100'000, '['), Walk(-1), Walk(3601), Walk(0.001),
          std::string(R"({"SceneParams":[{"SceneName":"Mini-scene-Walk","Duration":"NaN"}]})"),
          ScenesSequence{{{"../Mini-scene-Walk", 1}}}.ConvertToString(), ScenesSequence{{walk}, 99}.ConvertToString(),
          ScenesSequence{{walk}, 0, {{5, 4}}}.ConvertToString()})
        EXPECT_EQ(ErrorOf(mService.Export(mSession, playList)), RenderWrongAddjsonData) << playList.substr(0, 99);
    // A refused upload leaves no entry behind.
    EXPECT_THAT(mService.Exports(mSession), IsEmpty());
}

TEST_F(ExportTest, ACrashedRenderFailsAndTheNextOneWaitedItsTurn) {
    mService.Export(mSession, Walk(3000));
    mService.Export(mSession, Walk(0.1));
    const pid_t render = AwaitRender();
    ASSERT_GT(render, 0);
    // The list is in order of export: front() is the running film, back() the waiting one.
    EXPECT_GT(mService.Exports(mSession).front().At("percent").AsDouble(), 0);
    EXPECT_EQ(mService.Exports(mSession).back().At("percent"), 0);
    kill(render, SIGKILL);

    // This waits for the second film. As it can start only once the first has ended, the first
    // entry is final when it is read next.
    EXPECT_EQ(AwaitExport(mSession).At("errmsg"), "");
    const JsonValue failed = mService.Exports(mSession).front();
    // Ready means ended, not succeeded; the error message and the empty address tell the
    // difference.
    EXPECT_EQ(failed.At("ready"), 1);
    EXPECT_NE(failed.At("errmsg"), "");
    EXPECT_EQ(failed.At("videourl"), "");
}

TEST(RenderWatchdog, EndsARenderThatMakesNoProgressReportsItAndGoesOn) {
    // Has a service of its own, since the fixture's options set no patience.
    RunningService service({"--width", "64", "--renders", "1", "--render-patience", "5"});
    const std::string session = service.NewSession();
    service.Export(session, Walk(300));
    service.Export(session, Walk(0.1));
    const pid_t render = AwaitRender(service);
    ASSERT_GT(render, 0);
    // A stopped process is alive but makes no progress. Unlike a killed one it gives the service
    // no exit to notice.
    kill(render, SIGSTOP);

    EXPECT_TRUE(Eventually([&] { return service.Exports(session).back().At("ready") == 1; }));
    const JsonValue::Array exports = service.Exports(session);
    EXPECT_EQ(exports.at(0).At("ready"), 1);
    EXPECT_EQ(exports.at(0).At("errmsg"), "The film could not be made. Please export it again.");
    EXPECT_EQ(exports.at(0).At("videourl"), "");
    EXPECT_EQ(exports.at(1).At("errmsg"), "");
    EXPECT_NE(exports.at(1).At("videourl"), "");
    // Ended, not merely left alone.
    EXPECT_TRUE(Eventually([&] { return !std::filesystem::exists(fmt::format("/proc/{}", render)); }));
    // ReadAll runs to the end of the output, which comes only when the service ends, so the signal
    // must go first.
    service.Process().Signal();
    EXPECT_THAT(service.Process().ReadAll(), HasSubstr("failed: the render hangs"));
}

TEST_F(ExportTest, ARenderThatARestartCutShortIsDoneAgain) {
    // SIGKILL leaves the service no chance to tidy up; SIGTERM lets it shut down by itself.
    for (const int signal : {SIGKILL, SIGTERM}) {
        mService.Export(mSession, Walk(1));
        const pid_t render = AwaitRender();
        ASSERT_GT(render, 0);
        // Held, so that it cannot finish first.
        kill(render, SIGSTOP);
        mService.Process().Signal(signal);
        // The old process must be gone first, because a data folder in use is refused to a second
        // service.
        mService.Process().Wait();
        mService.Start();
        EXPECT_EQ(Get(AwaitExport(mSession).At("videourl")).substr(4, 4), "ftyp");
    }
}

TEST_F(ExportTest, DeletingAnAccountRemovesAllOfItAndNothingElse) {
    const std::string otherDevice = SessionOf("sam@example.org"), stranger = mService.NewSession();
    mService.Save(mSession, "a", 0, "Sam's private words");
    mService.Save(stranger, "a", 0, "Kim's private words");
    mService.Export(mSession, Walk(0.1));
    // Kept from before the deletion, so that the old addresses can still be tried afterwards.
    const JsonValue done = AwaitExport(mSession);
    // Too long to finish, so the deletion meets a render at work.
    mService.Export(mSession, Walk(3000));
    const pid_t render = AwaitRender();

    EXPECT_EQ(ErrorOf(mService.Post(AUTH_DELETE_ACCOUNT_ACTION, {{{"sessionid", mSession}}})), 0);
    // Checked once, without polling: the render has to be gone by the time the deletion is
    // answered.
    EXPECT_FALSE(std::filesystem::exists(fmt::format("/proc/{}", render)));
    EXPECT_EQ(ErrorOf(Load(otherDevice)), AuthNoSession);
    for (const char* address : {"videourl", "thumburl"}) EXPECT_THROW(Get(done.At(address)), std::runtime_error);
    for (const char* folder : {"films", "work", "mail"}) EXPECT_TRUE(is_empty(mService.Data() / folder)) << folder;
    for (const char* trace : {"Sam's private words", "sam@example.org", "Für dich"})
        EXPECT_FALSE(IsOnDisk(trace)) << trace;
    EXPECT_EQ(Load(stranger).At("result").At("data"), "Kim's private words");
    // The same address now opens an empty account. Signing in sends a mail, so this has to follow
    // the check of the mail folder.
    EXPECT_EQ(ErrorOf(Load(SessionOf("sam@example.org"))), CloudNoData);
}

}  // namespace
}  // namespace harvelle
