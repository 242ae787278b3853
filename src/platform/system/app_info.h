#pragma once

#include <string_view>

/// What the app is called by the system and in the store.
namespace harvelle::AppInfo {

inline constexpr std::string_view APPLICATION_ID = "com.harvelle.app";

/// The project's version, such as "1.0.0".
std::string_view Version();

}  // namespace harvelle::AppInfo
