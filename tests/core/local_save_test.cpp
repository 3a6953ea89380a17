/*
 * Checks LocalSave as a map in memory in front of a store: Load fills the map, the setters change
 * it and mark keys dirty, and Tick or Flush commits what is dirty. A restart is played by
 * resetting the singletons and loading again from the same store, so only committed values come
 * back. A manual clock drives the pace of Tick, and a recording sink catches the log lines so that
 * tests can count them.
 */
#include "core/local_save.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

// A memory store that can be told to refuse commits, as a full disk would.
class FlakyStore : public MemoryStore {
  public:
    // The attempt is counted before the refusal, so a test can tell a refused commit from one that
    // was never tried. A refused commit does not reach MemoryStore and leaves the stored entries
    // as they were.
    bool Commit(std::span<const StoreEntry> entries) override {
        ++attempts;
        return !failing && MemoryStore::Commit(entries);
    }
    bool failing = false;
    int attempts = 0;
};

class LocalSaveTest : public ::testing::Test {
  protected:
    // Does not call Load: some tests first put entries into the store, and Load has to come after
    // that.
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Services::SetStore(&store_);
        Services::SetClock(&clock_);
    }
    void TearDown() override {
        SingletonRegistry::ResetForTest();
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
    }

    // What a restart sees: only what reached the store.
    void Restart() {
        // Drops the map with any change not yet committed; the store belongs to the fixture and
        // keeps its entries.
        SingletonRegistry::ResetForTest();
        LocalSave::Load();
    }

    // Reads the store directly, past LocalSave, so a value that exists only in the map comes back
    // as "<absent>".
    std::string Stored(const std::string& key) {
        for (const StoreEntry& entry : store_.LoadAll()) {
            if (entry.key == key) {
                return entry.value;
            }
        }
        return "<absent>";
    }

    FlakyStore store_;
    ManualClock clock_{1700000000.0};
    RecordingLogSink log_;
    // Needs log_ to exist first and to outlive it, hence the order of these two members.
    ScopedLogSink scoped_{&log_};
};

TEST_F(LocalSaveTest, FreshInstallationReadsTheCatalogueDefaults) {
    LocalSave::Load();
    EXPECT_EQ(LocalSave::GetMoney(SaveKeys::GOLD), 0.0);
    EXPECT_EQ(LocalSave::GetMoney(SaveKeys::DIAMOND), 0.0);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::CURRENT_FACTORY_ID_KEY, SaveKeys::CURRENT_FACTORY_ID_DEFAULT), 1);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::CUR_WORLD_ID_KEY, SaveKeys::CUR_WORLD_ID_DEFAULT), 100);
    EXPECT_TRUE(LocalSave::GetBool(SaveKeys::OPEN_MUSIC, SaveKeys::OPEN_MUSIC_DEFAULT));
    EXPECT_TRUE(LocalSave::GetBool(SaveKeys::OPEN_VIRATE, SaveKeys::OPEN_VIRATE_DEFAULT));
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::FloorKey(SaveKeys::FLOOR_LEVEL, 1, 1), 0), 0);
    EXPECT_EQ(LocalSave::GetStamp(SaveKeys::OFFLINE_DATE, 0), 0);
    EXPECT_EQ(LocalSave::GetString(SaveKeys::DogStateKey(1, 1, 0), SaveKeys::DOG_STATE_DEFAULT), "None");
    // A missing key is normal and logs nothing, unlike a value that is there but cannot be read.
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(LocalSaveTest, ValuesSurviveARestart) {
    LocalSave::Load();
    // The store holds values as text, so the ends of the int range, quotes, spaces and non-ASCII
    // keys all have to survive the way there and back.
    LocalSave::SetInt("int-min", INT_MIN);
    LocalSave::SetInt("int-max", INT_MAX);
    LocalSave::SetBool("flag", false);
    LocalSave::SetFloat("minutes", 0.1f);
    LocalSave::SetString("\"quoted\" 'key'", "it's \"fine\"");
    LocalSave::SetString("狗狗旅馆", "开心");
    // Far above 2^53, where a double no longer holds every whole number; here neighbouring doubles
    // are 2048 apart. The saved text must lead back to exactly the same double.
    LocalSave::SetMoney(SaveKeys::GOLD, 12345678901234567890.0);
    LocalSave::SetStamp(SaveKeys::OFFLINE_DATE, 1700000123);
    ASSERT_TRUE(LocalSave::Flush());
    Restart();
    EXPECT_EQ(LocalSave::GetInt("int-min", 0), INT_MIN);
    EXPECT_EQ(LocalSave::GetInt("int-max", 0), INT_MAX);
    // The default is the opposite of the stored value, so a lost key would show.
    EXPECT_FALSE(LocalSave::GetBool("flag", true));
    EXPECT_EQ(LocalSave::GetFloat("minutes", 0.0f), 0.1f);
    EXPECT_EQ(LocalSave::GetString("\"quoted\" 'key'", ""), "it's \"fine\"");
    EXPECT_EQ(LocalSave::GetString("狗狗旅馆", ""), "开心");
    EXPECT_EQ(LocalSave::GetMoney(SaveKeys::GOLD), 12345678901234567890.0);
    EXPECT_EQ(LocalSave::GetStamp(SaveKeys::OFFLINE_DATE, 0), 1700000123);
}

