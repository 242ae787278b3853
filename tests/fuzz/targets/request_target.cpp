/*
 * Reads an input as a conversation: requests parted by a line of four equals signs, each with a
 * line for the path, a line for the content type and then the body. Words such as $SESSION are
 * replaced by what the service has handed out so far, and successful answers are searched for new
 * values. A request goes out as a post and, if that is refused, as a get. The service and its
 * database last for 200 inputs, while its clock is moved on by hand.
 */
#include <algorithm>
#include <map>

#include "foundation/json/json_value.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/render/bitmap.h"
#include "platform/system/files.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "service/render_service.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

/// Removes the text up to and with the first `end`, and returns what stood before that.
std::string_view Take(std::string_view& text, std::string_view end) {
    // With "\n" as the end, "a\nb" gives "a" and leaves "b". Without an end in the text, find
    // returns npos: everything is taken, and the min keeps remove_prefix within the text.
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(text.size(), taken.size() + end.size()));
    return taken;
}

/// A conversation with the service, which checks uploads but renders nothing.
class RequestTarget final : public FuzzTarget {
public:
    RequestTarget() { Services::Emplace<Resources>(ContentFolder()); }

    bool Run(std::string_view input) override {
        // A new database for each input would take most of the time; a new day and a new session are nearly as good.
        constexpr int INPUTS_PER_DATABASE = 200, TWO_DAYS = 2 * 24 * 60 * 60;
        // True for the first input, so the service exists before anything is posted, and then
        // again for every 200th one after it.
        if (mInputs++ % INPUTS_PER_DATABASE == 0) Restart();
        mNow += TWO_DAYS;
        // Gives $SESSION a fresh value before the input's own requests.
        Post(WebProtocol::AUTH_TEMP_LOGIN_ACTION, "", "");

        bool allGranted = true;
        while (!input.empty()) {
            // Filled after the cut into requests, so a value that happens to contain the separator
            // cannot split one. The string also owns the characters that the views below point to.
            const std::string text = Filled(std::string(Take(input, "\n====\n")));
            std::string_view request = text;
            const std::string_view path = Take(request, "\n");
            const std::string_view contentType = Take(request, "\n");
            // The get is tried if the post fails. &= does not short-circuit, so later requests are
            // still sent after a refusal, though the input then no longer counts as accepted.
            allGranted &= Post(path, contentType, request) || mService->Get(path);
            mNow += SECONDS_PER_REQUEST;
        }
        return allGranted;
    }

private:
    static constexpr int SECONDS_PER_REQUEST = 45;

    void Restart() {
        // The old service must go before emplace removes the folder that it works in.
        mService.reset();
        // The service reads the time through this object, so moving mNow moves its clock.
        mService.emplace(ServiceSettings{
            .dataFolder = mFolder.emplace().Path(), .publicUrl = "/", .renders = 0, .now = [this] { return mNow; }});
    }

    std::string Filled(std::string text) const {
        for (const auto& [name, value] : mSecrets) {
            // The search goes on behind the inserted value: "$CODE" at 10, replaced by six digits,
            // continues at 16. A value that contained its own name would otherwise be replaced
            // without end.
            for (size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
                text.replace(at, name.size(), value);
        }
        return text;
    }

    bool Post(std::string_view path, std::string_view contentType, std::string_view body) {
        const auto text = mService->Post(path, contentType, body);
        // No answer text means false, and Run then tries the path as a get.
        if (!text) return false;
        const JsonValue answer = JsonValue::Parse(*text);
        if (answer.At("isSuccess").AsBool()) {
            NoteSecrets(path, answer.At("result"));
            return true;
        }
        // A refusal with a reason is fine, but this code marks a failure of the service itself.
        Require(answer.At("errCode").AsInt() != WebProtocol::OtherError, "no request makes the service itself fail");
        Require(!answer.At("errMsg").AsString().empty(), "a refusal says why");
        return false;
    }

    void NoteSecrets(std::string_view path, const JsonValue& result) {
        if (path == WebProtocol::AUTH_TEMP_LOGIN_ACTION) mSecrets["$SESSION"] = result.AsString();
        if (const JsonValue* session = result.Find("sessionid")) mSecrets["$SESSION"] = session->AsString();
        // Keeps the address from the last entry of a list, without its first character.
        if (result.IsArray() && !result.AsArray().empty())
            mSecrets["$THUMBNAIL"] = result.AsArray().back().At("thumburl").AsString().substr(1);
        if (path != WebProtocol::AUTH_EMAIL_REQUEST_CODE_ACTION) return;
        std::filesystem::path newest;
        // The greatest path counts as the newest mail, which holds as long as file names sort in
        // the order of sending.
        for (const auto& file : std::filesystem::directory_iterator(*mFolder / "mail"))
            newest = std::max(newest, file.path());
        const std::string mail = ReadFile(newest).value();
        std::string_view rest = mail;
        // Drops everything up to the words before the code; what follows, up to the carriage
        // return, is the code.
        Take(rest, "code is ");
        mSecrets["$CODE"] = Take(rest, "\r");
    }

    Services mServices;
    // Declared before the service, so that at the end the service goes first, while its folder is
    // still there.
    std::optional<TempFolder> mFolder;
    std::optional<RenderService> mService;
    // In seconds. It is not set back on a restart, so time just moves forward.
    std::int64_t mNow = 1'900'000'000;
    int mInputs = 0;
    /// What no fuzzer could guess, by the word that stands for it in an input.
    std::map<std::string, std::string> mSecrets{{"$JPEG", EncodeJpeg(Bitmap({16, 9}))}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRequestTarget() {
    return std::make_unique<RequestTarget>();
}

}  // namespace harvelle
