#pragma once

#include <condition_variable>
#include <map>
#include <span>
#include <thread>

#include "service/database.h"
#include "service/settings.h"

namespace harvelle {

/// Makes the films of the exports that wait in the database, oldest first, each in a `harvelle-render` of its own.
/// An export waits until its render has ended, so one that is cut short is done again after a restart.
class RenderQueue {
public:
    /// Clears away what an earlier run left unfinished, and starts.
    RenderQueue(Database& database, const ServiceSettings& settings);
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    /// For good, without waiting.
    void Stop();
    /// Says that an export has been added.
    void Wake();
    /// For exports whose rows are gone: returns once their renders have stopped and their files are removed.
    void Remove(std::span<const std::int64_t> ids);

    /// Of each render that runs; above 0 and below 100.
    std::map<std::int64_t, int> Percentages();
    std::filesystem::path FilmOf(std::int64_t id) const;

private:
    struct Job {
        std::int64_t id;
        std::string playList;
    };

    struct Running {
        int percent = 1;
        bool removed = false;
    };

    void Work(const std::stop_token& stop);
    std::optional<Job> Claim();
    /// Returns early when it is stopped or removed. Throws when the film cannot be made.
    void Render(const Job& job, const std::stop_token& stop);
    void Conclude(std::int64_t id, std::string_view error);
    std::filesystem::path WorkFolderOf(std::int64_t id) const;

    Database& mDatabase;
    const ServiceSettings& mSettings;
    std::mutex mMutex;  // taken before the database, never after
    std::condition_variable_any mChanged;
    std::map<std::int64_t, Running> mRunning;
    std::vector<std::jthread> mWorkers;
};

}  // namespace harvelle
