#pragma once

#include <limits>
#include <memory>
#include <vector>

namespace harvelle {

/// Records that screens hold on to while the list changes. No entry is null.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// Appends the record under the next id, and returns that.
template <class T>
int AddWithNextId(RecordList<T>& list, std::shared_ptr<T> record, int& nextId) {
    record->mUniqueId = nextId;
    if (nextId < std::numeric_limits<int>::max()) ++nextId;
    return list.emplace_back(std::move(record))->mUniqueId;
}

/// The first record with that id, or null.
template <class T>
std::shared_ptr<T> FindById(const RecordList<T>& list, int id) {
    for (const auto& record : list) {
        if (record->mUniqueId == id) return record;
    }
    return nullptr;
}

}  // namespace harvelle
