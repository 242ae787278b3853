#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/fields.h"
#include "platform/scene/tracked.h"
#include "platform/system/analytics_back_ends.h"

namespace harvelle {

class Clock;

/// Fire-and-forget usage reporting: a queue that sends an event to both back ends every two seconds or so.
/// The kinds of event are in "online/analytics/events.h". One of the `Services`.
class Analytics : public Tracked {
public:
    /// A name with parameters. The kinds of event only fill these in, so a copy of this part is the whole event.
    class Event {
    public:
        explicit Event(std::string name) : mName(std::move(name)) {}

        /// A name that is there already takes the new value.
        void Add(std::string name, std::string text) { Set({std::move(name), std::move(text)}); }
        /// The number added last is also the event's value.
        void AddInt(const std::string& name, int number);
        void AddFloat(const std::string& name, float number);

        const std::string& Name() const { return mName; }
        /// In the order added.
        const std::vector<AnalyticsParameter>& Args() const { return mArgs; }

    protected:
        void NeverSend() { mIsSent = false; }

    private:
        friend class Analytics;

        void Set(AnalyticsParameter parameter);

        std::string mName;
        std::vector<AnalyticsParameter> mArgs;
        std::optional<float> mValueFloat;
        std::string mValueArgName;
        bool mIsSent = true;
    };

    /// Where an avatar was made or edited.
    HARVELLE_NAMED_MEMBER_ENUM(AvatarType, GiverInVideo, ReceiverInVideo, Global, GiverInScene, ReceiverInScene)

    struct ScreenEvent;
    struct LoadTimeEvent;
    struct MeasureTimeEvent;
    struct AvatarCreatedEvent;
    struct AvatarSavedEvent;
    struct SceneAddedEvent;
    struct SceneRemovedEvent;
    struct ActionPerformedEvent;
    struct LoginEvent;

    Analytics(const Clock& clock, AnalyticsBackEnds& backEnds);
    /// The first call makes it, on the clock of the `Services`' stage. Without `AnalyticsBackEnds` among them, events
    /// go nowhere.
    static Analytics& GetInstance();

    void AddEvent(const Event& event);
    /// Call it once a frame.
    void Update();

private:
    void OnDependenciesChecked(AnalyticsBackEnd::DependencyStatus status);
    void InitializeAnalyticsService();
    void SocialSdkInitCallback();
    void Send(Event event);

    const Clock& mClock;
    AnalyticsBackEnds& mBackEnds;
    double mLastHitTime;
    std::deque<Event> mTrackEvents;
    bool mAnalyticsInitialized = false;
};

}  // namespace harvelle