TEST_F(LocalSaveTest, OnlyAStoredOneReadsTrue) {
    struct Case {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    // Each default is the opposite of the expected answer, so the stored text must decide. A
    // stored "2" with default true reads false: it is neither taken as true for being nonzero nor
    // replaced by the default.
    const Case cases[] = {{"1", false, true}, {"0", true, false}, {"2", true, false}, {"-1", true, false}};
    for (const Case& c : cases) {
        const StoreEntry entry{"OpenMusic", StoreKind::Int, c.stored};
        store_.Commit({&entry, 1});
        Restart();
        EXPECT_EQ(LocalSave::GetBool(SaveKeys::OPEN_MUSIC, c.defaultValue), c.expected) << c.stored;
    }
}

TEST_F(LocalSaveTest, UnreadableValuesReadTheDefaultAndAreLogged) {
    // Each entry breaks its reader in its own way: letters for an int, 99999999999 above the int
    // limit of 2147483647, words for money and for a stamp, and a float with a second point, which
    // must not be read as 1.5.
    const std::vector<StoreEntry> damaged = {
        {"LEVEL", StoreKind::Int, "abc"},       {"Grade", StoreKind::Int, "99999999999"},
        {"Gold", StoreKind::Text, "lots"},      {"OfflineDate", StoreKind::Text, "yesterday"},
        {"minutes", StoreKind::Float, "1.5.2"},
    };
    store_.Commit(damaged);
    LocalSave::Load();
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::LEVEL, 1), 1);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::GRADE, 1), 1);
    EXPECT_EQ(LocalSave::GetMoney(SaveKeys::GOLD), 0.0);
    EXPECT_EQ(LocalSave::GetStamp(SaveKeys::OFFLINE_DATE, 5), 5);
    EXPECT_EQ(LocalSave::GetFloat("minutes", 2.0f), 2.0f);
    // One line for each of the five damaged values.
    ASSERT_EQ(log_.entries.size(), 5u);
    EXPECT_TRUE(log_.Contains("LEVEL"));
    EXPECT_TRUE(log_.Contains("lots Error:not a number"));
    EXPECT_TRUE(log_.Contains("yesterday Error:"));
}

TEST_F(LocalSaveTest, OnlyChangedValuesAreDirty) {
    const StoreEntry entry{"LEVEL", StoreKind::Int, "5"};
    store_.Commit({&entry, 1});
    LocalSave::Load();
    // Writing the value that is already stored is no change and must not cause a commit.
    LocalSave::SetInt(SaveKeys::LEVEL, 5);
    EXPECT_EQ(LocalSave::DirtyCount(), 0);
    LocalSave::SetInt(SaveKeys::LEVEL, 6);
    LocalSave::SetInt(SaveKeys::LEVEL, 7);
    // Dirtiness is counted by key and not by write: 6 and then 7 under the same key make one.
    EXPECT_EQ(LocalSave::DirtyCount(), 1);
    LocalSave::SetString(SaveKeys::LEVEL, "7");  // same text, other kind: the kind is saved too
    EXPECT_EQ(LocalSave::DirtyCount(), 1);
    LocalSave::SetMoney(SaveKeys::GOLD, 10.0);
    EXPECT_EQ(LocalSave::DirtyCount(), 2);
}

TEST_F(LocalSaveTest, TickCommitsAtMostOncePerSecond) {
    LocalSave::Load();
    store_.commitCount = 0;
    LocalSave::SetInt("a", 1);
    LocalSave::SetInt("b", 2);
    LocalSave::Tick();
    // At 0.99 s after loading nothing is due yet. The next hundredth completes the second, and
    // both keys go out in a single commit.
    clock_.Advance(0.99);
    LocalSave::Tick();
    EXPECT_EQ(store_.commitCount, 0);
    clock_.Advance(0.01);
    LocalSave::Tick();
    EXPECT_EQ(store_.commitCount, 1);
    EXPECT_EQ(Stored("a"), "1");
    EXPECT_EQ(Stored("b"), "2");
    EXPECT_EQ(LocalSave::DirtyCount(), 0);

    LocalSave::SetInt("a", 3);
    clock_.Advance(0.5);
    // Half a second after the last commit is too early and a full second is enough. The second of
    // the two ticks further down finds nothing dirty and writes nothing.
    LocalSave::Tick();
    EXPECT_EQ(store_.commitCount, 1);
    clock_.Advance(0.5);
    LocalSave::Tick();
    LocalSave::Tick();
    EXPECT_EQ(store_.commitCount, 2);
    EXPECT_EQ(Stored("a"), "3");

    clock_.Advance(10.0);
    LocalSave::Tick();  // nothing dirty, nothing written
    EXPECT_EQ(store_.commitCount, 2);
}

