#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace harvelle {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Takes usage events with typed parameters.
class AnalyticsBackEnd {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    virtual ~AnalyticsBackEnd() = default;

    /// Answers on the main thread, at once or in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    /// Events are dropped until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

/// Takes app events, each with an optional value to sum.
class SocialBackEnd {
public:
    virtual ~SocialBackEnd() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls `finished` on the main thread, at once or in a later frame, whether it succeeded or not.
    virtual void Initialize(std::function<void()> finished) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             std::span<const AnalyticsParameter> parameters) = 0;
};

/// Where usage events go. One of the `Services`.
struct AnalyticsBackEnds {
    /// Back ends that append to `file`, a line of JSON for each event, or that keep nothing when it is empty:
    ///
    ///     {"backend":"analytics","event":"MeasureTime","parameters":{"MeasureType":"AvatarCreator","timesec":7}}
    ///     {"backend":"social","event":"MeasureTime","value":7.0,"parameters":{"MeasureType":"AvatarCreator"}}
    ///
    /// Throws `std::runtime_error`, with a message fit to show, when the file cannot be opened.
    explicit AnalyticsBackEnds(const std::filesystem::path& file = {});

    std::unique_ptr<AnalyticsBackEnd> analytics;
    std::unique_ptr<SocialBackEnd> social;
};

}  // namespace harvelle
