#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/tracked.h"

namespace harvelle {

/// A list of listeners, each of which ends with its owner. A listener may raise the event again, add or remove
/// listeners, or destroy the event; listeners added meanwhile are first called the next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(const Tracked& owner, Handler handler) {
        std::erase_if(mListeners, [](const auto& listener) { return !listener->watch; });
        mListeners.push_back(std::make_shared<Listener>(Listener{&owner, owner.Watch(), std::move(handler)}));
    }

    /// Removes all of an owner's listeners.
    void Remove(const Tracked& owner) {
        for (const auto& listener : mListeners) {
            if (listener->owner == &owner) listener->watch = {};
        }
    }

    void Clear() {
        for (const auto& listener : mListeners) listener->watch = {};
        mListeners.clear();
    }

    void operator()(Args... args) const {
        const auto listeners = mListeners;
        for (const auto& listener : listeners) {
            if (listener->watch) listener->handler(args...);
        }
    }

private:
    struct Listener {
        const Tracked* owner;  // only compared
        LifeWatch watch;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> mListeners;
};

}  // namespace harvelle