// A player who sets the clock back an hour must not stop saving for an hour.
TEST_F(LocalSaveTest, ClockGoingBackDoesNotStopSaving) {
    LocalSave::Load();
    // The time since loading is now -3600 s. A plain test for at least one second would hold every
    // commit back until the clock had caught up, so a negative span has to count as due.
    clock_.Advance(-3600.0);
    LocalSave::SetInt("a", 1);
    LocalSave::Tick();
    EXPECT_EQ(Stored("a"), "1");
}

// A value kept in memory is written by its preparer only when a commit goes out, and is in it.
TEST_F(LocalSaveTest, PreparersWriteIntoEachCommitAndOnlyThen) {
    // Static because the preparer's lambda captures nothing. They are set again below since
    // statics keep their values if the test runs twice in one process.
    static int held = 0;
    static int prepared = 0;
    held = 0;
    prepared = 0;
    const LocalSave::Preparer prepare = [] {
        ++prepared;
        LocalSave::SetInt("held", held);
    };
    LocalSave::Load();
    LocalSave::PrepareEachCommit(prepare);
    LocalSave::PrepareEachCommit(prepare);
    held = 5;
    clock_.Advance(0.5);
    LocalSave::Tick();
    EXPECT_EQ(prepared, 0) << "no commit is due";
    clock_.Advance(0.5);
    LocalSave::Tick();
    EXPECT_EQ(prepared, 1) << "added twice, run once";
    EXPECT_EQ(Stored("held"), "5");
    held = 6;
    // Nothing is dirty in the map at this point; only the preparer knows of the 6. Flush therefore
    // has to run the preparers before it decides that there is nothing to write.
    EXPECT_TRUE(LocalSave::Flush());
    EXPECT_EQ(Stored("held"), "6");
    // Reloads the map from the store, but the list of preparers must stay, or the 7 would never be
    // saved.
    LocalSave::Load();
    held = 7;
    EXPECT_TRUE(LocalSave::Flush());
    EXPECT_EQ(Stored("held"), "7") << "kept across a reload";
}

TEST_F(LocalSaveTest, FlushCommitsAtOnce) {
    LocalSave::Load();
    // With nothing dirty, Flush reports success without touching the store.
    EXPECT_TRUE(LocalSave::Flush());
    EXPECT_EQ(store_.attempts, 0);
    LocalSave::SetMoney(SaveKeys::FactoryCoinKey(1), 12.5);
    EXPECT_TRUE(LocalSave::Flush());
    EXPECT_EQ(store_.attempts, 1);
    // Money loses its fraction in the store: 12.5 is saved as "12".
    EXPECT_EQ(Stored("Factory_FACTORY_COIN_KEY1"), "12");
}

TEST_F(LocalSaveTest, FailedCommitKeepsKeysDirtyAndRetries) {
    LocalSave::Load();
    store_.failing = true;
    LocalSave::SetInt("a", 1);
    EXPECT_FALSE(LocalSave::Flush());
    // The key must stay dirty after a refusal, otherwise no later commit would carry it.
    EXPECT_EQ(LocalSave::DirtyCount(), 1);
    EXPECT_TRUE(LocalSave::SavingFails());
    EXPECT_TRUE(log_.Contains("saving 1 changed keys failed"));

    LocalSave::SetInt("b", 2);
    LocalSave::Tick();  // the failed attempt counts: no hammering the store every frame
    EXPECT_EQ(store_.attempts, 1);
    clock_.Advance(1.0);
    LocalSave::Tick();
    EXPECT_EQ(store_.attempts, 2);
    EXPECT_EQ(LocalSave::GetInt("b", 0), 2);
    const size_t linesWhileFailing = log_.entries.size();
    clock_.Advance(1.0);
    LocalSave::Tick();
    EXPECT_EQ(log_.entries.size(), linesWhileFailing) << "a retry that fails again is not logged again";

    store_.failing = false;
    clock_.Advance(1.0);
    LocalSave::Tick();
    // Flush was the first attempt, at 0 s; the ticks at 1 s, 2 s and 3 s made the other three.
    // This is also where the 3 s in the log line come from.
    EXPECT_EQ(store_.attempts, 4);
    EXPECT_EQ(LocalSave::DirtyCount(), 0);
    EXPECT_FALSE(LocalSave::SavingFails());
    EXPECT_TRUE(log_.Contains("saving works again after 3 s"));
    Restart();
    EXPECT_EQ(LocalSave::GetInt("a", 0), 1);
    // This key changed only after the first failure, so a retry writes everything dirty by then
    // and not just the keys of the failed attempt.
    EXPECT_EQ(LocalSave::GetInt("b", 0), 2);
}

TEST_F(LocalSaveTest, ResetForTestEmptiesTheMap) {
    LocalSave::SetInt("a", 1);
    // The dirty mark has to go with the value, or a later commit could carry a key over from an
    // earlier test.
    LocalSave::ResetForTest();
    EXPECT_FALSE(LocalSave::HasKey("a"));
    EXPECT_EQ(LocalSave::DirtyCount(), 0);
}

}  // namespace
}  // namespace pawtel
