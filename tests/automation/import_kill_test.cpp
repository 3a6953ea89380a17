#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/game_session.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "platform/sqlite_store.hpp"
#include "support/game_process.hpp"
#include "support/sqlite_kill_point.hpp"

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

// The game's own import of `file` into `dataDir`, run in a child with its output dropped. Before
// the import the child either counts its store's file changes (sent back through `counts`) or sets
// its kill point at the n-th one.
pid_t StartImport(const fs::path& file, const fs::path& dataDir, int killAt, int counts = -1) {
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        if (killAt > 0) {
            testing::KillAtSqliteFileChange(killAt);
        } else {
            testing::CountSqliteFileChanges();
        }
        LaunchOptions options;
        options.headless = true;
        options.resources = PAWTEL_SOURCE_RESOURCES;
        options.dataDir = dataDir.string();
        options.importSave = file.string();
        const int status = RunGame(options);
        const int changes = testing::SqliteFileChangesCounted();
        if (counts >= 0 && write(counts, &changes, sizeof changes) != sizeof changes) {
            _exit(126);
        }
        _exit(status);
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

// How many file changes a whole import makes, from a run that is not killed.
int ChangesOfAWholeImport(const fs::path& file, const fs::path& dataDir) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t whole = StartImport(file, dataDir, 0, ends[1]);
    close(ends[1]);
    int changes = 0;
    EXPECT_EQ(read(ends[0], &changes, sizeof changes), static_cast<ssize_t>(sizeof changes));
    close(ends[0]);
    int status = 0;
    EXPECT_EQ(waitpid(whole, &status, 0), whole);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the import itself failed";
    return changes;
}

// The game itself is killed at seeded steps of an import (its n-th write, sync, truncation or
// deletion of a store file): afterwards the save opens and holds the whole old state or the whole
// imported one, never a mix.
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

    const fs::path attempt = work / "attempt";
    FreshCopy(oldSave, attempt);
    const int steps = ChangesOfAWholeImport(file, attempt);
    ASSERT_GT(steps, 0);
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    ManualClock clock(1767225600.0);
    Services::SetClock(&clock);
    const Stored before = StoredIn(oldSave);
    const Stored after = StoredIn(attempt);
    ASSERT_NE(before, after);

    SeededRandom random(20260102);
    int imported = 0;
    for (int iteration = 0; iteration < 16; ++iteration) {
        const int killAt = 1 + static_cast<int>(random.NextBits() % static_cast<uint64_t>(steps));
        SCOPED_TRACE(::testing::Message() << "killed at change " << killAt << " of " << steps);
        FreshCopy(oldSave, attempt);
        const pid_t child = StartImport(file, attempt, killAt);
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the import ended before its kill point";
        const Stored stored = StoredIn(attempt);
        imported += stored == after ? 1 : 0;
        EXPECT_TRUE(stored == before || stored == after)
            << "the save holds a mix of " << stored.size() << " keys";
    }
    EXPECT_LT(imported, 16) << "no kill came before the import was in";
    Services::SetClock(nullptr);
    fs::remove_all(work);
}

}  // namespace
}  // namespace pawtel
