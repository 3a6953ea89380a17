#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pawtel {

// Records by key, walked in file order. A key stored again keeps its first place and takes the
// new record, so the last row of a key wins without reordering the table.
template <class K, class V>
class RefCacheMap {
  public:
    using Entry = std::pair<K, std::unique_ptr<V>>;

    void Set(const K& key, std::unique_ptr<V> record) {
        const auto [found, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) {
            entries_.emplace_back(key, std::move(record));
        } else {
            entries_[found->second].second = std::move(record);
        }
    }

    // nullptr when no record has the key; never allocates.
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : entries_[found->second].second.get();
    }
    bool contains(const K& key) const { return index_.contains(key); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace pawtel
