/*
 * Runs the real service as a child process and talks to it over HTTP the way a client would. Start
 * launches it on a temporary data folder and learns its address from the first line that it
 * prints; Post sends a form to an action below that address and parses the answer. The other
 * operations build on Post. Mail is read straight from the data folder, so a sign-in code can be
 * picked up without a mail server.
 */
#pragma once

#include <algorithm>
#include <thread>

#include "foundation/json/json_value.h"
#include "foundation/web_protocol.h"
#include "platform/net/fetch.h"
#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "platform/system/md5.h"
#include "support/temp_folder.h"

namespace harvelle {

/// Blocks until `done`; false when it still is not after a generous while.
inline bool Eventually(const auto& done) {
    // The steady clock keeps the limit right when the wall clock is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// The code in a sign-in mail.
inline std::string CodeIn(const std::string& mail) {
    // From "Your code is 123456." this takes the six characters after the phrase, 123456.
    constexpr std::string_view BEFORE = "code is ";
    return mail.substr(mail.find(BEFORE) + BEFORE.size(), 6);
}

/// The code in the newest mail file of a service's data folder.
inline std::string NewestCode(const std::filesystem::path& dataFolder) {
    std::filesystem::path newest;
    // Newest means the greatest path, not the latest time stamp, so this relies on mail names that
    // sort in the order of writing.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "mail"))
        newest = std::max(newest, entry.path());
    return CodeIn(ReadFile(newest).value());
}

/// The real `harvelle-service` on a data folder of its own, and a client of it. Operations return their envelope.
class RunningService {
public:
    explicit RunningService(std::vector<std::string> options = {}) : mOptions(std::move(options)) { Start(); }

    /// Kills it if it runs, and starts it on the same data.
    void Start() {
        std::vector<std::string> command{ProgramFolder() / "harvelle-service", "--data", Data()};
        command.insert(command.end(), mOptions.begin(), mOptions.end());
        // Emplacing destroys the former process before the new one starts, so two never share the
        // data folder.
        mProcess.emplace(command, ChildPipes{.output = true, .errorsToOutput = true});
        // The line is the LISTENING prefix and then the address. The slash lets Post append an
        // action directly.
        mUrl = mProcess->ReadLine().value().substr(WebProtocol::LISTENING.size()) + '/';
    }

    ChildProcess& Process() { return *mProcess; }
    const std::filesystem::path& Data() const { return mData.Path(); }
    const std::string& Url() const { return mUrl; }

    JsonValue Post(std::string_view action, const Form& form) const {
        return JsonValue::Parse(Fetch(HttpRequest::Post(mUrl + std::string(action), form), {}));
    }

    std::string NewSession() const { return Post(WebProtocol::AUTH_TEMP_LOGIN_ACTION, {}).At("result").AsString(); }

    static Form ExportForm(const std::string& session, const std::string& playList) {
        return {{{"sessionid", session},
                 {"uservideoid", "7"},
                 {"videoname", "Für dich"},
                 {"videodescr", ""},
                 {"json", playList}},
                FormFile{"thumb", "thumb.jpeg", "image/jpeg", EncodeJpeg(Bitmap({32, 18}, {200, 50, 90, 255}))}};
    }

    JsonValue Export(const std::string& session, const std::string& playList) const {
        return Post(WebProtocol::ADD_VIDEO_ACTION, ExportForm(session, playList));
    }

    JsonValue::Array Exports(const std::string& session) const {
        return Post(WebProtocol::GET_VIDEO_STATE_ACTION, {{{"sessionid", session}}}).At("result").AsArray();
    }

    static Form SaveForm(const std::string& session, const std::string& requestId, int saveId,
                         const std::string& data) {
        // The hash is taken from the same data that is sent; whoever changes the data of a
        // finished form must renew it as well.
        return {{{"sessionid", session},
                 {"requestid", requestId},
                 {"saveid", std::to_string(saveId)},
                 {"savehash", Md5Hex(data)},
                 {"data", data}}};
    }

    JsonValue Save(const std::string& session, const std::string& requestId, int saveId,
                   const std::string& data) const {
        return Post(WebProtocol::CLOUD_SAVE_ACTION, SaveForm(session, requestId, saveId, data));
    }

private:
    // Declared before the process and so destroyed after it: the folder goes when the process
    // object is already gone.
    TempFolder mData;
    std::vector<std::string> mOptions;
    std::optional<ChildProcess> mProcess;
    std::string mUrl;
};

}  // namespace harvelle
