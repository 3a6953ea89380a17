/*
 * Checks how a player's save survives export, import, damage and restore, by running the real game
 * as a child process on a throwaway data directory. Most tests first play a few minutes, then
 * start the game again with the clock set to the second the play ended, and compare printed
 * states. Between runs they edit the store, the backups or the export file directly, which works
 * because no game is running then. Files outside the data directory sit beside it under the same
 * root, so wiping the data leaves them alone.
 */
#include "automation/save_transfer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/save_file.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/store_backup.hpp"
#include "platform/store_file.hpp"
#include "support/expected_errors.hpp"
#include "support/file_bytes.hpp"
#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Opens three floors, spends, collects and switches the notation, so that the save holds more than
// its starting values. `state` comes just before `quit`, which lets the caller take the final
// state from the last line of the output.
constexpr const char* PLAY =
    "wait 1\nunlock 1\nwait 20\ncollect\nupgrade 1 3\ncheat gold 5000000\nunlock 2\n"
    "upgrade 2 5\nunlock 3\nnotation engineering\nwait 300\ncollect\nstate\nquit\n";
// The first frames boot the game; the state after them is the saved one.
constexpr const char* STATE = "wait 1\nstate\n";
// The banner that tells of a damaged save, once after the start.
constexpr const char* NOTICE = "text MsgTipWindow/Root/imgBG/txtTitle\n";
// The two waits add up to 1200 + 2400 = 3600 seconds. The state is printed at both ends, so a
// difference present at the start can be told from one that appears only in play.
constexpr const char* NEXT_HOUR =
    "state\nupgrade 1 2\nwait 1200\ncollect\nupgrade 2 3\nwait 2400\ncollect\nstate\n";

using testing::ReadBytes;

// Returns the last line without its newline, skipping any blank lines at the end. For "ab\ncd\n",
// `end` is 4 and `start` is 2, giving the 2 characters from index 3, "cd". With one line only,
// `start` is npos and the text is taken from 0. Empty input gives an empty string, because npos +
// 1 wraps to a length of 0.
std::string LastLine(const std::string& out) {
    const size_t end = out.find_last_not_of('\n');
    const size_t start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1,
                      end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Gives each test its own root directory, removed afterwards, with the game's data in a
// subdirectory. SetUp only names that subdirectory; a test that writes into it before any game has
// run must create it first.
class SaveTransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testing::FreshDirectory("saves");
        dir_ = root_ / "data";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Plays a few minutes in dir_; the clock at the end.
    std::string Play() {
        const testing::GameRun run = testing::RunHeadless("--data-dir " + dir_.string(), PLAY);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const Json state = Json::parse(LastLine(run.out));
        EXPECT_GT(state["gold"].get<double>(), 0.0);
        // Later runs receive this as `--clock`, so a restart begins at the second this play ended
        // and adds no time away that would change the cash.
        return std::to_string(state["time"].get<int64_t>());
    }

    // Runs the game once on `dir` at a fixed clock. `arguments` carries command line switches such
    // as an import, and `script` the commands to play; either may be empty.
    testing::GameRun Run(const fs::path& dir, const std::string& clock, const std::string& arguments,
                         const std::string& script = "") {
        return testing::RunHeadless("--data-dir " + dir.string() + " --clock " + clock + " " + arguments,
                                    script);
    }

    fs::path root_;
    fs::path dir_;
};

TEST_F(SaveTransferTest, ExportWipeAndImportGiveTheSameStateAndTheSameNextHour) {
    const std::string clock = Play();
    const fs::path file = root_ / "moved.json";
    const testing::GameRun exported = Run(dir_, clock, "--export-save " + file.string());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, file.string() + "\n");

    // The untouched copy is the control: it plays the same hour as the imported save. It has to be
    // taken before the data directory is removed, so that the import starts from nothing.
    const fs::path original = root_ / "original";
    fs::copy(dir_, original, fs::copy_options::recursive);
    fs::remove_all(dir_);
    const testing::GameRun imported = Run(dir_, clock, "--import-save " + file.string());
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("imported " + file.string()), std::string::npos) << imported.out;

    const testing::GameRun before = Run(original, clock, "", NEXT_HOUR);
    const testing::GameRun after = Run(dir_, clock, "", NEXT_HOUR);
    ASSERT_EQ(before.exitCode, 0) << before.err;
    // Compares the whole output, both states included, so any value the export dropped shows up
    // either at once or through its effect on the hour played.
    EXPECT_EQ(after.out, before.out);
    const Json last = Json::parse(LastLine(after.out));
    EXPECT_EQ(last["notation"], "engineering");
    EXPECT_GT(last["stats"]["cashEarned"].get<double>(), 0.0);
    EXPECT_GT(last["stats"]["floorsOpened"].get<int>(), 2);
}

