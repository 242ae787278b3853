/*
 * Queues usage events and hands them, oldest first and spaced out in time, to an analytics back
 * end and a social one. AddEvent stores a copy, Update takes one off the queue when enough clock
 * time has passed, and Send passes it on. The constructor starts both back ends, whose answers
 * come through callbacks. The flag set once the dependency check succeeds gates only the analytics
 * half of Send.
 */
#include "online/analytics/analytics.h"

#include <algorithm>

#include "platform/scene/stage.h"
#include "platform/system/log.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

constexpr double SECONDS_BETWEEN_EVENTS = 2;
constexpr std::chrono::minutes SESSION_TIMEOUT(30);

std::string Describe(std::span<const AnalyticsParameter> parameters) {
    std::string text;
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    return text;
}

}  // namespace

void Analytics::Event::AddInt(const std::string& name, int number) {
    Set({name, std::int64_t{number}});
    mValueFloat = static_cast<float>(number);
    mValueArgName = name;
}

void Analytics::Event::AddFloat(const std::string& name, float number) {
    Set({name, double{number}});
    mValueFloat = number;
    mValueArgName = name;
}

// Overwriting happens in place, so setting a, b and then a again leaves a first.
void Analytics::Event::Set(AnalyticsParameter parameter) {
    const auto known = std::ranges::find(mArgs, parameter.name, &AnalyticsParameter::name);
    (known == mArgs.end() ? mArgs.emplace_back() : *known) = std::move(parameter);
}

Analytics::Analytics(const Clock& clock, AnalyticsBackEnds& backEnds)
    : mClock(clock), mBackEnds(backEnds), mLastHitTime(clock.Time()) {
    // The callbacks test this reference before use, because an answer may come after the object is
    // gone.
    const Ref self(this);
    if (mBackEnds.social->IsInitialized()) {
        mBackEnds.social->ActivateApp();
    } else {
        mBackEnds.social->Initialize([self] {
            if (self) self->SocialSdkInitCallback();
        });
    }
    Log::Debug("Starting the analytics service.");
    mBackEnds.analytics->CheckDependencies([self](AnalyticsBackEnd::DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

Analytics& Analytics::GetInstance() {
    if (auto* instance = Services::Find<Analytics>()) return *instance;
    return Services::Emplace<Analytics>(Services::Get<Stage>().GetClock(), Services::GetOrEmplace<AnalyticsBackEnds>());
}

void Analytics::AddEvent(const Event& event) {
    // Dropping unwanted events here keeps them from using up a sending slot in Update.
    if (event.mIsSent) mTrackEvents.push_back(event);
}

void Analytics::Update() {
    // The comparison is strict and the time starts at construction: built at time 10, the first
    // event leaves after 12, not at 12. The time moves only with a send, so after a long idle
    // spell a new event goes out on the next call.
    if (mTrackEvents.empty() || mClock.Time() - mLastHitTime <= SECONDS_BETWEEN_EVENTS) return;
    Event oldest = std::move(mTrackEvents.front());
    mTrackEvents.pop_front();
    Send(std::move(oldest));
    mLastHitTime = mClock.Time();
}

void Analytics::OnDependenciesChecked(AnalyticsBackEnd::DependencyStatus status) {
    if (status == AnalyticsBackEnd::DependencyStatus::Available) {
        InitializeAnalyticsService();
    } else {
        Log::Debug("The analytics service cannot start: UnavailableOther");
    }
}

void Analytics::InitializeAnalyticsService() {
    Log::Debug("Enabling data collection.");
    mBackEnds.analytics->SetCollectionEnabled(true);
    mBackEnds.analytics->SetSessionTimeout(SESSION_TIMEOUT);
    mAnalyticsInitialized = true;
}

void Analytics::SocialSdkInitCallback() {
    if (mBackEnds.social->IsInitialized()) {
        mBackEnds.social->ActivateApp();
    } else {
        Log::Debug("The social back end failed to initialise.");
    }
}

void Analytics::Send(Event event) {
    // An event that comes up before the check has passed is not put back: only the social back end
    // gets it.
    if (mAnalyticsInitialized) {
        Log::Debug("Analytics event {}{}", event.mName, Describe(event.mArgs));
        mBackEnds.analytics->LogEvent(event.mName, event.mArgs);
    }
    if (event.mValueFloat) {
        // The social back end takes the value as an argument of its own, so the parameter is
        // removed from this copy, after the analytics back end had the full list. With timesec=40,
        // analytics sees timesec=40 and social sees the value 40 without that parameter.
        std::erase_if(event.mArgs, [&](const AnalyticsParameter& arg) { return arg.name == event.mValueArgName; });
    }
    mBackEnds.social->LogAppEvent(event.mName, event.mValueFloat, event.mArgs);
}

}  // namespace harvelle
