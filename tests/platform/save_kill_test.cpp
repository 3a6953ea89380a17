/*
 * Runs one store directory through repeated crashes: the parent forks a child that imports
 * numbered generations until SIGKILL stops it at a file change, then reopens the store and its
 * backups and checks what survived. The contents follow from the generation number alone, so the
 * stored seq is enough to rebuild the expected map. The directory is kept between rounds, so each
 * child carries on from whatever the last one left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/store_backup.hpp"
#include "platform/store_file.hpp"
#include "support/sqlite_kill_point.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// A child's kill point is one of its first this many file changes: a dozen imports and backups.
constexpr uint64_t KILL_POINTS = 300;

// Generation n has its own number of keys, each derived from n, so a mix of two is visible.
std::vector<StoreEntry> Generation(int64_t n) {
    std::vector<StoreEntry> entries = {{"seq", StoreKind::Int, std::to_string(n)}};
    // Generation 6 ends at k25 and generation 7 at k19, so keys left over from 6 would show up in
    // 7.
    for (int64_t i = 0; i < 20 + n % 7; ++i) {
        entries.push_back({"k" + std::to_string(i), StoreKind::Text, std::to_string(n * (i + 1)) + "-狗"});
    }
    return entries;
}

// A missing seq reads as 0, which no import writes because the first generation is 1.
int64_t SeqOf(const std::map<std::string, std::string>& stored) {
    auto found = stored.find("seq");
    return found == stored.end() ? 0 : std::stoll(found->second);
}

std::map<std::string, std::string> ByKey(const std::vector<StoreEntry>& entries) {
    std::map<std::string, std::string> byKey;
    for (const StoreEntry& entry : entries) {
        byKey[entry.key] = entry.value;
    }
    return byKey;
}

// Either nothing (before the first generation) or exactly one whole generation.
void ExpectWholeGeneration(const std::map<std::string, std::string>& stored, const std::string& where) {
    const int64_t seq = SeqOf(stored);
    if (seq == 0) {
        EXPECT_TRUE(stored.empty()) << where;
        return;
    }
    EXPECT_EQ(stored, ByKey(Generation(seq))) << where << " holds a mix around generation " << seq;
}

// The child: what an import does, over and over: back up the store, then replace every key, until
// it kills itself at its kill point.
[[noreturn]] void ImportForever(const fs::path& dir, int killPoint) {
    // Armed before Open, so a kill can also land in a change made while the store is being opened.
    testing::KillAtSqliteFileChange(killPoint);
    ManualClock clock(1767225600.0);
    Services::SetClock(&clock);
    SqliteStore store;
    if (store.Open(dir).status != StoreOpenStatus::Ok) {
        // _exit skips the exit handlers and stream buffers inherited from the parent. Codes 3 and
        // 4 tell the parent which step failed.
        _exit(3);
    }
    std::string error;
    // The backup is taken before the replacement, so it holds generation n - 1, and adding n to
    // its time gives each backup a different one.
    for (int64_t n = SeqOf(ByKey(store.LoadAll())) + 1;; ++n) {
        if (!StoreBackup::Create(dir, 1767225600 + n, error) ||
            !StoreFile::ReplaceAll(dir / SqliteStore::FILE_NAME, Generation(n), error)) {
            _exit(4);
        }
    }
}

TEST(SaveKillTest, AKillDuringAnImportOrBackupLeavesTheOldStateOrTheNewNeverAMix) {
    const testing::TempDir temp("save-kill");
    const fs::path dir = temp.Path();
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    ManualClock clock(1767225600.0);
    Services::SetClock(&clock);
    SeededRandom random(20260101);

    int64_t lastSeq = 0;
    for (int iteration = 0; iteration < 40; ++iteration) {
        SCOPED_TRACE(iteration);
        // The remainder is 0 to 299, so adding 1 gives kill points 1 to 300.
        const int killPoint = 1 + static_cast<int>(random.NextBits() % KILL_POINTS);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ImportForever(dir, killPoint);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the importer stopped by itself with status " << WEXITSTATUS(status);

        // Scoped to the round so that it is destroyed before the next fork: an SQLite connection
        // must not be carried into a child.
        SqliteStore store;
        const StoreOpenResult opened = store.Open(dir);
        ASSERT_EQ(opened.status, StoreOpenStatus::Ok) << opened.message;
        const std::map<std::string, std::string> stored = ByKey(store.LoadAll());
        ExpectWholeGeneration(stored, "the store");
        // An equal seq is fine, because the child may die before it finishes a single import.
        ASSERT_GE(SeqOf(stored), lastSeq) << "a finished import was lost";
        lastSeq = SeqOf(stored);
        for (const fs::path& backup : StoreBackup::List(dir)) {
            std::string error;
            const auto entries = StoreFile::ReadEntries(backup, error);
            ASSERT_TRUE(entries) << error;
            ExpectWholeGeneration(ByKey(*entries), backup.filename().string());
        }
    }
    // Guards against a run that proves nothing because the children died before importing much.
    EXPECT_GT(lastSeq, 20);
    EXPECT_LE(StoreBackup::List(dir).size(), StoreBackup::KEEP + 1);
    // The clock is a local, so Services must let go of it before the test returns.
    Services::SetClock(nullptr);
}

}  // namespace
}  // namespace pawtel
