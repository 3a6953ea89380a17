/*
 * Plays scripts in a headless game process and checks what it prints. Every run gets a data
 * directory from FreshDirectory, must exit with 0, and has its output split by Lines, so an answer
 * is recognised by its position alone. A command that prints, added to or taken from a script,
 * therefore shifts the expectations after it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.hpp"

namespace pawtel {
namespace {

using testing::FreshDirectory;
using testing::RunHeadless;

// Blank lines in the middle are kept, while a final newline adds no empty entry: "0\nok\n" gives
// two lines.
std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(UiScript, TheCurrencyBarShowsTheWalletAndTheWindowsFollowTheGameState) {
    // Thirteen commands give eleven lines, since frames and wait print nothing.
    const auto run = RunHeadless("--data-dir " + FreshDirectory("ui-script"),
                                 "frames 1\nstate\nwait 1\nstate\n"
                                 "text TopDataWindow/Root/up/BG/Coin/Text\n"
                                 "cheat gold 2500\n"
                                 "text TopDataWindow/Root/up/BG/Coin/Text\n"
                                 "cheat diamond 7\n"
                                 "text TopDataWindow/Root/up/BG/Diamond/Text\n"
                                 "tap MainWindow/Root/FlyReward/Button\n"
                                 "tap TopDataWindow/Root/up/BG\n"
                                 "text TopDataWindow/Root/up/BG/Coin/BtnAdd\n"
                                 "tap TopDataWindow/Root/nothing\n");
    // The script's last four commands are refused, yet the run must still succeed: a refusal is an
    // answer, not a failure.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    // Has to stop the test on a mismatch, because the indexing and begin() + 2 below need at least
    // two lines.
    ASSERT_EQ(lines.size(), 11u) << run.out;
    EXPECT_EQ(nlohmann::json::parse(lines[0])["windows"], nlohmann::json::array({"LoadingWindow"}));
    EXPECT_EQ(nlohmann::json::parse(lines[1])["windows"],
              nlohmann::json::array({"MainWindow", "TopDataWindow"}));
    // The two state lines are JSON and were compared above; what remains is plain text, compared
    // in script order.
    const std::vector<std::string> rest(lines.begin() + 2, lines.end());
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "0",
                        "ok",
                        "2.5K",
                        "ok",
                        "7",
                        "refused: MainWindow/Root/FlyReward/Button is not active",
                        "refused: TopDataWindow/Root/up/BG is not a button",
                        "refused: TopDataWindow/Root/up/BG/Coin/BtnAdd has no text",
                        "refused: no such object TopDataWindow/Root/nothing",
                    }));
}

// Headless without views nobody looks at the interface, so the running coin total is not kept up
// to date; reading a control then is refused rather than answered with an old value.
TEST(UiScript, ReadingTheInterfaceIsRefusedWhenNothingShowsIt) {
    const std::string script =
        "wait 2\ntext MainWindow/Root/Bottom/btnCollect/txtGold\nimage MainWindow/Root/Bottom/btnCollect\n";
    const std::string refusal = "refused: the interface is not kept up to date with --views off";
    for (const char* views : {"on", "off"}) {
        const auto run = RunHeadless(
            std::string("--views ") + views + " --data-dir " + FreshDirectory("ui-views"), script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        for (const std::string& line : lines) {
            // Compares two truths: with views off both lines must be the refusal, with views on
            // neither may be, whatever else they say.
            EXPECT_EQ(line == refusal, std::string(views) == "off") << views << ": " << line;
        }
    }
}

}  // namespace
}  // namespace pawtel
