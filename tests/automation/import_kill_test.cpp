/*
 * Starts the real game as a child process to import a save, kills it at pseudo-random moments and
 * compares the store left behind with two reference contents. One import first runs to its end: it
 * supplies the imported reference and the duration that bounds the later kill delays. Each round
 * then restores the old data directory, starts, sleeps, kills and reaps the child, and reads the
 * store in this process. The reaping has to come before the reading, so that the child no longer
 * holds the store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Stored = std::map<std::string, std::string>;

// Keyed by entry key, so two stores compare equal whatever order LoadAll returns their entries in.
// A failed open is recorded as a test failure, but the helper still goes on to read.
Stored StoredIn(const fs::path& dataDir) {
    SqliteStore store;
    const StoreOpenResult opened = store.Open(dataDir);
    EXPECT_EQ(opened.status, StoreOpenStatus::Ok) << opened.message;
    Stored byKey;
    for (const StoreEntry& entry : store.LoadAll()) {
        byKey[entry.key] = entry.value;
    }
    return byKey;
}

// The real game importing `file` into `dataDir`, its output dropped.
pid_t StartImport(const fs::path& file, const fs::path& dataDir) {
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(PAWTEL_BINARY, PAWTEL_BINARY, "--headless", "--import-save", file.c_str(), "--data-dir",
              dataDir.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails. _exit leaves without running the exit handlers the child
        // inherited from the test process, and the non-zero status fails the check on the
        // uninterrupted import.
        _exit(127);
    }
    return child;
}

void FreshCopy(const fs::path& from, const fs::path& to) {
    // The old directory has to go first: a recursive copy without an overwrite option throws on
    // files that already exist, and leftovers of a killed round would otherwise reach the next
    // one.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

void SleepMicroseconds(int64_t micros) {
    const timespec pause{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

// The game itself is killed at seeded moments of an import: afterwards the save opens and holds
// the whole old state or the whole imported one, never a mix.
TEST(ImportKill, AKilledImportLeavesTheOldSaveOrTheImportedOneWhole) {
    const fs::path work = testing::FreshDirectory("import-kill");
    const fs::path oldSave = work / "old";
    const fs::path file = work / "export.pawtelsave";
    ASSERT_EQ(testing::RunHeadless("--data-dir " + oldSave.string(), "wait 1\ncheat gold 1234\n").exitCode,
              0);
    ASSERT_EQ(testing::RunHeadless(
                  "--data-dir " + (work / "other").string(),
                  "wait 1\ncheat gold 987654321\ncheat diamond 77\nexport-save " + file.string() + "\n")
                  .exitCode,
              0);
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    ManualClock clock(1767225600.0);
    Services::SetClock(&clock);

    const fs::path attempt = work / "attempt";
    FreshCopy(oldSave, attempt);
    const auto started = std::chrono::steady_clock::now();
    const pid_t whole = StartImport(file, attempt);
    int status = 0;
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the import itself failed";
    const auto importMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    const Stored before = StoredIn(oldSave);
    const Stored after = StoredIn(attempt);
    ASSERT_NE(before, after);

    SeededRandom random(20260102);
    int killed = 0;
    int imported = 0;
    for (int iteration = 0; iteration < 16; ++iteration) {
        SCOPED_TRACE(iteration);
        FreshCopy(oldSave, attempt);
        const pid_t child = StartImport(file, attempt);
        ASSERT_GT(child, 0);
        // The remainder lies between 0 and importMicros inclusive; the + 1 also keeps the divisor
        // from being zero.
        SleepMicroseconds(static_cast<int64_t>(random.NextBits() % static_cast<uint64_t>(importMicros + 1)));
        // A child that has already finished stays a zombie until waitpid, so kill still succeeds
        // on it. WIFSIGNALED then tells a real kill from an import that won the race.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed += WIFSIGNALED(status) ? 1 : 0;
        const Stored stored = StoredIn(attempt);
        imported += stored == after ? 1 : 0;
        EXPECT_TRUE(stored == before || stored == after)
            << "the save holds a mix of " << stored.size() << " keys";
    }
    EXPECT_GT(killed, 0) << "every import finished before its kill";
    EXPECT_LT(imported, 16) << "no kill came before the import was in";
    Services::SetClock(nullptr);
    fs::remove_all(work);
}

}  // namespace
}  // namespace pawtel
