#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace harvelle {

struct ServiceSettings {
    std::filesystem::path dataFolder;
    /// What the addresses of films and thumbnails start with.
    std::string publicUrl;
    /// Empty to deliver mail as files.
    std::string smtpUrl;
    /// The certificates of the authorities that vouch for the mail server; empty for the system's.
    std::filesystem::path smtpAuthorities;
    std::string mailFrom = "harvelle@localhost";
    int currentVersion = 2;
    int lastAcceptableVersion = 2;
    /// How many films are made at a time.
    int renders = 2;
    int filmWidth = 1920;
    /// A render that reports no progress for this long hangs, and is ended.
    std::chrono::seconds renderPatience = std::chrono::minutes(15);
    /// In seconds since 1970; called on any thread.
    std::function<std::int64_t()> now = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
};

}  // namespace harvelle
