/*
 * Checks what opening a save does according to the version stored in it: a new one is created at
 * the current version, an older one is backed up and migrated, a newer one is refused. Old and
 * newer saves are written with plain SQLite calls rather than through SqliteStore, and the outcome
 * is read back through a separate read-only connection. The store under test therefore neither
 * produces its own input nor reports its own version and page size.
 */
#include "platform/store_schema.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/store_backup.hpp"
#include "platform/store_file.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;

int64_t Count(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Read-only, so a missing file is not created by the check itself. The result is not tested
    // here: preparing on a failed connection fails too, and the value stays -1.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // No row count is negative, so -1 shows up as a failed comparison.
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    // Finalizing or closing a null handle does nothing, so the failure path needs no branch. The
    // statement goes first, because sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

int64_t Pragma(const fs::path& file, const char* name) {
    return Count(file, std::string("PRAGMA ") + name);
}

class StoreSchemaTest : public ::testing::Test {
  protected:
    void SetUp() override { Services::SetClock(&clock_); }
    void TearDown() override { Services::SetClock(nullptr); }

    // A save as the game wrote it before saves carried a version: 4 KB pages, write-ahead log,
    // user_version 0, some keys still in the log.
    void WriteVersionOneSave(int userVersion = 0) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir_ / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        // Switched on before anything else is written, so that the table, the version and the rows
        // all pass through the log.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(
            db,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT "
            "NULL) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        sqlite3_exec(db, ("PRAGMA user_version=" + std::to_string(userVersion)).c_str(), nullptr, nullptr,
                     nullptr);
        for (int i = 0; i < 200; ++i) {
            // Each insert commits by itself. Row 27 becomes the key FLOOR_LEVEL_27_1 with the
            // value 1, the remainder of 27 by 26.
            const std::string insert = "INSERT INTO prefs VALUES ('FLOOR_LEVEL_" + std::to_string(i) +
                                       "_1', 0, '" + std::to_string(i % 26) + "')";
            sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
        }
        // Thirty digits do not fit a 64-bit integer, so a migration that passed the value through
        // a number would change it.
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('Gold', 1, '123456789012345678901234567890')", nullptr,
                     nullptr, nullptr);
        // Closing would checkpoint: the log stays, as after a kill.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
    }

    // Opening is what migrates an older save. The store lives only for this call, so the file can
    // be inspected afterwards without it.
    std::vector<StoreEntry> Entries() {
        SqliteStore store;
        EXPECT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        return store.LoadAll();
    }

    const testing::TempDir temp_{"schema"};
    const fs::path dir_ = temp_.Path();
    ManualClock clock_{1767225600.0};
    RecordingLogSink log_;
    // Points at log_, so it is declared after it and destroyed before it.
    ScopedLogSink scoped_{&log_};
};

TEST_F(StoreSchemaTest, ANewSaveStartsAtTheCurrentVersionInSmallPages) {
    SqliteStore store;
    ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
    store.Close();
    EXPECT_EQ(Pragma(dir_ / "prefs.sqlite", "user_version"), StoreSchema::CURRENT);
    EXPECT_EQ(Pragma(dir_ / "prefs.sqlite", "page_size"), StoreSchema::PAGE_SIZE);
    // A new save has no earlier contents worth a copy.
    EXPECT_TRUE(StoreBackup::List(dir_).empty());
}

// The first start of this version on an older save backs the save up as it is, then brings it
// up step by step; every key, those still in the write-ahead log included, comes through.
TEST_F(StoreSchemaTest, AnOlderSaveIsBackedUpThenBroughtToTheCurrentVersionWithEveryKey) {
    WriteVersionOneSave();
    std::string error;
    // Has to come before Entries, which migrates the file. Reading through StoreFile leaves the
    // old version in place, as the backup's version 0 shows further down.
    const std::optional<std::vector<StoreEntry>> before =
        StoreFile::ReadEntries(dir_ / "prefs.sqlite", error);
    ASSERT_TRUE(before) << error;
    // 200 floor levels and Gold. This also catches a failed ASSERT in WriteVersionOneSave, which
    // would leave only that helper and not the test.
    ASSERT_EQ(before->size(), 201u);

    const std::vector<StoreEntry> after = Entries();
    EXPECT_EQ(Pragma(dir_ / "prefs.sqlite", "user_version"), StoreSchema::CURRENT);
    EXPECT_EQ(Pragma(dir_ / "prefs.sqlite", "page_size"), StoreSchema::PAGE_SIZE);
    // Fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(after.size(), before->size());
    for (size_t i = 0; i < after.size(); ++i) {
        // Compared by position: the entries must come back in the same order although they now lie
        // in two tables.
        EXPECT_EQ(after[i].key, (*before)[i].key);
        EXPECT_EQ(after[i].value, (*before)[i].value);
    }
    const std::vector<fs::path> backups = StoreBackup::List(dir_);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Pragma(backups[0], "user_version"), 0) << "the backup is the save as it was";
    EXPECT_EQ(Pragma(backups[0], "page_size"), 4096);
    EXPECT_EQ(StoreFile::ReadEntries(backups[0], error)->size(), before->size());
    // A user_version of 0 is reported as version 1.
    EXPECT_TRUE(log_.Contains("brought the save from version 1 to " + std::to_string(StoreSchema::CURRENT)));
    // The keys rewritten every second sit apart from the rest, where a commit of them goes.
    EXPECT_EQ(Count(dir_ / "prefs.sqlite", "SELECT count(*) FROM prefs_hot WHERE key = 'Gold'"), 1);
    // With Gold in the other table this accounts for all 201 keys, none of them in both.
    EXPECT_EQ(Count(dir_ / "prefs.sqlite", "SELECT count(*) FROM prefs_kept"), 200);

    Entries();
    EXPECT_EQ(StoreBackup::List(dir_).size(), 1u) << "a save of the current version is not migrated again";
}

TEST_F(StoreSchemaTest, ASaveOfANewerVersionIsRefusedAndLeftAsItIs) {
    WriteVersionOneSave(StoreSchema::CURRENT + 1);
    // Both files are recorded, since a checkpoint would move data from the log into the main file
    // and change their bytes while every key stayed the same.
    const std::string file = ReadBytes(dir_ / "prefs.sqlite");
    const std::string log = ReadBytes(dir_ / "prefs.sqlite-wal");

    SqliteStore store;
    const StoreOpenResult result = store.Open(dir_);
    EXPECT_EQ(result.status, StoreOpenStatus::TooNew);
    // If CURRENT were 3, this would read "save version 4; this one reads up to 3".
    const std::string versions = "save version " + std::to_string(StoreSchema::CURRENT + 1) +
                                 "; this one reads up to " + std::to_string(StoreSchema::CURRENT);
    EXPECT_NE(result.message.find("written by a newer version of Pawtel (" + versions + ")"),
              std::string::npos)
        << result.message;
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(ReadBytes(dir_ / "prefs.sqlite"), file);
    EXPECT_EQ(ReadBytes(dir_ / "prefs.sqlite-wal"), log);
    // The refusal comes without a backup, unlike the migration of an older save.
    EXPECT_TRUE(StoreBackup::List(dir_).empty());
}

}  // namespace
}  // namespace pawtel
