#pragma once

#include <memory>

namespace harvelle {

/// Tells whether an object is still alive, without keeping it so.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(std::shared_ptr<const bool> alive) : mAlive(std::move(alive)) {}

    explicit operator bool() const { return mAlive && *mAlive; }

private:
    std::shared_ptr<const bool> mAlive;
};

/// Base of everything that owns listeners or routines, or that others point at with a `Ref`.
/// Its life ends when it is destructed, or earlier when the scene object it belongs to is destroyed.
class Tracked {
public:
    Tracked() : mAlive(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLife(); }

    bool IsAlive() const { return *mAlive; }
    LifeWatch Watch() const { return LifeWatch(mAlive); }

private:
    friend class Node;
    void EndLife() { *mAlive = false; }

    std::shared_ptr<bool> mAlive;
};

/// A borrowed pointer that turns null when the life of its `Tracked` target ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mWatch(target ? target->Watch() : LifeWatch()) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return mWatch ? mTarget : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* mTarget = nullptr;
    LifeWatch mWatch;
};

}  // namespace harvelle
