/*
 * Unwraps the service's JSON envelope and routes it: a success goes to the reader, a reported
 * error or an unusable answer to the error callback. Error callbacks get the full text, while log
 * lines pass through `Loggable` first.
 */
#include "online/web/service_task.h"

#include "foundation/json/json_value.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

constexpr std::string_view WITHHELD = "(withheld)";

// Empty values must not count, since an empty search text is found at every position and the loop
// in `Loggable` would never end.
bool IsSecret(const FormField& field) {
    return (field.name == "sessionid" || field.name == "temppass") && !field.value.empty();
}

}  // namespace

void ServiceTask::OnRequestFinished(const HttpResponse& response) {
    try {
        const JsonValue answer = JsonValue::Parse(response.text);
        if (answer.At("isSuccess").ToBool()) {
            OnFinish(answer.Find("result"));
        } else if (answer.Find("errCode") && answer.Find("errMsg")) {
            // The service's own code and message are passed on only when both are there.
            OnError(answer.At("errCode").ToInt(), answer.At("errMsg").ToText());
        } else {
            OnError(VideoRenderApi::InvalidJson, "Json error with invalid code: " + response.text);
        }
    } catch (const std::exception&) {
        OnError(VideoRenderApi::InvalidJson, "Invalid json: " + response.text);
    }
}

void ServiceTask::OnFinish(const JsonValue* result) {
    if (Log::IsEnabled()) Log::Debug("WebRequest Finished: {}", result ? Loggable(result->ToJson()) : "");
    if (mReader.expected.empty()) {
        // The operation needs no result, so the reader gets a default value even if the answer has
        // one.
        if (mReader.deliver) mReader.deliver({});
        return;
    }
    if (!result) return OnError(VideoRenderApi::InvalidJson, "Successful json doesn't contain " + mReader.expected);

    try {
        if (mReader.deliver) mReader.deliver(*result);
    } catch (const ResultReader::Unusable& unusable) {
        OnError(VideoRenderApi::InvalidJson, unusable.what() + result->ToJson());
    } catch (const std::exception&) {
        OnError(VideoRenderApi::InvalidJson, "Successful json incorrect: " + result->ToJson());
    }
}

std::string ServiceTask::Loggable(std::string text) const {
    if (mReader.holdsSession) return std::string(WITHHELD);
    // An error page may well repeat what it was sent.
    for (const FormField& field : Request().form->fields) {
        if (!IsSecret(field)) continue;
        // The search resumes behind the replacement: with the session "abc", "id=abc" becomes
        // "id=(withheld)".
        for (size_t at = 0; (at = text.find(field.value, at)) != std::string::npos; at += WITHHELD.size()) {
            text.replace(at, field.value.size(), WITHHELD);
        }
    }
    return text;
}

}  // namespace harvelle
