/*
 * Queues entries by key and hands the whole queue to the store in one call, emptying it only on
 * success.
 */
#include "game/PendingWrites.h"

#include <algorithm>

namespace tritile {

void PendingWrites::Add(const std::string& key, const std::string& value) {
    // find_if, as the browser's C++ library has no std::ranges::find.
    auto same =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& entry) { return entry.first == key; });
    if (same != waiting_.end())
        same->second = value;
    else
        waiting_.emplace_back(key, value);
}

bool PendingWrites::Flush(KeyValueStore& store, const KeyValueStore::Entries& entries) {
    for (const auto& [key, value] : entries) Add(key, value);
    // Nothing waiting counts as success without a call to the store. After a refusal the list is
    // not empty, so the same expression gives false.
    if (waiting_.empty() || !store.SetAll(waiting_)) return waiting_.empty();
    waiting_.clear();
    return true;
}

}  // namespace tritile
