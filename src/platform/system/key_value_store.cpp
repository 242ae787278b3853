/*
 * Loads the stored values into memory at the start and later writes back just the keys that
 * changed. `Set` and `Remove` note a key in `mUnwritten`, and `Flush` then saves its value or
 * deletes its file, depending on whether the map still holds it. A store without a folder notes
 * nothing, so its flushes do nothing.
 */
#include "platform/system/key_value_store.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/system/files.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

// Keys serve as file names, so slashes are out. Refusing a leading dot also makes loading pass
// over the drafts of `WriteFileAtomically`, such as `.name.new`.
bool IsKey(std::string_view key) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !key.empty() && key.front() != '.' && std::ranges::all_of(key, allowed);
}

}  // namespace

// The lock is the first member: it is taken before the values are read and released after the
// destructor's flush.
KeyValueStore::KeyValueStore(const std::filesystem::path& dataFolder)
    : mLock(std::in_place, dataFolder), mFolder(dataFolder / "store") {
    std::error_code error = CreatePrivateFolder(mFolder);
    const auto entries =
        error ? std::filesystem::directory_iterator() : std::filesystem::directory_iterator(mFolder, error);
    if (error) throw std::runtime_error(fmt::format("cannot use the folder {}: {}", mFolder.string(), error.message()));

    for (const auto& entry : entries) {
        std::string key = entry.path().filename();
        if (!IsKey(key) || !entry.is_regular_file()) continue;
        auto value = ReadFile(entry.path());
        if (!value) throw std::runtime_error(fmt::format("cannot read {}", entry.path().string()));
        mValues.emplace(std::move(key), std::move(*value));
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    const auto entry = mValues.find(key);
    if (entry == mValues.end()) return std::nullopt;
    return entry->second;
}

void KeyValueStore::Set(std::string_view key, std::string value) {
    if (!IsKey(key)) throw std::invalid_argument(fmt::format("\"{}\" cannot be a key of the store", key));
    const auto [entry, isNew] = mValues.try_emplace(std::string(key));
    // A new key goes on even with an empty value, which equals the one just inserted, because its
    // file is still to be made.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    if (mLock) mUnwritten.insert(entry->first);
}

void KeyValueStore::Remove(std::string_view key) {
    const auto entry = mValues.find(key);
    if (entry == mValues.end()) return;
    if (mLock) mUnwritten.insert(entry->first);
    mValues.erase(entry);
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : mValues) keys.push_back(key);
    return keys;
}

bool KeyValueStore::Flush() {
    // Saved keys leave the set, and failed ones stay for the next flush.
    std::erase_if(mUnwritten, [this](const std::string& key) {
        std::error_code error;
        if (HasKey(key)) {
            error = WriteFileAtomically(mFolder / key, mValues.at(key));
        } else {
            // Removing a missing file is no error, so a key set and removed between two flushes is
            // done here.
            std::filesystem::remove(mFolder / key, error);
        }
        if (error) Log::Report("cannot save {}: {}", (mFolder / key).string(), error.message());
        return !error;
    });
    return mUnwritten.empty();
}

}  // namespace harvelle
