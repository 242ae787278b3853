/*
 * Plays a render service whose behaviour is drawn from a seeded random generator. ChangeMood
 * composes a result for each operation, passes it through Answer, which may swap it for a failure,
 * and then decides whether the server holds its replies. LastCloudSave usually feeds what the app
 * last saved back to it as the load result.
 */
#include "fickle_service.h"

#include <fmt/format.h>

#include "foundation/json/json_value.h"

namespace harvelle {

FickleService::FickleService(LoopbackServer& server, std::uint32_t seed) : mServer(server), mRandom(seed) {
    mServer.Answer("good.jpg", {EncodeJpeg(Bitmap({32, 18}, {200, 80, 90, 255}))});
    mServer.Answer("damaged.jpg", {"\xff\xd8\xff"});
    ChangeMood();
}

void FickleService::ChangeMood() {
    // Drawn once, so that the login, save, check and load results of one mood name the same save.
    const size_t saveId = Below(4);
    // One time in 20 the newest version is 3 to 52, otherwise 2; its eighth is 0 for 2 and 6 for
    // 52.
    const size_t newest = Below(20) == 0 ? 3 + Below(50) : 2;
    const std::pair<const char*, std::string> results[] = {
        {"appversion.php", fmt::format(R"({{"current_version":{},"last_acceptable_version":{}}})", newest, newest / 8)},
        {"auth/requesttemppass.php", "true"},
        {"auth/logintemppass.php",
         fmt::format(R"({{"sessionid":"s2","moved":{},"saveid":{}}})", Below(2) == 0, saveId)},
        {"auth/logintemporary.php", R"("s1")"},
        {"auth/delaccount.php", "true"},
        {"addjson.php", "7"},
        {"getvideostate.php", VideoStates()},
        {"cloud/save.php",
         fmt::format(R"({{"saveStatus":"{}","saveid":{}}})", OneOf({"SAVED", "SAVED", "CONFLICT", "BLOCKED"}), saveId)},
        {"cloud/check.php", fmt::format(R"({{"requestFound":{},"saveStatus":"{}","saveid":{}}})", Below(2),
                                        OneOf({"OK", "OK", "CONFLICT"}), saveId)},
        {"cloud/load.php", JsonValue(JsonValue::Object{{"saveid", saveId}, {"data", LastCloudSave()}}).ToJson()},
    };
    for (const auto& [path, result] : results) mServer.Answer(path, Answer(result));
    mStalling = Below(6) == 0;
    mServer.Hold(mStalling);
}

// Lifts the stall but leaves the drawn answers as they are, failures included.
void FickleService::Recover() {
    mStalling = false;
    mServer.Hold(false);
}

LoopbackServer::Reply FickleService::Answer(const std::string& result) {
    // Three of the twelve draws fail: a status 500, broken HTML, or a refusal with an error code.
    switch (Below(12)) {
        case 0:
            return {.status = 500};
        case 1:
            return {fmt::format("<html>{} <b>\xff", GARBAGE)};
        case 2:
            return {fmt::format(R"({{"isSuccess":false,"errCode":{},"errMsg":"No <color=#f00>way ❤"}})",
                                OneOf({"1", "1000", "1003", "1005", "1006", "1009", "2002", "4003"}))};
        default:
            return {fmt::format(R"({{"isSuccess":true,"result":{}}})", result)};
    }
}

std::string FickleService::VideoStates() {
    // Zero to four videos. Ids run from 0 to 5, so two may share one, and a percentage may lie far
    // outside 0 to 100.
    std::vector<std::string> videos(Below(5));
    for (std::string& video : videos) {
        video = fmt::format(R"({{"id":{},"user_video_id":0,"video_name":"<b>Us 🎂","video_descr":null,"percent":{},)"
                            R"("ready":{},"errmsg":"{}","videourl":"{}","thumburl":"{}"}})",
                            Below(6), OneOf({"0", "42.5", "100", "-3", "1e30"}), Below(2), OneOf({"", "", "It broke"}),
                            OneOf({"https://films.example/1", "", "file:///etc/passwd"}),
                            OneOf({mServer.Url("good.jpg"), mServer.Url("damaged.jpg"), mServer.Url("none.jpg"), ""}));
    }
    return fmt::format("[{}]", fmt::join(videos, ","));
}

std::string FickleService::LastCloudSave() {
    std::string data = OneOf({"", "{}", R"({"mVersion":1,"mVideos":[null]})"});
    if (Below(5) == 0) return data;
    for (const LoopbackServer::Request& request : mServer.Requests()) {
        // Later requests overwrite earlier ones, so the newest save wins; its data is the form's
        // last field.
        if (request.path == "cloud/save.php") data = request.form.fields.back().value;
    }
    return data;
}

}  // namespace harvelle
