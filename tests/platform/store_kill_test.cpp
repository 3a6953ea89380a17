/*
 * Kills a writing process at varied moments and checks that the store keeps whole batches. In each
 * of 100 rounds a forked child opens the store, reads the last sequence number and commits the
 * following batches until SIGKILL; the parent then opens the same directory, rebuilds the batch
 * for the stored number and compares. The number may not fall from one round to the next.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "platform/sqlite_store.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

constexpr int DERIVED_KEYS = 12;

// Every key of batch n is derived from n, so any mix of two batches is visible.
std::vector<StoreEntry> Batch(int64_t n) {
    std::vector<StoreEntry> entries = {{"seq", StoreKind::Int, std::to_string(n)}};
    for (int i = 0; i < DERIVED_KEYS; ++i) {
        // Batch 3 gives k0 "3-狗", k1 "6-狗" and so on up to k11 "36-狗"; under seq 4, k0 would have
        // to be "4-狗".
        entries.push_back({"k" + std::to_string(i), StoreKind::Text, std::to_string(n * (i + 1)) + "-狗"});
    }
    return entries;
}

int64_t StoredSeq(const std::map<std::string, std::string>& stored) {
    auto found = stored.find("seq");
    // An empty store counts as 0, so the first batch is 1 and the parent has nothing to compare at
    // 0.
    return found == stored.end() ? 0 : std::stoll(found->second);
}

std::map<std::string, std::string> Contents(SqliteStore& store) {
    std::map<std::string, std::string> stored;
    for (const StoreEntry& entry : store.LoadAll()) {
        stored[entry.key] = entry.value;
    }
    return stored;
}

// The child: open, continue from the stored sequence number, commit batches until killed.
[[noreturn]] void CommitForever(const fs::path& dir) {
    SqliteStore store;
    if (store.Open(dir).status != StoreOpenStatus::Ok) {
        // _exit skips the exit handlers and buffered output inherited from the test runner; 3 and
        // 4 show in the parent's message which step failed.
        _exit(3);
    }
    for (int64_t n = StoredSeq(Contents(store)) + 1;; ++n) {
        if (!store.Commit(Batch(n))) {
            _exit(4);
        }
    }
}

void SleepMicroseconds(int64_t micros) {
    // tv_nsec must stay below one second: 25000 gives 0 s and 25000000 ns.
    const timespec pause{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

TEST(StoreKillTest, KilledWriterNeverLosesOrTearsACommittedBatch) {
    std::string pattern = (fs::temp_directory_path() / "pawtel-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    SeededRandom random(20240611);

    int64_t lastSeq = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        SCOPED_TRACE(iteration);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CommitForever(dir);
        }
        // Mostly mid-commit, sometimes during open or recovery.
        SleepMicroseconds(static_cast<int64_t>(random.NextBits() % 30000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // kill only sends the signal; the child and its locks are certain to be gone once it has
        // been reaped.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with status " << WEXITSTATUS(status);

        // Local to the round, so it is gone before the next fork; a SQLite connection must not be
        // carried into a child.
        SqliteStore store;
        const StoreOpenResult opened = store.Open(dir);
        ASSERT_EQ(opened.status, StoreOpenStatus::Ok) << opened.message;
        const std::map<std::string, std::string> stored = Contents(store);
        const int64_t seq = StoredSeq(stored);
        ASSERT_GE(seq, lastSeq) << "a committed batch was lost";
        if (seq > 0) {
            for (const StoreEntry& expected : Batch(seq)) {
                ASSERT_EQ(stored.at(expected.key), expected.value) << "batch " << seq << " is torn";
            }
        }
        lastSeq = seq;
    }
    EXPECT_GT(lastSeq, 100);
    EXPECT_TRUE(log.entries.empty());
    // The child logs into its own copy of memory, so a file it set aside would show up only here.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pawtel
