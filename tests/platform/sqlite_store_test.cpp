/*
 * Runs SqliteStore against real files in a temporary directory, both directly and underneath
 * LocalSave. The fixture registers a manual clock and a recording log sink, so names of files
 * moved aside are predictable and log output can be checked. Tests register a store with Services
 * only when they go through LocalSave, and unregister it before it is destroyed. Damage is
 * produced by editing a closed store's file, after which Open has to keep the old bytes under
 * another name and leave an empty, writable store in place.
 */
#include "platform/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

std::map<std::string, StoreEntry> ByKey(const std::vector<StoreEntry>& entries) {
    // A key listed twice collapses to its last entry, so the map's size counts distinct keys, not
    // entries. Lookups by key also free the tests from the order LoadAll returns.
    std::map<std::string, StoreEntry> byKey;
    for (const StoreEntry& entry : entries) {
        byKey[entry.key] = entry;
    }
    return byKey;
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock is registered before any store opens, because the name given to a damaged file
        // carries its seconds.
        Services::SetClock(&clock_);
        SingletonRegistry::ResetForTest();
    }
    void TearDown() override {
        // Singletons are reset while the clock and any store are still registered; only then are
        // the service pointers cleared, before the fixture's members die.
        SingletonRegistry::ResetForTest();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
    }

    // A store of many keys, closed, so that the file spans many pages.
    void MakeLargeStore() {
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        std::vector<StoreEntry> entries;
        for (int i = 0; i < 3000; ++i) {
            // Values alone come to 3000 * 100 = 300,000 bytes, well past the 32,768 bytes that the
            // page-overwriting case needs to exist.
            entries.push_back({"key-" + std::to_string(i), StoreKind::Text, std::string(100, 'a' + i % 26)});
        }
        ASSERT_TRUE(store.Commit(entries));
    }

    const testing::TempDir temp_{"store"};
    // Declaration order matters here: dir_ is built from root_, which is built from temp_, and
    // scoped_ takes the address of log_.
    const fs::path root_ = temp_.Path();
    const fs::path dir_ = root_ / "share" / "pawtel";
    ManualClock clock_{1700000000.0};
    RecordingLogSink log_;
    ScopedLogSink scoped_{&log_};
};

