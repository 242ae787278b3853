#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/services.h"

namespace harvelle {

/// The text of a file that comes with the app, if it is there.
std::optional<std::string> ReadAsset(std::string_view file);

/// What the documents that come with the app have in common. `T` has a `FILE_NAME` and a `LoadFromString`.
template <class T>
struct Catalogue {
    /// The one in use; null until start-up has set it.
    static T* GetInstance() { return Services::Find<T>(); }
    static void SetInstance(std::shared_ptr<T> instance) { Services::Set(std::move(instance)); }

    /// Null when the file is missing, unreadable or of another version.
    static std::shared_ptr<T> LoadFromAsset(std::string_view file = T::FILE_NAME) {
        const auto text = ReadAsset(file);
        return text ? T::LoadFromString(*text) : nullptr;
    }
};

}  // namespace harvelle
