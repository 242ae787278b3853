#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "online/web/task.h"

namespace harvelle {

class JsonValue;

/// What an operation of the service makes of the `result` of a successful answer.
struct ResultReader {
    /// Thrown by `deliver` to give the message about a bad result its own opening words.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// What a missing result is called in the error message; empty when the operation needs none.
    std::string expected;
    /// Reads the result and calls the completion callback. Empty when nobody waits for it.
    std::function<void(const JsonValue& result)> deliver;
    /// Keeps the whole answer out of the log.
    bool holdsSession = false;
};

/// An operation of the service, whose answer is `{"isSuccess":true,"result":...}` or
/// `{"isSuccess":false,"errCode":...,"errMsg":...}`.
class ServiceTask final : public VideoRenderApi::Task {
public:
    ServiceTask(HttpRequest request, double startTime, VideoRenderApi::ErrorAction onError, ResultReader reader)
        : Task(std::move(request), startTime, std::move(onError)), mReader(std::move(reader)) {}

private:
    void OnRequestFinished(const HttpResponse& response) override;
    std::string Loggable(std::string text) const override;

    /// `result` is null when the answer has none.
    void OnFinish(const JsonValue* result);

    ResultReader mReader;
};

}  // namespace harvelle
