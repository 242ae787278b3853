/*
 * Writes the events of two back ends to one file, a JSON object per line. Both hold the same
 * EventFile, so their lines appear in the order of the calls and the file stays open until the
 * last of them goes. With an empty path, or after a failed write, the EventFile has no descriptor
 * and drops its records.
 */
#include "platform/system/analytics_back_ends.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/system/file_descriptor.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

using Json = nlohmann::ordered_json;

/// The file that both back ends write to. Events hold what the user typed, so it is the owner's only.
class EventFile {
public:
    explicit EventFile(const std::filesystem::path& file) {
        if (file.empty()) return;
        // Appending keeps the lines of earlier runs.
        mFile = FileDescriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!mFile) throw std::system_error(errno, std::generic_category(), "cannot write to " + file.string());
    }

    void Append(const Json& record) {
        // An indent of -1 keeps the record on one line. The replace handler puts U+FFFD where a
        // string is not valid UTF-8; by default dump would throw.
        if (!mFile || mFile.WriteAll(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n')) return;
        Log::Report("analytics events are no longer written: {}", std::generic_category().message(errno));
        // Without the descriptor later calls return at the first test, so the failure is reported
        // once.
        mFile = {};
    }

private:
    FileDescriptor mFile;
};

Json ToJson(std::span<const AnalyticsParameter> parameters) {
    Json object = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit keeps the type of each value: the integer 7 is written as 7, the double as
        // 7.0. A repeated name keeps its first place and takes the last value.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

class FileAnalytics final : public AnalyticsBackEnd {
public:
    explicit FileAnalytics(std::shared_ptr<EventFile> file) : mFile(std::move(file)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        // A file leaves nothing to wait for, so the answer comes before this call returns.
        answer(DependencyStatus::Available);
    }
    void SetCollectionEnabled(bool enabled) override { mCollecting = enabled; }
    void SetSessionTimeout(std::chrono::seconds timeout) override {
        // Written whether or not collection is on; only events depend on that.
        mFile->Append({{"backend", "analytics"}, {"sessionTimeout", timeout.count()}});
    }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        if (mCollecting) mFile->Append({{"backend", "analytics"}, {"event", name}, {"parameters", ToJson(parameters)}});
    }

private:
    std::shared_ptr<EventFile> mFile;
    // Events logged before collection is switched on are dropped, not queued.
    bool mCollecting = false;
};

class FileSocial final : public SocialBackEnd {
public:
    explicit FileSocial(std::shared_ptr<EventFile> file) : mFile(std::move(file)) {}

    bool IsInitialized() const override { return mInitialized; }
    void Initialize(std::function<void()> finished) override {
        // Set before the callback, so code in it already finds the back end initialized.
        mInitialized = true;
        finished();
    }
    void ActivateApp() override { mFile->Append({{"backend", "social"}, {"activated", true}}); }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     std::span<const AnalyticsParameter> parameters) override {
        Json record{{"backend", "social"}, {"event", name}};
        // Without a value the key is left out, not null. It goes in before the parameters because
        // an ordered object is written in the order of insertion.
        if (valueToSum) record["value"] = *valueToSum;
        record["parameters"] = ToJson(parameters);
        mFile->Append(record);
    }

private:
    std::shared_ptr<EventFile> mFile;
    bool mInitialized = false;
};

}  // namespace

AnalyticsBackEnds::AnalyticsBackEnds(const std::filesystem::path& file) {
    const auto events = std::make_shared<EventFile>(file);
    analytics = std::make_unique<FileAnalytics>(events);
    social = std::make_unique<FileSocial>(events);
}

}  // namespace harvelle
