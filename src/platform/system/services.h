#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace harvelle {

/// Owns the single instances of one running app: its clock, store and graphics, and everything behind a
/// `GetInstance`. They end with it, newest first, so a test can start the app again in the same process.
/// The static functions speak of the current set, which is the newest unless `MakeCurrent` chose another.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    void MakeCurrent();

    template <class T>
    static T* Find() {
        return static_cast<T*>(FindInstance(typeid(T)));
    }

    /// Throws `std::logic_error` when there is none.
    template <class T>
    static T& Get() {
        T* instance = Find<T>();
        if (!instance) ThrowMissing(typeid(T));
        return *instance;
    }

    /// Makes `instance` the one `T`, or with null leaves none. Name `T` to register it under an interface.
    template <class T>
    static void Set(std::shared_ptr<T> instance) {
        SetInstance(typeid(T), std::move(instance));
    }

    template <class T, class... Args>
    static T& Emplace(Args&&... args) {
        Set(std::make_shared<T>(std::forward<Args>(args)...));
        return Get<T>();
    }

    /// The one `T`, constructed from `args` at its first use.
    template <class T, class... Args>
    static T& GetOrEmplace(Args&&... args) {
        T* instance = Find<T>();
        return instance ? *instance : Emplace<T>(std::forward<Args>(args)...);
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    static void* FindInstance(std::type_index type);
    static void SetInstance(std::type_index type, std::shared_ptr<void> instance);
    [[noreturn]] static void ThrowMissing(std::type_index type);

    std::vector<Entry> mEntries;
};

}  // namespace harvelle