TEST_F(SqliteStoreTest, OpensFreshAndCreatesTheDataDirectory) {
    SqliteStore store;
    const StoreOpenResult result = store.Open(dir_);
    EXPECT_EQ(result.status, StoreOpenStatus::Ok) << result.message;
    EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite"));
    EXPECT_TRUE(store.LoadAll().empty());
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(SqliteStoreTest, LocalSaveValuesSurviveClosingTheStore) {
    struct MoneyCase {
        const char* key;
        double amount;
    };
    // Amounts go beyond what 64-bit integers or exact doubles hold. The Diamond literal is 2^53 +
    // 1, which rounds to 9007199254740992, so adding 2 gives 9007199254740994.
    const MoneyCase money[] = {
        {"Gold", 1e20},
        {"Diamond", 9007199254740993.0 + 2.0},
        {"MissionCur_0", 12345678901234567890.0},
        {"MissionTarget_0", 1e300},
        {"Factory_FACTORY_COIN_KEY1", -12.5},
    };
    struct TextCase {
        const char* key;
        const char* text;
    };
    // Keys and values must be bound as raw bytes: quotes, SQL text and sequences that are not
    // valid UTF-8 all have to come back unchanged.
    const TextCase texts[] = {
        {"狗狗旅馆", "开心的狗"},
        {"it's a \"key\"", "'); DROP TABLE prefs; --"},
        {"\x01\xff\xfe bytes", "\x7f\x80\x81"},
        {"empty", ""},
    };
    {
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        Services::SetStore(&store);
        LocalSave::Load();
        for (const MoneyCase& c : money) {
            LocalSave::SetMoney(c.key, c.amount);
        }
        for (const TextCase& c : texts) {
            LocalSave::SetString(c.key, c.text);
        }
        LocalSave::SetInt(SaveKeys::LEVEL, std::numeric_limits<int>::min());
        LocalSave::SetStamp(SaveKeys::OFFLINE_DATE, std::numeric_limits<int64_t>::max());
        LocalSave::SetFloat("minutes", 2.75f);
        ASSERT_TRUE(LocalSave::Flush());
        // The store dies at the end of this block, so the service pointer must be cleared first or
        // it would dangle.
        Services::SetStore(nullptr);
    }
    // Drops what the singletons hold in memory, so the reads below depend on what Load takes from
    // the reopened file.
    SingletonRegistry::ResetForTest();
    SqliteStore reopened;
    ASSERT_EQ(reopened.Open(dir_).status, StoreOpenStatus::Ok);
    Services::SetStore(&reopened);
    LocalSave::Load();
    for (const MoneyCase& c : money) {
        // Money comes back as a whole number. With the default rounding mode a tie goes to the
        // even neighbour, so -12.5 is expected as -12.
        EXPECT_EQ(LocalSave::GetMoney(c.key), std::nearbyint(c.amount)) << c.key;
    }
    for (const TextCase& c : texts) {
        // The default differs from every text above, so a lost key cannot pass for a stored one.
        EXPECT_EQ(LocalSave::GetString(c.key, "<absent>"), c.text) << c.key;
    }
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::LEVEL, 1), std::numeric_limits<int>::min());
    EXPECT_EQ(LocalSave::GetStamp(SaveKeys::OFFLINE_DATE, 0), std::numeric_limits<int64_t>::max());
    // 2.75 is exact in binary, which makes plain equality valid.
    EXPECT_EQ(LocalSave::GetFloat("minutes", 0.0f), 2.75f);
    EXPECT_EQ(ByKey(reopened.LoadAll()).at("LEVEL").kind, StoreKind::Int);
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(SqliteStoreTest, CommitReplacesAndKeepsOtherKeys) {
    SqliteStore store;
    ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
    const std::vector<StoreEntry> first = {{"a", StoreKind::Int, "1"}, {"b", StoreKind::Text, "x"}};
    // Changes both the kind and the value of "a" and leaves "b" out, so a commit must merge into
    // the table, not replace it.
    const std::vector<StoreEntry> second = {{"a", StoreKind::Float, "2.5"}};
    ASSERT_TRUE(store.Commit(first));
    ASSERT_TRUE(store.Commit(second));
    const std::map<std::string, StoreEntry> stored = ByKey(store.LoadAll());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at("a").value, "2.5");
    EXPECT_EQ(stored.at("a").kind, StoreKind::Float);
    EXPECT_EQ(stored.at("b").value, "x");
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideUntouchedAndAFreshStoreOpens) {
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    struct Case {
        const char* name;
        // Turns a healthy store file into a damaged one; returns the damaged bytes.
        std::string (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::string garbage(8192, '\0');
             for (size_t i = 0; i < garbage.size(); ++i) {
                 // A fixed pattern, the same on each run: it starts 0, 138, 25, so it cannot match
                 // SQLite's file header.
                 garbage[i] = static_cast<char>((i * 7919) % 251);
             }
             WriteBytes(file, garbage);
             return garbage;
         }},
        {"truncated database",
         [](const fs::path& file) {
             // The header survives in the first half but describes a database longer than the file
             // now is.
             const std::string whole = ReadBytes(file);
             const std::string half = whole.substr(0, whole.size() / 2);
             WriteBytes(file, half);
             return half;
         }},
        {"table of another shape",
         [](const fs::path& file) {
             // The old file goes first so that CREATE TABLE succeeds. The result is a healthy
             // database, so only a check of the table's columns can reject it.
             fs::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return ReadBytes(file);
         }},
        {"overwritten pages",
         [](const fs::path& file) {
             std::string bytes = ReadBytes(file);
             // Fills bytes 4096 to 32767 and spares the first 4096, so the header still reads as a
             // valid database.
             std::fill(bytes.begin() + 4096, bytes.begin() + 4096 * 8, '\x55');
             WriteBytes(file, bytes);
             return bytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still, so a file moved aside by the previous case would already hold
        // the name expected below.
        fs::remove_all(dir_);
        log_.Clear();
        MakeLargeStore();
        const fs::path file = dir_ / "prefs.sqlite";
        const std::string damaged = c.damage(file);
        // Written after the damage, since one case opens the database itself. A log left beside
        // the fresh file could be taken for its own, so it has to move with the old one.
        WriteBytes(dir_ / "prefs.sqlite-wal", "left-over log");

        SqliteStore store;
        const StoreOpenResult result = store.Open(dir_);
        ASSERT_EQ(result.status, StoreOpenStatus::MovedAsideAndFresh) << result.message;
        const fs::path aside = dir_ / "prefs.sqlite.corrupt-1700000000";
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), "left-over log");
        EXPECT_NE(result.message.find("prefs.sqlite.corrupt-1700000000"), std::string::npos);
        EXPECT_EQ(log_.entries.size(), 1u);
        EXPECT_EQ(log_.entries.at(0).level, LogLevel::Error);
        EXPECT_TRUE(store.LoadAll().empty());
        const StoreEntry entry{"a", StoreKind::Int, "1"};
        EXPECT_TRUE(store.Commit({&entry, 1}));
    }
}

