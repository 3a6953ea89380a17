#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

constexpr const char* SETTINGS = "SettingWindow/Root/BG/";

struct Switch {
    const char* row;    // the settings row
    const char* field;  // its value in the state's settings
    const char* heard;  // what the audio obeys it as, or nullptr
    bool startsOn;
};

constexpr std::array<Switch, 5> SWITCHES{{
    {"Music", "music", "music", true},
    {"Sound", "sound", "sound", true},
    {"Vibrate", "vibration", nullptr, true},
    {"Motion", "reducedMotion", nullptr, false},
    {"FullScreen", "fullScreen", nullptr, false},
}};

struct NotationStep {
    const char* name;    // the state's notation
    const char* label;   // what the notation switch says
    const char* amount;  // 12,345,678 in that notation, as the row's sample and the cash bar show it
};

// The notation switch goes round all four forms, from the default short one.
constexpr std::array<NotationStep, 4> NOTATIONS{{
    {"scientific", "Scientific", "1.23e7"},
    {"engineering", "Engineering", "12.3e6"},
    {"long", "Long names", "12.35 million"},
    {"abbreviated", "Short", "12.35M"},
}};

std::string TapSwitch(const std::string& row) {
    return "tap " + std::string(SETTINGS) + row + "/btnToggle\nwait 0.5\ntext " + SETTINGS + row +
           "/btnToggle/Text\n";
}

class SettingsAndStatistics : public testing::PlayerFixture {};

// Every switch of the settings turns its setting off and on again by a tap, saying so on its
// button; the notation switch goes round its four forms and the cash bar follows; the language
// switch turns the whole interface to Chinese and back; the export button saves and says where.
TEST_P(SettingsAndStatistics, EverySettingsSwitchTurnsItsSettingAndSaysSo) {
    std::string script = testing::OPEN_FIRST_ROOM +
                         "cheat gold 12345678\n"
                         "tap MainWindow/Root/btnSetting\nwait 0.5\nstate\n";
    for (const Switch& toggle : SWITCHES) {
        script += TapSwitch(toggle.row);
    }
    script += "state\n";
    for (const Switch& toggle : SWITCHES) {
        script += TapSwitch(toggle.row);
    }
    script += "state\n";
    for (size_t i = 0; i < NOTATIONS.size(); ++i) {
        script += TapSwitch("Notation") + "text " + SETTINGS +
                  "Notation/Sample\ntext TopDataWindow/Root/up/BG/Coin/Text\nstate\n";
    }
    script += TapSwitch("Language") + "text " + SETTINGS + "txtTitle\ntext " + SETTINGS +
              "Music/btnToggle/Text\ntext MainWindow/Root/Bottom/btnShop/Label\nstate\n" +
              TapSwitch("Language") + "text " + SETTINGS +
              "txtTitle\ntext MainWindow/Root/Bottom/btnShop/Label\nstate\n"
              "tap " +
              SETTINGS + "Export/btnExport\nframes 2\ntext " + SETTINGS + "txtResult\n";
    const testing::ScriptOutput printed = Play("player-settings", script);
    ASSERT_EQ(printed.states.size(), 3 + NOTATIONS.size() + 2);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 2 * SWITCHES.size() + 3 * NOTATIONS.size() + 4 + 3 + 1)
        << ::testing::PrintToString(readings);

    for (size_t i = 0; i < SWITCHES.size(); ++i) {
        SCOPED_TRACE(SWITCHES[i].row);
        const bool on = SWITCHES[i].startsOn;
        EXPECT_EQ(printed.states[0]["settings"][SWITCHES[i].field], on);
        EXPECT_EQ(printed.states[1]["settings"][SWITCHES[i].field], !on) << "one tap turns it";
        EXPECT_EQ(printed.states[2]["settings"][SWITCHES[i].field], on) << "a second turns it back";
        if (SWITCHES[i].heard != nullptr) {
            EXPECT_EQ(printed.states[1]["audio"][SWITCHES[i].heard], false) << "the game goes quiet";
            EXPECT_EQ(printed.states[2]["audio"][SWITCHES[i].heard], true) << "and is heard again";
        }
        EXPECT_EQ(readings[i], on ? "Off" : "On");
        EXPECT_EQ(readings[SWITCHES.size() + i], on ? "On" : "Off");
    }
    size_t next = 2 * SWITCHES.size();
    for (size_t i = 0; i < NOTATIONS.size(); ++i, next += 3) {
        SCOPED_TRACE(NOTATIONS[i].name);
        EXPECT_EQ(printed.states[3 + i]["notation"], NOTATIONS[i].name);
        EXPECT_EQ(readings[next], NOTATIONS[i].label);
        EXPECT_EQ(readings[next + 1], NOTATIONS[i].amount) << "the row's sample";
        EXPECT_EQ(readings[next + 2], NOTATIONS[i].amount) << "the cash bar";
    }
    const Json& chinese = printed.states[3 + NOTATIONS.size()];
    EXPECT_EQ(chinese["hud"]["language"], "zh");
    EXPECT_EQ(readings[next], "中文");
    EXPECT_EQ(readings[next + 1], "设置");
    EXPECT_EQ(readings[next + 2], "开") << "the switches speak Chinese";
    EXPECT_EQ(readings[next + 3], "商店") << "and so does the HUD";
    EXPECT_EQ(printed.states.back()["hud"]["language"], "en");
    EXPECT_EQ(readings[next + 4], "English");
    EXPECT_EQ(readings[next + 5], "SETTINGS");
    EXPECT_EQ(readings[next + 6], "Shop");
    EXPECT_TRUE(readings[next + 7].starts_with("Saved to ")) << readings[next + 7];
    EXPECT_NE(readings[next + 7].find("/exports/pawtel-save-"), std::string::npos);
}

