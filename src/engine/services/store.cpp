/*
 * Merges a batch into the in-memory list by key, replacing the whole entry on a match and
 * appending otherwise, so keys stay unique and a later duplicate in a batch wins.
 */
#include "engine/services/store.hpp"

#include <algorithm>

namespace pawtel {

bool MemoryStore::Commit(std::span<const StoreEntry> entries) {
    for (const StoreEntry& entry : entries) {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const StoreEntry& stored) { return stored.key == entry.key; });
        if (found == entries_.end()) {
            entries_.push_back(entry);
        } else {
            *found = entry;
        }
    }
    // Counts calls, not entries; an empty batch adds one too.
    ++commitCount;
    return true;
}

}  // namespace pawtel