TEST_F(SqliteStoreTest, SecondDamageInTheSameSecondDoesNotReplaceTheFirst) {
    for (const char* garbage : {"first garbage", "second garbage"}) {
        fs::create_directories(dir_);
        WriteBytes(dir_ / "prefs.sqlite", std::string(garbage) + std::string(4096, 'x'));
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::MovedAsideAndFresh);
        store.Close();
        // Removes the fresh store that Open made, so the next round starts with only its own
        // garbage and the file already moved aside.
        fs::remove(dir_ / "prefs.sqlite");
    }
    EXPECT_EQ(ReadBytes(dir_ / "prefs.sqlite.corrupt-1700000000").substr(0, 13), "first garbage");
    // The clock has not advanced, so the plain name is taken and the second file gets the suffix
    // ".2".
    EXPECT_EQ(ReadBytes(dir_ / "prefs.sqlite.corrupt-1700000000.2").substr(0, 14), "second garbage");
}

TEST_F(SqliteStoreTest, SecondCopyOnTheSameDirectoryIsRefused) {
    SqliteStore first;
    ASSERT_EQ(first.Open(dir_).status, StoreOpenStatus::Ok);
    SqliteStore second;
    const StoreOpenResult refused = second.Open(dir_);
    EXPECT_EQ(refused.status, StoreOpenStatus::LockedByAnotherCopy);
    EXPECT_EQ(refused.message, "another copy of Pawtel is using " + dir_.string() + "; close it first");
    EXPECT_FALSE(second.IsOpen());
    const StoreEntry entry{"a", StoreKind::Int, "1"};
    EXPECT_TRUE(first.Commit({&entry, 1}));
    // A refused store stays closed, and committing to it reports failure.
    EXPECT_FALSE(second.Commit({&entry, 1}));

    first.Close();
    // The refusal is not lasting: the same object can open the directory once the first store
    // releases it, and it then sees the first store's entry.
    EXPECT_EQ(second.Open(dir_).status, StoreOpenStatus::Ok);
    EXPECT_EQ(second.LoadAll().size(), 1u);
}

TEST_F(SqliteStoreTest, UnusableDirectoryFails) {
    // A regular file in the middle of the path makes creating the directory fail whatever the
    // user's permissions, even for root.
    WriteBytes(root_ / "plain-file", "not a directory");
    SqliteStore store;
    const StoreOpenResult result = store.Open(root_ / "plain-file" / "pawtel");
    EXPECT_EQ(result.status, StoreOpenStatus::Failed);
    EXPECT_NE(result.message.find("cannot create the data directory"), std::string::npos);
    EXPECT_FALSE(store.IsOpen());
}

}  // namespace
}  // namespace pawtel
