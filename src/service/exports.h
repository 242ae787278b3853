#pragma once

#include "foundation/json/json_value.h"
#include "service/render_queue.h"
#include "service/request.h"

namespace harvelle {

struct MusicDataArray;

/// What stands at the address of a thumbnail or a film.
struct Download {
    std::string contentType;
    std::variant<std::string, std::filesystem::path> content;  ///< the bytes, or the file that has them
};

/// The operations on an account's exports. Each returns its result or throws a `Refusal`.
class Exports {
public:
    Exports(Database& database, const ServiceSettings& settings, std::shared_ptr<const MusicDataArray> musics)
        : mDatabase(database), mSettings(settings), mMusics(std::move(musics)), mQueue(database, settings) {}

    JsonValue Add(const Request& request);
    JsonValue List(const Request& request);
    /// By the address below the service's own; nothing when there is no such file, or not yet.
    std::optional<Download> Find(std::string_view path);
    /// For exports whose rows are gone.
    void RemoveFiles(std::span<const std::int64_t> ids) { mQueue.Remove(ids); }
    void StopRenders() { mQueue.Stop(); }

private:
    void CheckUpload(std::string_view playList, std::string_view thumbnail);

    Database& mDatabase;
    const ServiceSettings& mSettings;
    std::shared_ptr<const MusicDataArray> mMusics;
    std::mutex mChecking;  // unpacking an upload can take many times its size, so it is done for one at a time
    RenderQueue mQueue;
};

}  // namespace harvelle
