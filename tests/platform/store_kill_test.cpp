/*
 * Kills a writing process with SIGKILL a hundred times over one store directory and checks after
 * each kill what survived. A forked child reopens the store and commits numbered batches until its
 * kill point; the parent waits for it, opens the same store and compares the contents with the
 * batch its sequence number names. The directory carries over between rounds, so the number may
 * never fall.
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
#include "platform/sqlite_store.hpp"
#include "support/sqlite_kill_point.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

constexpr int DERIVED_KEYS = 12;
// A child's kill point is one of its first this many file changes: a few dozen commits.
constexpr uint64_t KILL_POINTS = 200;

// Every key of batch n is derived from n, so any mix of two batches is visible.
std::vector<StoreEntry> Batch(int64_t n) {
    std::vector<StoreEntry> entries = {{"seq", StoreKind::Int, std::to_string(n)}};
    for (int i = 0; i < DERIVED_KEYS; ++i) {
        // For n = 7 the keys k0, k1 and k2 hold 7, 14 and 21, each followed by the same non-ASCII
        // suffix. Each batch writes the same keys, so a commit overwrites the whole previous
        // batch.
        entries.push_back({"k" + std::to_string(i), StoreKind::Text, std::to_string(n * (i + 1)) + "-狗"});
    }
    return entries;
}

int64_t StoredSeq(const std::map<std::string, std::string>& stored) {
    auto found = stored.find("seq");
    // An empty store counts as 0, which makes the first batch number 1.
    return found == stored.end() ? 0 : std::stoll(found->second);
}

std::map<std::string, std::string> Contents(SqliteStore& store) {
    std::map<std::string, std::string> stored;
    for (const StoreEntry& entry : store.LoadAll()) {
        stored[entry.key] = entry.value;
    }
    return stored;
}

// The child: open, continue from the stored sequence number, commit batches until it kills itself
// at its kill point.
[[noreturn]] void CommitForever(const fs::path& dir, int killPoint) {
    // Set before Open, so that file changes made while opening count too.
    testing::KillAtSqliteFileChange(killPoint);
    SqliteStore store;
    if (store.Open(dir).status != StoreOpenStatus::Ok) {
        // _exit skips the exit handlers and static destructors inherited from the parent. The
        // codes 3 and 4 tell a failed open from a failed commit in the parent's message.
        _exit(3);
    }
    for (int64_t n = StoredSeq(Contents(store)) + 1;; ++n) {
        if (!store.Commit(Batch(n))) {
            _exit(4);
        }
    }
}

TEST(StoreKillTest, KilledWriterNeverLosesOrTearsACommittedBatch) {
    const testing::TempDir temp("kill");
    const fs::path dir = temp.Path();
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    SeededRandom random(20240611);

    int64_t lastSeq = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        SCOPED_TRACE(iteration);
        // Mostly mid-commit, sometimes during open or recovery.
        const int killPoint = 1 + static_cast<int>(random.NextBits() % KILL_POINTS);
        // The child logs into its own copy of the sink, so the parent's log holds only what the
        // parent's opens report.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CommitForever(dir, killPoint);
        }
        int status = 0;
        // The child must be gone before the parent opens the store, or both would use it at once.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer stopped by itself with status " << WEXITSTATUS(status);

        // Local to the round, so no open database is carried across the next fork.
        SqliteStore store;
        const StoreOpenResult opened = store.Open(dir);
        ASSERT_EQ(opened.status, StoreOpenStatus::Ok) << opened.message;
        const std::map<std::string, std::string> stored = Contents(store);
        const int64_t seq = StoredSeq(stored);
        // Equal is allowed: the child may die before its first commit completes.
        ASSERT_GE(seq, lastSeq) << "a committed batch was lost";
        // At 0 no batch was ever stored, and stored.at would throw on the absent keys.
        if (seq > 0) {
            for (const StoreEntry& expected : Batch(seq)) {
                ASSERT_EQ(stored.at(expected.key), expected.value) << "batch " << seq << " is torn";
            }
        }
        lastSeq = seq;
    }
    // Shows that the children got commits through at all; otherwise the checks above could pass on
    // an empty store.
    EXPECT_GT(lastSeq, 100);
    EXPECT_TRUE(log.entries.empty());
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace pawtel
