/*
 * Checks copying, listing, reading and replacing the contents of a save on disk. The fixture opens
 * a store in a temporary directory under a fixed clock; a test commits entries, copies them with
 * StoreBackup or rewrites them with StoreFile, and reads the result back. Results are compared as
 * maps from key to value, so neither the order of the entries nor their kind is checked.
 */
#include "platform/store_backup.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/store_file.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ByKey(const std::vector<StoreEntry>& entries) {
    std::map<std::string, std::string> byKey;
    for (const StoreEntry& entry : entries) {
        byKey[entry.key] = entry.value;
    }
    return byKey;
}

class StoreBackupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Services::SetClock(&clock_);
        Log::SetSink(&log_);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(store_.Open(dir_).status, StoreOpenStatus::Ok);
    }
    void TearDown() override {
        // The store closes first, while the clock and log sink it may use are still set. Both are
        // fixture members reached through global pointers, so the pointers are cleared before the
        // members die.
        store_.Close();
        Log::SetSink(nullptr);
        Services::SetClock(nullptr);
    }

    fs::path Backup() {
        std::string error;
        const std::optional<fs::path> file = StoreBackup::Create(dir_, 1767225600, error);
        // EXPECT, because ASSERT returns without a value and cannot be used in a method that
        // returns a path. A failed copy yields an empty path.
        EXPECT_TRUE(file) << error;
        return file.value_or(fs::path());
    }

    const testing::TempDir temp_{"backup"};
    const fs::path dir_ = temp_.Path();
    ManualClock clock_{1767225600.0};
    RecordingLogSink log_;
    SqliteStore store_;
};

TEST_F(StoreBackupTest, ABackupIsASnapshotOfTheLiveStoreUnchangedByLaterCommits) {
    ASSERT_TRUE(store_.Commit(
        std::vector<StoreEntry>{{"Gold", StoreKind::Text, "100"}, {"LEVEL", StoreKind::Int, "3"}}));
    const fs::path file = Backup();
    // 1767225600 is midnight UTC on 1 January 2026, hence 20260101-000000.
    EXPECT_EQ(file.filename().string(), "prefs-000001-20260101-000000.sqlite");
    ASSERT_TRUE(store_.Commit(std::vector<StoreEntry>{{"Gold", StoreKind::Text, "200"}}));

    std::string error;
    const auto entries = StoreFile::ReadEntries(file, error);
    ASSERT_TRUE(entries) << error;
    EXPECT_EQ(ByKey(*entries), (std::map<std::string, std::string>{{"Gold", "100"}, {"LEVEL", "3"}}));
    // The copy stands alone: no log file beside it.
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

TEST_F(StoreBackupTest, TheNewestTenAreKeptInOrderAndLeftoversOfAKilledCopyGo) {
    fs::create_directories(dir_ / StoreBackup::DIR_NAME);
    std::ofstream(dir_ / StoreBackup::DIR_NAME / "x.partial").put('x');
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(store_.Commit(std::vector<StoreEntry>{{"seq", StoreKind::Int, std::to_string(i)}}));
        Backup();
    }
    const std::vector<fs::path> kept = StoreBackup::List(dir_);
    ASSERT_EQ(kept.size(), StoreBackup::KEEP);
    std::string error;
    for (size_t i = 0; i < kept.size(); ++i) {
        // The clock stands still, so all twelve copies carry the same time and the order cannot
        // come from it. The newest is first: kept[0] holds 12, kept[1] holds 11.
        EXPECT_EQ(ByKey(StoreFile::ReadEntries(kept[i], error).value())["seq"], std::to_string(12 - i));
    }
    EXPECT_FALSE(fs::exists(dir_ / StoreBackup::DIR_NAME / "x.partial"));
}

TEST_F(StoreBackupTest, DamagedOrForeignFilesDoNotReadAsBackups) {
    const fs::path damaged = dir_ / "damaged.sqlite";
    // A real header has a zero byte after "SQLite format 3"; here a space follows.
    std::ofstream(damaged) << "SQLite format 3 but not really";
    const fs::path missing = dir_ / "missing.sqlite";
    std::string error;
    EXPECT_FALSE(StoreFile::ReadEntries(damaged, error));
    EXPECT_NE(error.find("damaged.sqlite"), std::string::npos) << error;
    EXPECT_FALSE(StoreFile::ReadEntries(missing, error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

TEST_F(StoreBackupTest, ReplacingAllKeysDropsTheOldOnes) {
    ASSERT_TRUE(
        store_.Commit(std::vector<StoreEntry>{{"Old", StoreKind::Int, "1"}, {"Gold", StoreKind::Text, "5"}}));
    std::string error;
    const std::vector<StoreEntry> replacement = {{"Gold", StoreKind::Text, "7"},
                                                 {"New", StoreKind::Float, "0.5"}};
    // store_ still has this file open, so LoadAll below must see the replacement through the
    // existing connection.
    ASSERT_TRUE(StoreFile::ReplaceAll(dir_ / SqliteStore::FILE_NAME, replacement, error)) << error;
    EXPECT_EQ(ByKey(store_.LoadAll()), (std::map<std::string, std::string>{{"Gold", "7"}, {"New", "0.5"}}));
}

}  // namespace
}  // namespace pawtel
