/*
 * Drives the statistics and settings windows by scripted keys and taps, and checks what they show,
 * how the number notation changes and how an export succeeds or fails. Each test plays the same
 * ten minutes first, then runs its own commands in one game process. Parse splits the output into
 * JSON states and other lines, each kept in printed order, and the checks pick entries by
 * position. Adding or moving a command that prints something therefore shifts the positions the
 * tests rely on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Ends in a slash so that a child's name can be appended. OPEN_SWITCH_EXPORT spells the same path
// out in full, so a change to the window's layout touches both.
constexpr const char* SETTINGS = "SettingWindow/Root/BG/";

// The first room opened, a few levels bought and ten minutes played: two income samples.
constexpr const char* TEN_MINUTES =
    "wait 1\nunlock 1\nwait 2\ntap NewFloorWindow/Root/btnOK\nframes 20\n"
    "cheat gold 123456789\nupgrade 1 10\nwait 610\ncollect\nframes 2\n";

// The output of one run in two lists. The order within each list is kept, but not how states and
// lines were interleaved.
struct Printed {
    std::vector<std::string> lines;
    std::vector<Json> states;
};

// A line that starts with a brace must be valid JSON, or the parse throws and the test fails.
// Empty lines are kept among the plain lines and count in their positions.
Printed Parse(const std::string& out) {
    Printed printed;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line[0] == '{') {
            printed.states.push_back(Json::parse(line));
        } else {
            printed.lines.push_back(line);
        }
    }
    return printed;
}

// Leaves the settings window open for 20 frames, a third of a second, before the given commands
// begin.
std::string SettingsScript(const std::string& afterOpening) {
    return std::string(TEN_MINUTES) + "tap MainWindow/Root/btnSetting\nframes 20\n" + afterOpening;
}

// Opened with S after ten minutes of play; then the settings: the notation switched, the save
// exported. The room's cost on the HUD is printed before and after the switch.
constexpr const char* OPEN_SWITCH_EXPORT = R"(key s
frames 20
state
key escape
frames 20
tap MainWindow/Root/btnSetting
frames 20
state
key s
text MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade/Text
tap SettingWindow/Root/BG/Notation/btnToggle
frames 2
state
text SettingWindow/Root/BG/Notation/btnToggle/Text
text MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade/Text
tap SettingWindow/Root/BG/Export/btnExport
frames 2
text SettingWindow/Root/BG/txtResult
)";

TEST(StatsWindowScript, SOpensTheStatisticsAndTheSettingsSwitchNotationAndExport) {
    const fs::path dir = testing::FreshDirectory("stats-window");
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + dir.string(), std::string(TEN_MINUTES) + OPEN_SWITCH_EXPORT);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Printed printed = Parse(run.out);
    // The three states are the open statistics, the settings before the notation switch and the
    // settings after it.
    ASSERT_EQ(printed.states.size(), 3u) << run.out;

    const Json& stats = printed.states[0];
    EXPECT_EQ(stats["windows"], Json::array({"MainWindow", "TopDataWindow", "StatsWindow"}));
    const Json& rows = stats["statsWindow"]["rows"];
    EXPECT_NE(rows["CashEarned"], "0") << "the collect counts as earned";
    EXPECT_NE(rows["CashSpent"], "0") << "the levels bought count as spent";
    // The opening lasts 1 + 2 + 610 seconds plus a few frames, about 613 seconds or 10 min 13 s.
    // Only the start of the text is compared, which leaves the seconds free.
    EXPECT_EQ(rows["TimePlayed"].get<std::string>().rfind("10 min ", 0), 0u) << rows;
    EXPECT_EQ(rows["FloorsOpened"], "1");
    EXPECT_EQ(rows["Prestiges"], "0");
    EXPECT_EQ(rows["AdsWatched"], "0");
    const Json& chart = stats["statsWindow"]["chart"];
    EXPECT_EQ(chart["points"], 2);
    EXPECT_FALSE(chart["empty"]);
    EXPECT_EQ(chart["from"], "5 min ago");
    EXPECT_EQ(chart["to"], "now");
    ASSERT_GE(chart["ticks"].size(), 2u);
    EXPECT_EQ(stats["stats"]["incomeSamples"].size(), 2u);

    const Json& abbreviated = printed.states[1];
    const Json& scientific = printed.states[2];
    EXPECT_TRUE(abbreviated["statsWindow"].is_null()) << "closed by Escape";
    EXPECT_EQ(abbreviated["windows"], Json::array({"MainWindow", "TopDataWindow", "SettingWindow"}));
    EXPECT_EQ(abbreviated["notation"], "abbreviated");
    EXPECT_EQ(scientific["notation"], "scientific");
    // The amount itself must not move between the two states, so the exponent's "e" that appears
    // in the cash text can come only from the notation.
    EXPECT_EQ(scientific["gold"], abbreviated["gold"]);
    EXPECT_EQ(abbreviated["hud"]["cash"].get<std::string>().find('e'), std::string::npos);
    EXPECT_NE(scientific["hud"]["cash"].get<std::string>().find('e'), std::string::npos)
        << "the currency bar is rewritten at once: " << scientific["hud"];

    // key s, the room's cost, the notation tap, its new name, the cost again, the export tap, the result.
    ASSERT_GE(printed.lines.size(), 7u);
    // Counted from the end because the opening's commands print lines as well. State output is
    // held apart by Parse and takes no place here.
    const std::vector<std::string> tail(printed.lines.end() - 7, printed.lines.end());
    EXPECT_EQ(tail[0], "refused: the key does nothing now") << "S opens nothing over another window";
    EXPECT_EQ(tail[1].find('e'), std::string::npos) << tail[1];
    EXPECT_EQ(tail[3], "Scientific");
    EXPECT_NE(tail[4].find('e'), std::string::npos) << "the next room's cost is rewritten too: " << tail[4];
    // Made absolute because the message is compared with the full path. No clock option is passed,
    // so the date in the name rests on the run's default starting time.
    const fs::path file = fs::absolute(dir / "exports" / "pawtel-save-2026-01-01.json");
    EXPECT_EQ(tail[6], "Saved to " + file.string());
    std::ifstream written(file);
    ASSERT_TRUE(written.good()) << file;
    EXPECT_GT(Json::parse(written)["entries"].size(), 10u);
    // Reached only when no ASSERT has failed, since those return early; after such a failure the
    // directory stays for inspection.
    fs::remove_all(dir);
}

TEST(StatsWindowScript, AFailedExportShowsWhyAndTheHudButtonOpensTheStatistics) {
    const fs::path dir = testing::FreshDirectory("stats-export-fails");
    // The directory must exist before the blocking file is written. Otherwise the stream would
    // fail silently, and the export would find nothing in its way.
    fs::create_directories(dir);
    // A file where the folder of exports belongs: nothing can be written under it.
    std::ofstream(dir / "exports") << "in the way";
    const testing::GameRun run = testing::RunHeadless(
        "--data-dir " + dir.string(),
        SettingsScript(std::string("tap ") + SETTINGS + "Export/btnExport\nframes 2\ntext " + SETTINGS +
                       "txtResult\ntap " + SETTINGS +
                       "btnClose\nframes 20\n"
                       "tap MainWindow/Root/btnStats\nframes 20\nstate\n"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Printed printed = Parse(run.out);
    ASSERT_EQ(printed.states.size(), 1u) << run.out;
    EXPECT_EQ(printed.states[0]["windows"], Json::array({"MainWindow", "TopDataWindow", "StatsWindow"}));
    ASSERT_GE(printed.lines.size(), 3u);
    // After the result text only the taps on the close and statistics buttons print a line, so the
    // text is third from the end.
    const std::string shown = printed.lines[printed.lines.size() - 3];
    // The cause follows the translated lead-in once, without the log's own lead-in.
    EXPECT_EQ(shown.rfind("Not exported: ", 0), 0u) << shown;
    EXPECT_EQ(shown.find("not exported", 1), std::string::npos) << shown;
    // The blocking file must keep its bytes: a failed export may neither replace it nor write into
    // it.
    EXPECT_EQ(testing::ReadBytes(dir / "exports"), "in the way");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pawtel