// The small-text switch draws the secondary lines larger and is there again after a restart.
TEST_P(SettingsAndStatistics, TheSmallTextSwitchEnlargesSecondaryLinesAndIsKept) {
    const std::string dir = testing::FreshDirectory("player-text-size");
    const testing::GameRun chosen = testing::RunAsPlayer(
        GetParam(), dir,
        "wait 2\ntap MainWindow/Root/btnSetting\nwait 0.5\nstate\n" + TapSwitch("TextSize") + "state\n");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    const testing::ScriptOutput printed = testing::ParseScriptOutput(chosen.out);
    ASSERT_EQ(printed.states.size(), 2u);
    EXPECT_EQ(printed.states[0]["settings"]["textSize"], "normal");
    EXPECT_EQ(printed.states[0]["settings"]["secondaryTextScale"], 1.0);
    EXPECT_EQ(testing::Readings(printed), std::vector<std::string>{"Large"});
    EXPECT_EQ(printed.states[1]["settings"]["textSize"], "large");
    EXPECT_GT(printed.states[1]["settings"]["secondaryTextScale"].get<double>(), 1.0);

    const testing::GameRun again = testing::RunAsPlayer(GetParam(), dir, "wait 2\nstate\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const testing::ScriptOutput restarted = testing::ParseScriptOutput(again.out);
    ASSERT_EQ(restarted.states.size(), 1u);
    EXPECT_EQ(restarted.states[0]["settings"]["textSize"], "large");
    EXPECT_EQ(restarted.states[0]["settings"]["secondaryTextScale"],
              printed.states[1]["settings"]["secondaryTextScale"]);
}

// Rows built in one language are written again in the other: the research and achievement rows,
// made while English was chosen and closed since, read in Chinese after the switch and in English
// again after the switch back.
TEST_P(SettingsAndStatistics, TheLanguageSwitchRewritesTheRowsOfClosedWindows) {
    const std::string achievement = "AchievementWindow/Root/BG/list/Content/AchievementItem_1/BG/";
    const std::string research = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/";
    const std::string readRows = "tap MainWindow/Root/Bottom/btnAchievement\nwait 0.5\ntext " + achievement +
                                 "txtDesc\ntext " + achievement +
                                 "txtReward\ntap AchievementWindow/Root/BG/btnClose\nwait 0.5\n"
                                 "tap MainWindow/Root/Bottom/btnUpgrade\nwait 0.5\ntext " +
                                 research + "txtName\ntext " + research +
                                 "txtDesc\ntap UpgradeWindow/Root/BG/btnClose\nwait 0.5\n";
    const std::string switchLanguage = "tap MainWindow/Root/btnSetting\nwait 0.5\n" + TapSwitch("Language") +
                                       "tap SettingWindow/Root/BG/btnClose\nwait 0.5\nstate\n";
    const testing::ScriptOutput printed =
        Play("player-language-rows",
             testing::OPEN_FIRST_ROOM + readRows + switchLanguage + readRows + switchLanguage + readRows);
    ASSERT_EQ(printed.states.size(), 2u);
    EXPECT_EQ(printed.states[0]["hud"]["language"], "zh");
    EXPECT_EQ(printed.states[1]["hud"]["language"], "en");
    const std::vector<std::string> english{"Add 10 new furnishings", "Reward: +25% profit in Puppy Park",
                                           "Comfy Beds", "All floors earn +10% more"};
    std::vector<std::string> expected = english;
    expected.push_back("中文");
    for (const char* chinese :
         {"新添 10 件家具", "奖励：小狗公园 利润 +25%", "舒适狗窝", "所有楼层收入多 +10%"}) {
        expected.push_back(chinese);
    }
    expected.push_back("English");
    expected.insert(expected.end(), english.begin(), english.end());
    EXPECT_EQ(testing::Readings(printed), expected);
}

// The statistics window, opened by its button, shows what the player did: the cash collected,
// the cash spent on a level, the room opened and the advertisement watched for a spin, as the
// game counted them.
TEST_P(SettingsAndStatistics, TheStatisticsShowWhatThePlayerCollectedSpentOpenedAndWatched) {
    const std::string rows = "StatsWindow/Root/BG/Rows/";
    const std::string script = testing::OPEN_FIRST_ROOM +
                               "wait 20\nkey space\nframes 2\ncheat gold 1000\n"
                               "tapfloor 1\nwait 0.5\ntap RoomUpgradeWindow/Root/bgfade/BG/btn/btnUpgrade\n"
                               "tap RoomUpgradeWindow/Root/bgfade/BG/Close\nwait 0.5\n"
                               "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n" +
                               testing::SPIN_ONCE +
                               "tap SpinWindow/Root/BG/btnClose\nwait 0.5\n"
                               "tap MainWindow/Root/btnStats\nwait 0.5\nstate\n"
                               "text " +
                               rows + "CashEarned/Value\ntext " + rows + "CashSpent/Value\ntext " + rows +
                               "FloorsOpened/Value\ntext " + rows + "Prestiges/Value\ntext " + rows +
                               "AdsWatched/Value\ntext " + rows + "TimePlayed/Value\n";
    const testing::ScriptOutput printed = Play("player-statistics", script);
    ASSERT_EQ(printed.states.size(), 1u);
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 6u) << ::testing::PrintToString(readings);
    const Json& state = printed.states[0];
    EXPECT_EQ(state["windows"].back(), "StatsWindow");
    const Json& stats = state["stats"];
    EXPECT_GT(stats["cashEarned"].get<double>(), 0.0) << "the collect counted";
    EXPECT_EQ(stats["cashSpent"], 120) << "the level bought";
    EXPECT_EQ(stats["floorsOpened"], 1);
    EXPECT_EQ(stats["adsWatched"], 1) << "the spin's advertisement";
    EXPECT_EQ(state["statsWindow"]["rows"]["CashEarned"], readings[0]);
    EXPECT_EQ(readings[1], "120");
    EXPECT_EQ(readings[2], "1");
    EXPECT_EQ(readings[3], "0");
    EXPECT_EQ(readings[4], "1");
    EXPECT_EQ(readings[5], state["statsWindow"]["rows"]["TimePlayed"]);
    EXPECT_NE(readings[5].find(" min "), std::string::npos) << readings[5];
}

