/*
 * Keeps the living sets of services in a stack and answers lookups from the one on top. Each set
 * lists its instances in the order of registration and finds them by their exact type, so one
 * stored under an interface is found only under that interface.
 */
#include "platform/system/services.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace harvelle {
namespace {

/// The living sets; the current one is last.
std::vector<Services*> sSets;

}  // namespace

Services::Services() {
    MakeCurrent();
}

Services::~Services() {
    // Destructors that look up services must reach the set being torn down, not another one.
    MakeCurrent();
    while (!mEntries.empty()) {
        // The instance leaves the list first: its destructor may look up the older ones.
        const Entry newest = std::move(mEntries.back());
        mEntries.pop_back();
    }
    std::erase(sSets, this);
}

void Services::MakeCurrent() {
    std::erase(sSets, this);
    sSets.push_back(this);
}

void* Services::FindInstance(std::type_index type) {
    if (sSets.empty()) return nullptr;
    const auto& entries = sSets.back()->mEntries;
    const auto entry = std::ranges::find(entries, type, &Entry::type);
    return entry == entries.end() ? nullptr : entry->instance.get();
}

void Services::SetInstance(std::type_index type, std::shared_ptr<void> instance) {
    if (sSets.empty()) throw std::logic_error("no set of services is alive");
    auto& entries = sSets.back()->mEntries;
    if (const auto entry = std::ranges::find(entries, type, &Entry::type); entry != entries.end()) {
        // The new instance takes over the old one's place in the order of destruction; the old one
        // is released after the swap.
        std::swap(entry->instance, instance);
    } else {
        entries.push_back({type, std::move(instance)});
    }
}

void Services::ThrowMissing(std::type_index type) {
    throw std::logic_error(std::string("missing service ") + type.name());
}

}  // namespace harvelle
