#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/folder_lock.h"

namespace harvelle {

/// Texts that outlive the app, one owner-only file for each key in `DATA/store`. One of the `Services`.
/// A key is made of letters, digits, '-', '_' and '.', and starts with no dot; others throw `std::invalid_argument`.
class KeyValueStore {
public:
    /// A store that keeps its values in memory only.
    KeyValueStore() = default;
    /// Takes the data folder for itself. Throws `std::runtime_error`, with a message fit to show, when another app
    /// has it or when its values cannot be read: starting without them would overwrite them at the next save.
    explicit KeyValueStore(const std::filesystem::path& dataFolder);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    bool HasKey(std::string_view key) const { return mValues.contains(key); }
    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    /// Its file goes at the next flush.
    void Remove(std::string_view key);
    std::vector<std::string> Keys() const;
    /// Where the value is kept, for messages.
    std::filesystem::path FileOf(std::string_view key) const { return mFolder / key; }

    /// Writes the changed values, each whole or not at all. A failure is reported on stderr, and the next flush
    /// tries again.
    bool Flush();

private:
    std::optional<FolderLock> mLock;
    std::filesystem::path mFolder;
    std::map<std::string, std::string, std::less<>> mValues;
    std::set<std::string> mUnwritten;
};

}  // namespace harvelle
