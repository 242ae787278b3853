#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/picture.h"

namespace harvelle {

/// The decoded sizes of all pictures. Past its budget it drops those that have gone unused the longest.
class PictureCache {
public:
    static constexpr size_t DEFAULT_BUDGET = 72 << 20;

    explicit PictureCache(size_t budgetBytes = DEFAULT_BUDGET) : mBudget(budgetBytes) {}

    /// The file is decoded when the texture is first drawn, or with `now` at once. A damaged one is reported
    /// and shows nothing.
    std::shared_ptr<Texture> Get(const Picture::Size& size, bool now = false);

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    void Trim();

    size_t mBudget;
    size_t mBytes = 0;
    std::uint64_t mUses = 0;
    std::unordered_map<std::string, Entry> mEntries;
};

}  // namespace harvelle
