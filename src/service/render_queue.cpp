/*
 * Makes films from the rows of the exports table, on a fixed number of worker threads. A row whose
 * error is NULL is waiting; a worker claims it, runs harvelle-render as a child process, moves the
 * film into place and then sets the error to an empty text or to a message. The mutex guards
 * mRunning, which holds the exports under way and through which Remove and Percentages reach them.
 * A row left at NULL by a stop or a database failure is simply taken again.
 */
#include "service/render_queue.h"

#include <sys/resource.h>

#include <algorithm>
#include <set>

#include "platform/system/child_process.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "service/film/film.h"

namespace harvelle {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto POLL_INTERVAL = 50ms;
constexpr int RENDER_NICENESS = 10;
// This is what the row keeps; the real cause goes only to the log.
constexpr std::string_view FAILURE = "The film could not be made. Please export it again.";

void Check(std::error_code error, const fs::path& path) {
    if (error) throw std::system_error(error, "cannot write " + path.string());
}

}  // namespace

// Clears up after an earlier run before any worker starts, since a worker's files would look like
// leftovers. A film whose row is not marked finished goes too: it was moved into place but never
// concluded, and will be made again.
RenderQueue::RenderQueue(Database& database, const ServiceSettings& settings)
    : mDatabase(database), mSettings(settings) {
    const fs::path films = FilmOf(0).parent_path();
    Check(CreatePrivateFolder(films), films);
    std::error_code stillInUse;
    fs::remove_all(WorkFolderOf(0).parent_path(), stillInUse);
    std::set<fs::path> finished;
    for (const auto& row : Database::Transaction(database).Run("SELECT id FROM exports WHERE error = ''"))
        finished.insert(FilmOf(row[0].number));
    for (const auto& entry : fs::directory_iterator(films)) {
        if (!finished.contains(entry.path())) fs::remove(entry.path(), stillInUse);
    }
    for (int i = 0; i < settings.renders; ++i)
        mWorkers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

// Only asks. It wakes the workers that wait, but does not wait for them to end.
void RenderQueue::Stop() {
    for (std::jthread& worker : mWorkers) worker.request_stop();
}

void RenderQueue::Wake() {
    // A worker holds this lock from its look at the table until it sleeps, so the notice cannot
    // fall in between and be lost. The new row must be committed before the call.
    const std::scoped_lock lock(mMutex);
    mChanged.notify_all();
}

// The rows should be deleted before this call, or a waiting one could still be claimed afterwards.
// All renders are marked first, so that they give up together rather than one after another.
void RenderQueue::Remove(std::span<const std::int64_t> ids) {
    std::unique_lock lock(mMutex);
    for (auto& [id, running] : mRunning) running.removed |= std::ranges::count(ids, id) > 0;
    for (const std::int64_t id : ids) {
        // Once its entry is gone, the worker can no longer put a film in place, so the removal
        // below is final.
        mChanged.wait(lock, [&] { return !mRunning.contains(id); });
        fs::remove(FilmOf(id));
    }
}

std::map<std::int64_t, int> RenderQueue::Percentages() {
    const std::scoped_lock lock(mMutex);
    std::map<std::int64_t, int> percentages;
    for (const auto& [id, running] : mRunning) percentages[id] = running.percent;
    return percentages;
}

fs::path RenderQueue::FilmOf(std::int64_t id) const {
    return mSettings.dataFolder / "films" / fmt::format("{}.mp4", id);
}

fs::path RenderQueue::WorkFolderOf(std::int64_t id) const {
    return absolute(mSettings.dataFolder) / "work" / std::to_string(id);
}

void RenderQueue::Work(const std::stop_token& stop) {
    // On Linux this lowers only this thread and the programs that it starts, so answers go before films.
    setpriority(PRIO_PROCESS, 0, RENDER_NICENESS);
    std::unique_lock lock(mMutex);
    std::optional<Job> job;
    // Claim runs under the lock, so two workers cannot take the same row. Stop is tested first, so
    // that nothing is claimed once it is asked for.
    while (mChanged.wait(lock, stop, [&] { return !stop.stop_requested() && (job = Claim()); })) {
        // A render is long, and Remove and Percentages need the lock meanwhile.
        lock.unlock();
        bool failed = false;
        try {
            Render(*job, stop);
        } catch (const std::exception& error) {
            Log::Report("export {} failed: {}", job->id, error.what());
            failed = true;
        }
        std::error_code stillInUse;
        // The id is still in mRunning, so no other worker can be using this folder.
        fs::remove_all(WorkFolderOf(job->id), stillInUse);
        lock.lock();
        // A signal that stops the service may reach its renders first, and that is no failure of theirs.
        if (failed) mChanged.wait_for(lock, stop, 500ms, [] { return false; });
        // When stopping, even a finished render leaves its row waiting, and the next start does it
        // again.
        if (!stop.stop_requested()) Conclude(job->id, failed ? FAILURE : "");
        // Only after Conclude, or another worker could find the row still waiting and claim it a
        // second time. The notice then wakes Remove and the idle workers.
        mRunning.erase(job->id);
        mChanged.notify_all();
    }
}

// Needs the mutex held. The limit is enough: with 3 workers at most 2 others are rendering, so
// among the 3 oldest waiting rows one is free, if there is one at all.
std::optional<RenderQueue::Job> RenderQueue::Claim() try {
    Database::Transaction transaction(mDatabase);
    for (const auto& row :
         transaction.Run("SELECT id FROM exports WHERE error IS NULL ORDER BY id LIMIT ?", {mSettings.renders})) {
        const std::int64_t id = row[0].number;
        if (mRunning.contains(id)) continue;
        Job job{id, transaction.Run("SELECT play_list FROM exports WHERE id = ?", {id}).at(0).at(0).text};
        mRunning[id] = {};
        return job;
    }
    return std::nullopt;
} catch (const std::runtime_error& error) {
    // To the worker this looks like an empty queue, so it sleeps until the next notice.
    Log::Report("cannot look for the next export: {}", error.what());
    return std::nullopt;
}

// Returns normally when the export is removed or the service stops, and throws when the render
// fails, hangs or cannot be started.
void RenderQueue::Render(const Job& job, const std::stop_token& stop) {
    const fs::path folder = WorkFolderOf(job.id), playList = folder / "play-list.json", film = folder / "film.mp4";
    Check(CreatePrivateFolder(folder), folder);
    Check(WriteFileAtomically(playList, job.playList), playList);
    ChildProcess child(
        {ProgramFolder() / "harvelle-render", playList, "-o", film, "--width", std::to_string(mSettings.filmWidth)},
        {.output = true, .errorsToOutput = true});

    std::string complaint;
    for (auto heard = std::chrono::steady_clock::now();;) {
        const auto line = child.ReadLine(POLL_INTERVAL);
        // Ends only when no line came and the child has exited. Any line, progress or not, renews
        // its patience.
        if (!line && child.WaitFor(POLL_INTERVAL)) break;
        if (line) heard = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - heard > mSettings.renderPatience)
            throw std::runtime_error("the render hangs");

        const std::scoped_lock lock(mMutex);
        Running& running = mRunning.at(job.id);
        if (running.removed || stop.stop_requested()) return;
        if (line && line->starts_with(PROGRESS_LINE)) {
            // "progress 100" counts as 99, since the film has yet to be moved and recorded. Text
            // without a number makes stoi throw, and the export fails.
            running.percent = std::clamp(std::stoi(line->substr(PROGRESS_LINE.size())), 1, 99);
        } else if (line) {
            complaint = *line;
        }
    }
    // What it said last may have come after the last look.
    while (const auto line = child.ReadLine(0ms)) complaint = *line;
    if (const int status = child.Wait(); status != 0)
        throw std::runtime_error(fmt::format("status {}. {}", status, complaint));
    // The last step, so the films folder receives only the output of a render that ended with
    // status 0.
    Check(MoveFileDurably(film, FilmOf(job.id)), film);
}

void RenderQueue::Conclude(std::int64_t id, std::string_view error) try {
    Database::Transaction transaction(mDatabase);
    // An empty error is what the constructor takes for finished. For a row that has been deleted
    // meanwhile this changes nothing.
    transaction.Run("UPDATE exports SET error = ?, play_list = NULL WHERE id = ?", {error, id});
    transaction.Commit();
} catch (const std::runtime_error& failure) {
    Log::Report("export {} will be done again: {}", id, failure.what());
}

}  // namespace harvelle