TEST_F(SaveTransferTest, TheSettingsExportGoesToExportsAndAnImportCountsNoTimeAwayBeforeIt) {
    const std::string clock = Play();
    const testing::GameRun exported = Run(dir_, clock, "", "export-save\n");
    // The date in the name must follow the clock given to the run, not the machine's own;
    // otherwise this fixed name would match on one day only.
    const fs::path file = dir_ / "exports" / "pawtel-save-2026-01-01.json";
    EXPECT_EQ(exported.out, "exported: " + file.string() + "\nok\n") << exported.err;

    // A day later on another machine: the day is not paid as earnings away.
    const fs::path other = root_ / "other";
    const std::string dayLater = std::to_string(std::stoll(clock) + 86400);
    ASSERT_EQ(Run(other, dayLater, "--import-save " + file.string()).exitCode, 0);
    const testing::GameRun next = Run(other, dayLater, "", "wait 2\nstate\n");
    // The original save, restarted at its own clock, is the reference. Both games run 2 seconds,
    // so equal cash means that the 86400 seconds between the clocks paid nothing.
    const testing::GameRun same = Run(dir_, clock, "", "wait 2\nstate\n");
    Json a = Json::parse(LastLine(next.out));
    Json b = Json::parse(LastLine(same.out));
    EXPECT_EQ(a["gold"], b["gold"]);
    EXPECT_EQ(a["factories"], b["factories"]);
}

TEST_F(SaveTransferTest, EachBadFileIsRefusedWithItsOwnMessageAndNothingChanges) {
    const std::string clock = Play();
    const fs::path good = root_ / "good.json";
    ASSERT_EQ(Run(dir_, clock, "--export-save " + good.string()).exitCode, 0);
    const std::string text = ReadBytes(good);
    const Json document = Json::parse(text);
    // Changes the value of one entry and signs the document again, so the file passes the checksum
    // and must be refused for the value itself. The old checksum is erased before the dump, since
    // the sum covers the document without that field.
    auto resealed = [&](const char* key, Json value) {
        Json copy = document;
        for (Json& entry : copy["entries"]) {
            if (entry["key"] == key) {
                entry["value"] = std::move(value);
            }
        }
        copy.erase("checksum");
        copy["checksum"] = SaveFile::Checksum(copy.dump());
        return copy.dump();
    };
    // This copy keeps its old checksum on purpose, so the mismatch is what refuses it.
    Json changed = document;
    changed["entries"][0]["kind"] = "text";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each case breaks one thing and names a part of the message that only its own check should
    // give. The oversized file is the good text followed by 4194304 spaces: still valid JSON, as
    // trailing blanks are allowed, but over the limit by the length of the text.
    const Case cases[] = {
        {"truncated", text.substr(0, text.size() * 2 / 3), "truncated or is not JSON"},
        {"wrong checksum", changed.dump(), "checksum does not match"},
        {"string for a number", resealed("LEVEL", "1"), "an int must be a whole number, found string"},
        {"words for money", resealed("Gold", "lots"), "an amount of money must be a whole decimal number"},
        // A checksum anyone can recompute lets absurd values through it; the validator does not.
        {"400-digit cash", resealed("Gold", std::string(400, '9')),
         "values the game cannot use: Gold holds \"999"},
        {"negative cash", resealed("Gold", "-5"), "Gold holds \"-5\" (below 0); it becomes \"0\""},
        {"a floor level of a million", resealed("FLOOR_LEVEL_1_1", 1000000),
         "FLOOR_LEVEL_1_1 holds \"1000000\" (above 25)"},
        {"more than 4 MB", text + std::string(SaveTransfer::MAX_IMPORT_BYTES, ' '),
         "bytes, more than the 4194304 bytes (4 MB) a save can hold"},
    };
    // Printing the state starts the game, and a start can take a backup. The backups are therefore
    // counted after this run, so that a higher count at the end can come only from the refused
    // imports.
    const std::string stateBefore = Run(dir_, clock, "", STATE).out;
    const size_t backupsBefore = StoreBackup::List(dir_).size();
    for (const Case& c : cases) {
        const fs::path bad = root_ / "bad.json";
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << c.text;
        const testing::GameRun refused = Run(dir_, clock, "--import-save " + bad.string());
        EXPECT_EQ(refused.exitCode, 1) << c.name << refused.out;
        EXPECT_NE(refused.err.find("was not imported, nothing changed"), std::string::npos)
            << c.name << refused.err;
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << c.name << ": " << refused.err;
    }
    EXPECT_EQ(StoreBackup::List(dir_).size(), backupsBefore) << "a refused import makes no backup";
    EXPECT_EQ(Run(dir_, clock, "", STATE).out, stateBefore);
}