// The chart's axis names the real time of its samples: ten minutes played give two samples; two
// hours later on the wall clock, the statistics button shows them as taken two hours ago, and
// five more minutes of play bring a sample taken now.
class StatisticsChart : public testing::PlayerFixture {};

TEST_P(StatisticsChart, TheAxisNamesTheWallClockSpanOfItsSamples) {
    const std::string chart = "StatsWindow/Root/BG/Chart/";
    const std::string labels = "text " + chart + "From\ntext " + chart + "To\n";
    const std::string script = testing::OPEN_FIRST_ROOM +
                               "wait 610\ntap MainWindow/Root/btnStats\nwait 0.5\n" + labels +
                               "key escape\nwait 0.5\nclock +7200\n"
                               "tap MainWindow/Root/btnStats\nwait 0.5\n" +
                               labels + "wait 300\n" + labels;
    const testing::ScriptOutput printed = Play("player-statistics-chart-span", script);
    EXPECT_EQ(testing::Readings(printed),
              (std::vector<std::string>{"5 min ago", "now", "2 h 05 min ago", "2 h 00 min ago",
                                        "2 h 10 min ago", "now"}));
}

INSTANTIATE_TEST_SUITE_P(Fronts, SettingsAndStatistics, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);
// Headless only: a quarter of an hour of play takes as long in the window.
INSTANTIATE_TEST_SUITE_P(Fronts, StatisticsChart, ::testing::Values(Front::Headless), testing::FrontTestName);

}  // namespace
}  // namespace pawtel
