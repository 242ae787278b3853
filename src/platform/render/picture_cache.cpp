/*
 * Keeps one texture for each file and hands it out shared. The first request creates it and
 * charges its pixel size to a running total, whether or not the file has been decoded yet. Once
 * the total passes the budget, textures that nothing outside the cache holds are dropped, longest
 * unused first.
 */
#include "platform/render/picture_cache.h"

#include <algorithm>

#include "platform/system/files.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

size_t BytesOf(const Texture& texture) {
    return sizeof(Color32) * texture.Size().x * texture.Size().y;
}

Bitmap Decode(const std::string& file, Vec2i size) {
    auto pixels = DecodePng(ReadFile(file).value_or(""));
    if (pixels && pixels->Size() == size) return std::move(*pixels);
    Log::Report("The picture {} is missing or damaged", file);
    return Bitmap(size);
}

}  // namespace

std::shared_ptr<Texture> PictureCache::Get(const Picture::Size& size, bool now) {
    Entry& entry = mEntries[size.file];
    entry.lastUse = ++mUses;
    if (entry.texture) return entry.texture;

    const Vec2i pixels = glm::round(size.rect.Size() * size.scale);
    auto texture = now ? std::make_shared<Texture>(Decode(size.file, pixels))
                       : std::make_shared<Texture>(pixels, [file = size.file, pixels] { return Decode(file, pixels); });
    entry.texture = texture;
    mBytes += BytesOf(*texture);
    // The local pointer makes the new texture's use count 2, so the trim cannot drop it.
    if (mBytes > mBudget) Trim();
    return texture;
}

void PictureCache::Trim() {
    // What a draw list holds is in use, and stays even past the budget.
    std::vector<decltype(mEntries)::iterator> idle;
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        if (entry->second.texture.use_count() == 1) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (const auto& entry : idle) {
        // Going down to three quarters, 54 of 72 MiB, keeps the next few pictures from each
        // causing a trim.
        if (mBytes <= mBudget * 3 / 4) break;
        mBytes -= BytesOf(*entry->second.texture);
        mEntries.erase(entry);
    }
}

}  // namespace harvelle
