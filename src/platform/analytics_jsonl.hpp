#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/services/analytics.hpp"
#include "engine/services/store.hpp"

namespace pawtel {

// Appends every event to analytics.jsonl in the data directory, one JSON object a line:
//   {"time":1767225601.25,"kind":"design","name":"FloorUnlock:0002","fields":{}}
// Lines are kept in memory and written by Flush, which the store's commit calls (so a killed
// game loses the same second of events as of its save), and which also runs when the buffer
// passes BUFFER_BYTES and when the writer is destroyed. Before the file would pass ROTATE_BYTES
// it becomes analytics.jsonl.1 (replacing the older one), so the two files stay under twice that.
// A write or rotation that fails is logged and its lines are dropped: analytics never hold up the
// game, and a file that cannot be rotated is never appended to again.
class AnalyticsJsonl : public Analytics {
  public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::string_view ROTATED_SUFFIX = ".1";
    static constexpr std::uintmax_t ROTATE_BYTES = 4u * 1024u * 1024u;
    static constexpr std::size_t BUFFER_BYTES = 64u * 1024u;

    explicit AnalyticsJsonl(const std::filesystem::path& dataDir, std::uintmax_t rotateBytes = ROTATE_BYTES);
    ~AnalyticsJsonl() override;
    AnalyticsJsonl(const AnalyticsJsonl&) = delete;
    AnalyticsJsonl& operator=(const AnalyticsJsonl&) = delete;

    void Record(AnalyticsKind kind, std::string_view name, const nlohmann::json& fields) override;
    // False when the lines could not be written (they are dropped).
    bool Flush();

    const std::filesystem::path& FilePath() const { return path_; }

  private:
    // False when the file is full and could not be moved aside.
    bool RotateIfFull();

    std::filesystem::path path_;
    std::uintmax_t rotateBytes_;
    std::string buffer_;
};

// Hands every batch to the real store and then flushes the analytics file, so that both reach
// the disk at the same moments.
class AnalyticsCommitStore : public Store {
  public:
    AnalyticsCommitStore(Store& store, AnalyticsJsonl& analytics) : store_(store), analytics_(analytics) {}

    std::vector<StoreEntry> LoadAll() override { return store_.LoadAll(); }
    bool Commit(std::span<const StoreEntry> entries) override;
    Place Where() const override { return store_.Where(); }

  private:
    Store& store_;
    AnalyticsJsonl& analytics_;
};

}  // namespace pawtel
