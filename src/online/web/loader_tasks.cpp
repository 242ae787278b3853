/*
 * Makes the tasks that download images and music. An image becomes a texture, which is cached
 * under its address before the caller gets it; music is handed on without being cached.
 */
#include <map>

#include "online/web/web_tasks.h"
#include "platform/render/texture.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

using Api = VideoRenderApi;

/// The textures of recent loads, by address. One of the `Services`.
struct WebTextureCache {
    /// A cache that holds more is emptied by the next load.
    static constexpr size_t LIMIT = 20;

    std::map<std::string, std::shared_ptr<Texture>> textures;
};

/// Fetches a file, which comes without an envelope.
class LoaderTask final : public Api::Task {
public:
    using Receiver = std::function<void(const HttpResponse&)>;

    LoaderTask(HttpRequest request, double startTime, Api::ErrorAction onError, Receiver receive)
        : Task(std::move(request), startTime, std::move(onError)), mReceive(std::move(receive)) {}

private:
    void OnRequestFinished(const HttpResponse& response) override { mReceive(response); }

    Receiver mReceive;
};

}  // namespace

Api::TaskPtr Api::WebTextureLoaderTask::Create(const std::string& url, double startTime, TextureAction onFinish,
                                               ErrorAction onError) {
    auto& cache = Services::GetOrEmplace<WebTextureCache>().textures;
    if (const auto cached = cache.find(url); cached != cache.end()) {
        // On a hit the callback runs before `Create` returns, so the caller must be ready for it
        // by then. The null result means that there is nothing to queue, and `AddTask` accepts it.
        if (onFinish) onFinish(cached->second);
        return nullptr;
    }
    auto receive = [&cache, url, onFinish = std::move(onFinish)](const HttpResponse& response) {
        const auto texture = std::make_shared<Texture>(response.image);
        // Checked before the insertion, so the cache can reach 21 textures. The load after that
        // clears it and leaves just its own. Textures that callers still hold survive, because
        // ownership is shared.
        if (cache.size() > WebTextureCache::LIMIT) cache.clear();
        cache[url] = texture;
        if (onFinish) onFinish(texture);
    };
    return std::make_shared<LoaderTask>(HttpRequest::GetImage(url), startTime, std::move(onError), std::move(receive));
}

Api::TaskPtr Api::GetMusicTask::Create(const std::string& url, double startTime, AudioClipAction onFinish,
                                       ErrorAction onError) {
    auto receive = [onFinish = std::move(onFinish)](const HttpResponse& response) {
        if (onFinish) onFinish(response.audio);
    };
    return std::make_shared<LoaderTask>(InitializeGetMusic(url), startTime, std::move(onError), std::move(receive));
}

}  // namespace harvelle