TEST_F(SaveTransferTest, ADamagedStoreComesBackFromTheNewestGoodBackup) {
    const std::string clock = Play();
    // Starting again backs up the played state.
    const std::string played = Run(dir_, clock, "", STATE).out;
    // Replaces the store with 8192 bytes that carry no SQLite header, so opening it fails as "not
    // a database" rather than as a fault in one table.
    std::ofstream(dir_ / SqliteStore::FILE_NAME, std::ios::binary | std::ios::trunc)
        << std::string(8192, 'x');
    fs::remove(dir_ / (std::string(SqliteStore::FILE_NAME) + "-wal"));
    // Listed before the damaged backup is added below, so `front()` still names the newest good
    // one when the log is checked.
    const std::vector<fs::path> backups = StoreBackup::List(dir_);
    ASSERT_FALSE(backups.empty());
    // A damaged newest backup is passed over.
    const fs::path damaged = dir_ / StoreBackup::DIR_NAME / "prefs-999999-20260101-000000.sqlite";
    // The sequence number 999999 in its name puts this file ahead of the real backups, so the game
    // has to try it first and pass over it.
    std::ofstream(damaged) << "not a store";

    const testing::ExpectedErrors damagedStore({"prefs.sqlite is damaged (file is not a database)"});
    const testing::GameRun restored = Run(dir_, clock, "", STATE + std::string(NOTICE));
    const testing::ScriptOutput output = testing::ParseScriptOutput(restored.out);
    Json state = output.states.at(0);
    Json before = Json::parse(LastLine(played));
    EXPECT_EQ(state["windows"].back(), "MsgTipWindow") << "the notice is on screen";
    // The notice adds a window that the earlier state did not have, so the window lists are left
    // out and everything else must match.
    state.erase("windows");
    before.erase("windows");
    EXPECT_EQ(state, before);
    const std::string notice = output.answers.at(0);
    EXPECT_TRUE(notice.starts_with("Your save was damaged; restored from the backup of 2026-01-01 "))
        << notice;
    EXPECT_TRUE(notice.ends_with(" UTC")) << notice;
    const std::string log = ReadBytes(dir_ / "pawtel.log");
    EXPECT_NE(log.find("restored the newest good backup " + backups.front().string()), std::string::npos)
        << log;
    EXPECT_NE(log.find("skipped the backup " + damaged.string()), std::string::npos);
}

