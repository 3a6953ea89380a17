#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pawtel {

// The kinds a preference value can have. The numbers are stored on disk; never renumber.
enum class StoreKind : int { Int = 0, Text = 1, Float = 2 };

struct StoreEntry {
    std::string key;
    StoreKind kind = StoreKind::Text;
    // Integers and floats in their plain decimal text, texts as they are.
    std::string value;
};

// Durable key-value storage under the preference layer. LocalSave keeps every value in memory
// and hands the store only whole batches, so a store sees one transaction per commit.
class Store {
  public:
    virtual ~Store() = default;
    virtual std::vector<StoreEntry> LoadAll() = 0;
    // Writes every entry (insert or replace) in one transaction; false when nothing was written.
    virtual bool Commit(std::span<const StoreEntry> entries) = 0;

    // Where the saves live and how much room is left there, for telling the player why saving
    // fails; an empty directory for a store that has no place on disk.
    struct Place {
        std::string directory;
        std::optional<uint64_t> freeBytes;
    };
    virtual Place Where() const { return {}; }
};

// Keeps everything in memory: for tests and for runs that must leave no file behind.
class MemoryStore : public Store {
  public:
    std::vector<StoreEntry> LoadAll() override { return entries_; }
    bool Commit(std::span<const StoreEntry> entries) override;
    int commitCount = 0;

  private:
    std::vector<StoreEntry> entries_;
};

}  // namespace pawtel
