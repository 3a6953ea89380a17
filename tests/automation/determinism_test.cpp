#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_bytes.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Ten minutes of play touching every source of change: production, purchases, a countdown, a
// boost, the wheel (the random source), gifts, a trip away with the clock moved, and a restart.
std::string TenMinuteScript() {
    std::ostringstream script;
    script << "wait 1\nunlock 1\nwait 20\ncollect\nupgrade 1 3\ncheat gold 5000000\ncheat diamond 200\n"
              "unlock 2\nunlock 3\nupgrade 2 5\nunlock 4\nstate\nwait 30\nfinish 4 diamond\nunlock 4\n"
              "cheat boost 1 1\nboost 1\nspin\nwait 10\nstate\n";
    // Eight rounds, with upgrades going to floors 1, 2, 3, 4 and then 1 to 4 again.
    for (int minute = 0; minute < 8; ++minute) {
        script << "wait 55\ncollect\nupgrade " << 1 + minute % 4 << " 2\ntip\ntip ok\nspin\nstate\n";
    }
    // The clock moves while the game is out of focus, so the 1800 s count as time away when the
    // focus returns.
    script << "focus out\nclock +1800\nfocus in\nwait 25\ncollect\nstate\n";
    return script.str();
}

using testing::ReadBytes;

// Every stored key with its kind and value, in key order.
std::string StoreRows(const fs::path& dataDir) {
    sqlite3* db = nullptr;
    std::string rows;
    // Opening read-only never creates the database, so a missing one yields an empty string, which
    // the test's check for a non-empty store catches.
    if (sqlite3_open_v2((dataDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &select, nullptr);
        // select stays null when the statement cannot be prepared; the loop is then skipped, and
        // finalizing null does nothing.
        while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
            for (int column = 0; column < 3; ++column) {
                const unsigned char* cell = sqlite3_column_text(select, column);
                rows += cell != nullptr ? reinterpret_cast<const char*>(cell) : "";
                // Key and kind are followed by a tab and the value by a newline, giving one line
                // per row.
                rows += column < 2 ? '\t' : '\n';
            }
        }
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // if.
    sqlite3_close(db);
    return rows;
}

// run.out holds the output of both starts, while run.exitCode and run.err belong to the first.
struct Played {
    testing::GameRun run;
    std::string store;
    std::string analytics;
};

Played Play(const std::string& name, const std::string& extra) {
    const fs::path data = testing::FreshDirectory(name);
    Played played;
    played.run =
        testing::RunHeadless("--data-dir " + data.string() + " --ads instant " + extra, TenMinuteScript());
    // A second start on the same save: loading must be as repeatable as playing.
    const testing::GameRun restart =
        testing::RunHeadless("--data-dir " + data.string() + " --ads instant " + extra, "wait 2\nstate\n");
    played.run.out += restart.out;
    played.store = StoreRows(data);
    played.analytics = ReadBytes(data / "analytics.jsonl");
    return played;
}

TEST(Determinism, SameSeedClockAndScriptGiveTheSameStateAndStore) {
    const std::string options = "--seed 7 --clock 1767225600";
    const Played first = Play("determinism-first", options);
    const Played second = Play("determinism-second", options);

    ASSERT_EQ(first.run.exitCode, 0) << first.run.err;
    ASSERT_EQ(second.run.exitCode, 0) << second.run.err;
    // This check and the next make sure there is something to compare, since two empty results
    // would be equal too.
    EXPECT_NE(first.run.out.find("\"gold\""), std::string::npos);
    EXPECT_FALSE(first.store.empty());
    EXPECT_EQ(first.run.out, second.run.out);
    EXPECT_EQ(first.store, second.store);
    EXPECT_EQ(first.analytics, second.analytics);
}

}  // namespace
}  // namespace pawtel