// After an orderly quit the main file is the whole save: a backup copied over it by hand is what
// the next start reads, with no write-ahead log left beside it to undo the copy.
TEST_F(SaveTransferTest, ABackupCopiedBackByHandAfterAQuitIsWhatTheNextStartReads) {
    const std::string clock = Play();
    const std::string played = Run(dir_, clock, "", STATE).out;
    // The start of this run backs up the played state before the cheat sets the cash to 7. The
    // store and its newest backup now differ, so the copy below has something to undo.
    ASSERT_EQ(Run(dir_, clock, "", "cheat gold 7\nquit\n").exitCode, 0);
    // SQLite would replay a write-ahead log left here over the file copied in, and the cash of 7
    // could come back.
    for (const char* side : {"-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(dir_ / (std::string(SqliteStore::FILE_NAME) + side))) << side;
    }
    fs::copy_file(StoreBackup::List(dir_).front(), dir_ / SqliteStore::FILE_NAME,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(Run(dir_, clock, "", STATE).out, played);
}

TEST_F(SaveTransferTest, PartialFilesOfInterruptedExportsAndBackupsAreRemovedAtTheNextStart) {
    const std::string clock = Play();
    // One leftover for each place that writes files in two steps: the exports, the backups and the
    // data directory itself, where emergency saves go.
    const fs::path leftovers[] = {
        dir_ / "exports" / "pawtel-save-2026-01-01.json.partial",
        dir_ / StoreBackup::DIR_NAME / "prefs-000009-20260101-000000.sqlite.partial",
        dir_ / "emergency-save-20260101-000000.json.partial"};
    for (const fs::path& leftover : leftovers) {
        fs::create_directories(leftover.parent_path());
        std::ofstream(leftover) << "cut short";
    }
    // Stands in the same folder as a leftover but lacks the `.partial` ending, so it shows that
    // the clean-up goes by name and does not empty the folder.
    const fs::path kept = dir_ / "exports" / "notes.txt";
    std::ofstream(kept) << "the player's own";
    ASSERT_EQ(Run(dir_, clock, "", STATE).exitCode, 0);
    for (const fs::path& leftover : leftovers) {
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(SaveTransferTest, ADamagedStoreWithoutABackupStartsAFreshGameAndSaysWhereTheOldFileIs) {
    // Nothing has been played, so there is no backup to fall back on, and the directory must be
    // made by hand before the broken store is written.
    fs::create_directories(dir_);
    std::ofstream(dir_ / SqliteStore::FILE_NAME, std::ios::binary) << std::string(8192, 'x');
    const testing::ExpectedErrors damagedStore({"prefs.sqlite is damaged (file is not a database)"});
    const testing::GameRun fresh = Run(dir_, "1767225600", "", STATE + std::string(NOTICE));
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(fresh.out);
    EXPECT_EQ(output.states.at(0)["windows"].back(), "MsgTipWindow") << "on screen once play begins";
    const std::vector<std::string>& answers = output.answers;
    ASSERT_EQ(answers.size(), 1u);
    // The number at the end of the kept file's name is the clock given to this run, 1767225600.
    EXPECT_EQ(answers[0],
              "Your save was damaged; started a new game; the damaged file is kept as "
              "prefs.sqlite.corrupt-1767225600");
    EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite.corrupt-1767225600"));
    // A second start, 100 seconds later, finds the fresh store in order. The text command still
    // gives an answer when the notice is not there, so `at(0)` exists and just has to differ.
    const testing::GameRun again = Run(dir_, "1767225700", "", STATE + std::string(NOTICE));
    EXPECT_NE(testing::ParseScriptOutput(again.out).answers.at(0), answers[0]) << "told once";
}

TEST_F(SaveTransferTest, ARefusalOnStandardErrorIsInTheGamesLanguage) {
    const std::string clock = Play();
    {
        // The inner block closes the store before the game starts, so the child process finds the
        // language committed and no other connection open.
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        const StoreEntry chinese[] = {{"GAME_LANGUAGE", StoreKind::Text, "zh"}};
        ASSERT_TRUE(store.Commit(chinese));
    }
    const fs::path bad = root_ / "bad.json";
    std::ofstream(bad) << "{";
    const testing::GameRun refused = Run(dir_, clock, "--import-save " + bad.string());
    EXPECT_EQ(refused.exitCode, 1);
    // The sentence around the reason is translated, while the reason itself stays in English.
    EXPECT_NE(refused.err.find("pawtel: " + bad.string() + " 未导入，存档未改变：the save file is truncated"),
              std::string::npos)
        << refused.err;
}

// The store holds every value as text, and SQLite's own checks see no fault in a flipped byte of
// one: the newest backup that holds a good cash gives it back.
TEST_F(SaveTransferTest, AFlippedByteInTheStoredCashComesFromTheNewestBackup) {
    const std::string clock = Play();
    const Json played = Json::parse(LastLine(Run(dir_, clock, "", STATE).out));
    // The store keeps cash as decimal text, so the whole number from the state is turned into the
    // digits to look for in the file.
    const std::string cash = std::to_string(played["gold"].get<int64_t>());
    {
        // The player reads Chinese; the notice follows.
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        const StoreEntry chinese[] = {{"GAME_LANGUAGE", StoreKind::Text, "zh"}};
        ASSERT_TRUE(store.Commit(chinese));
    }
    // A remaining write-ahead log could hold a newer copy of the page, and the flip in the main
    // file would then go unread.
    ASSERT_FALSE(fs::exists(dir_ / (std::string(SqliteStore::FILE_NAME) + "-wal")));
    std::string bytes = ReadBytes(dir_ / SqliteStore::FILE_NAME);
    // A row's key and value lie next to each other in the file, so "Gold" followed by the digits
    // finds the stored cash. The second search makes sure there is a single match, as flipping a
    // stale copy would prove nothing.
    const size_t at = bytes.find("Gold" + cash);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find("Gold" + cash, at + 1), std::string::npos);
    // Skips the 4 letters of "Gold" to reach the first digit. Flipping bit 0x40 turns any digit
    // into a letter, for example '5' (0x35) into 'u' (0x75), so the value is no longer a number
    // but keeps its length and the file its layout.
    bytes[at + 4] = static_cast<char>(bytes[at + 4] ^ 0x40);
    std::ofstream(dir_ / SqliteStore::FILE_NAME, std::ios::binary | std::ios::trunc) << bytes;
    // The damaged text as the game will read it, needed to name the errors expected in the log.
    const std::string flipped = bytes.substr(at + 4, cash.size());

    const testing::ExpectedErrors damagedCash({"Gold holds \"" + flipped + "\"", flipped + " Error:"});
    const testing::GameRun restarted = Run(dir_, clock, "", STATE + std::string(NOTICE) + "check\n");
    ASSERT_EQ(restarted.exitCode, 0) << restarted.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(restarted.out);
    ASSERT_EQ(output.states.size(), 1u);
    EXPECT_EQ(output.states[0]["gold"], played["gold"]);
    // The notice comes first and `check` second; its "ok" shows that the value taken from the
    // backup was also put right in the store.
    ASSERT_EQ(output.answers.size(), 2u);
    EXPECT_TRUE(output.answers[0].starts_with("存档已损坏；已从 2026-01-01 ")) << output.answers[0];
    EXPECT_EQ(output.answers[1], "ok");
    EXPECT_NE(restarted.err.find("took \"" + cash + "\" from the backup"), std::string::npos)
        << restarted.err;
}

// A value out of its range is put right before the start-up backup is taken, so no backup ever
// holds it, and `check` finds nothing left.
TEST_F(SaveTransferTest, AValueOutOfRangeIsCorrectedBeforeTheStartBackup) {
    Play();
    {
        SqliteStore store;
        ASSERT_EQ(store.Open(dir_).status, StoreOpenStatus::Ok);
        // One value below its range and one above, written straight to the store as the game
        // itself would not write them: -5 becomes 0, and a CEO level of 1000 becomes the maximum
        // of 5.
        const StoreEntry bad[] = {{"Gold", StoreKind::Text, "-5"}, {"CEOLv_1", StoreKind::Int, "1000"}};
        ASSERT_TRUE(store.Commit(bad));
    }
    const testing::ExpectedErrors outOfRange({"Gold holds \"-5\" (below 0); it becomes \"0\"",
                                              "CEOLv_1 holds \"1000\" (above 5); it becomes \"5\""});
    const testing::GameRun run = Run(dir_, "1767225600", "", STATE + std::string("check\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
    EXPECT_EQ(output.states.at(0)["gold"], 0.0);
    EXPECT_EQ(output.answers.back(), "ok");
    std::string error;
    // Reads the newest backup file directly instead of restoring it, since a restart would correct
    // the values again and hide a bad backup.
    const std::optional<std::vector<StoreEntry>> backup =
        StoreFile::ReadEntries(StoreBackup::List(dir_).front(), error);
    ASSERT_TRUE(backup) << error;
    for (const StoreEntry& entry : *backup) {
        if (entry.key == "Gold") {
            EXPECT_EQ(entry.value, "0");
        }
        if (entry.key == "CEOLv_1") {
            EXPECT_EQ(entry.value, "5");
        }
    }
}

TEST_F(SaveTransferTest, RestoringABackupBringsItsStateBack) {
    const std::string clock = Play();
    const std::string played = Run(dir_, clock, "", STATE).out;
    ASSERT_EQ(Run(dir_, clock, "", "cheat gold 7\nquit\n").exitCode, 0);
    // The newest backup was taken when the cheat run started, so it holds the cash from before the
    // 7.
    const fs::path wanted = StoreBackup::List(dir_).front();
    // Passes the bare file name here and the full path further down, so both ways of naming a
    // backup are covered.
    const testing::GameRun restored = Run(dir_, clock, "--restore-backup " + wanted.filename().string());
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_NE(restored.out.find("restored " + wanted.string()), std::string::npos) << restored.out;
    // The state replaced by the restore is a backup of its own: "latest" brings it back.
    ASSERT_EQ(Run(dir_, clock, "--restore-backup latest").exitCode, 0);
    EXPECT_EQ(Json::parse(LastLine(Run(dir_, clock, "", STATE).out))["gold"], 7.0);
    // Goes back to the chosen backup once more, which also shows that the restores in between
    // neither removed nor changed it.
    ASSERT_EQ(Run(dir_, clock, "--restore-backup " + wanted.string()).exitCode, 0);
    EXPECT_EQ(Run(dir_, clock, "", STATE).out, played);

    const testing::GameRun missing = Run(dir_, clock, "--restore-backup nothing-here.sqlite");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("the backup was not restored, nothing changed"), std::string::npos)
        << missing.err;
}

}  // namespace
}  // namespace pawtel
