#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot/balance_report.hpp"
#include "bot/balance_report_chart.hpp"
#include "bot/pacing_measures.hpp"
#include "progression/spin_mgr.hpp"
#include "support/file_bytes.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

int RunBot(const fs::path& data, const fs::path& report, const std::string& hours,
           const std::string& views = "off", const std::string& style = "greedy") {
    const std::string command = std::string(PAWTEL_BINARY) + " --headless --bot " + style + " --hours " +
                                hours + " --seed 3 --views " + views + " --data-dir " + data.string() +
                                " --report " + report.string() + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

// The game time of a milestone in report.md, or "" when it is not listed.
std::string MilestoneTime(const std::string& report, const std::string& milestone) {
    for (const std::string& line : Lines(report)) {
        const size_t at = line.find("| " + milestone + " |");
        if (at != std::string::npos && at > 2) {
            return line.substr(2, at - 3);
        }
    }
    return "";
}

TEST(GreedyBot, PlaysAnHourWritesItsReportAndContinuesTheSave) {
    const fs::path root = testing::FreshDirectory("bot-hour");
    ASSERT_EQ(RunBot(root / "data", root / "first", "1"), 0);

    const std::string report = ReadBytes(root / "first" / "report.md");
    const std::string floor2 = MilestoneTime(report, "floor 2 opens");
    ASSERT_FALSE(floor2.empty()) << report;
    EXPECT_LT(floor2, "0:03:00") << "the second floor opens within the first minutes";
    EXPECT_FALSE(MilestoneTime(report, "hotel 1 complete").empty());
    EXPECT_NE(report.find("## Advertisements watched"), std::string::npos);

    const std::vector<std::string> rows = Lines(ReadBytes(root / "first" / "timeline.csv"));
    ASSERT_EQ(rows.size(), 62u) << "a header and one row per minute, 0 to 60";
    EXPECT_EQ(rows.front(), "time,cash,diamonds,income,boost,world,factory,floors_open,away");
    EXPECT_EQ(rows.back().substr(0, 5), "3600,");

    const std::string svg = ReadBytes(root / "first" / "income.svg");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("hotel 1 complete"), std::string::npos);

    // A second run on the same save starts where the first stopped.
    ASSERT_EQ(RunBot(root / "data", root / "second", "0.5"), 0);
    const std::string again = ReadBytes(root / "second" / "report.md");
    EXPECT_EQ(MilestoneTime(again, "floor 2 opens"), "before the run");
    EXPECT_EQ(MilestoneTime(again, "hotel 1 complete"), "before the run");
}

// The number in the "| ACTION | N |" row of report.md's actions, 0 when the action is not listed.
int ActionCount(const std::string& report, const std::string& action) {
    for (const std::string& line : Lines(report)) {
        if (line.starts_with("| " + action + " | ")) {
            return std::stoi(line.substr(action.size() + 5));
        }
    }
    return 0;
}

// Each play style plays its own way: the casual player is away all but five minutes of three
// hours, the one who watches no advertisement asks for none (and so never prestiges), and the
// active one collects every ten seconds.
TEST(PlayStyles, EachKindOfPlayerPlaysItsOwnWay) {
    const fs::path root = testing::FreshDirectory("bot-styles");
    ASSERT_EQ(RunBot(root / "casual", root / "rcasual", "3.1", "off", "casual"), 0);
    const std::vector<std::string> rows = Lines(ReadBytes(root / "rcasual" / "timeline.csv"));
    int playing = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        playing += rows[i].ends_with(",0") ? 1 : 0;
    }
    EXPECT_LE(playing, 2 * 6) << "two sittings of five minutes (and their first minute rows)";
    const std::string floor2 = MilestoneTime(ReadBytes(root / "rcasual" / "report.md"), "floor 2 opens");
    ASSERT_FALSE(floor2.empty());
    EXPECT_LT(floor2, "0:05:00") << "the first sitting opens the second floor";

    ASSERT_EQ(RunBot(root / "noads", root / "rnoads", "0.5", "off", "noads"), 0);
    const std::string noAds = ReadBytes(root / "rnoads" / "report.md");
    for (const char* action : {"spin", "finish", "prestige"}) {
        EXPECT_EQ(ActionCount(noAds, action), 0) << action;
    }
    EXPECT_EQ(noAds.find("| spin wheel |"), std::string::npos) << noAds;

    ASSERT_EQ(RunBot(root / "active", root / "ractive", "0.1", "off", "active"), 0);
    EXPECT_GE(ActionCount(ReadBytes(root / "ractive" / "report.md"), "collect"), 30);
}

TEST(GreedyBot, SameSeedSameGame) {
    const fs::path root = testing::FreshDirectory("bot-twice");
    // A quarter hour opens several floors with dogs on screen; longer only adds Debug minutes.
    ASSERT_EQ(RunBot(root / "a", root / "ra", "0.25"), 0);
    ASSERT_EQ(RunBot(root / "b", root / "rb", "0.25"), 0);
    EXPECT_EQ(ReadBytes(root / "ra" / "timeline.csv"), ReadBytes(root / "rb" / "timeline.csv"));
    EXPECT_EQ(ReadBytes(root / "ra" / "report.md"), ReadBytes(root / "rb" / "report.md"));
}

TEST(GreedyBot, HotelsOnShowPlayTheSameGame) {
    const fs::path root = testing::FreshDirectory("bot-views");
    // The first spin of the wheel comes before minute 1 and the first floors open with their
    // falling props: a draw the hotels take from the game's stream would show by minute 2.
    ASSERT_EQ(RunBot(root / "on", root / "ron", "0.034", "on"), 0);
    ASSERT_EQ(RunBot(root / "off", root / "roff", "0.034", "off"), 0);
    EXPECT_EQ(ReadBytes(root / "ron" / "timeline.csv"), ReadBytes(root / "roff" / "timeline.csv"));
    EXPECT_EQ(ReadBytes(root / "ron" / "report.md"), ReadBytes(root / "roff" / "report.md"));
}

TEST(GreedyBot, RefusesToRunWithoutAReportFolder) {
    const std::string command = std::string(PAWTEL_BINARY) +
                                " --headless --bot greedy --hours 1 --data-dir " +
                                testing::FreshDirectory("bot-no-report") + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

// Seconds of an h:mm:ss milestone time.
double Seconds(const std::string& clock) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    return std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) == 3
               ? hours * 3600.0 + minutes * 60.0 + seconds
               : -1.0;
}

// The same decisions carried out by taps and drags on the hotels and windows on show reach the
// first floors when the model-level commands do, give or take the time the windows and the view
// take to move and the wheel's turn, which keeps its window open as it would for a person. Floor 2
// can open within seconds, when the first wheel pays its price, so the floors after it are compared.
TEST(GreedyBot, ThroughTheScreenOpensTheFirstFloorsAsThroughTheModels) {
    const fs::path root = testing::FreshDirectory("bot-screen");
    const std::string hours = "0.15";
    ASSERT_EQ(RunBot(root / "models", root / "rmodels", hours + " --through models"), 0);
    ASSERT_EQ(RunBot(root / "screen", root / "rscreen", hours + " --through screen", "on"), 0);
    const std::string models = ReadBytes(root / "rmodels" / "report.md");
    const std::string screen = ReadBytes(root / "rscreen" / "report.md");
    EXPECT_NE(screen.find("through the screen"), std::string::npos) << screen;
    for (const std::string milestone : {"floor 3 opens", "floor 4 opens", "floor 5 opens"}) {
        const double onModels = Seconds(MilestoneTime(models, milestone));
        const double onScreen = Seconds(MilestoneTime(screen, milestone));
        ASSERT_GT(onModels, 0.0) << milestone << "\n" << models;
        ASSERT_GT(onScreen, 0.0) << milestone << "\n" << screen;
        EXPECT_NEAR(onScreen, onModels, onModels * 0.1 + static_cast<double>(SpinMgr::SPIN_TIME)) << milestone;
    }
    EXPECT_NE(screen.find("| upgrade |"), std::string::npos) << "rooms are levelled in their windows";
}

// The number in the "| NAME | N |" row of one section ("## Offers taken") of report.md, 0 when
// the row is not there.
int SectionCount(const std::string& report, const std::string& section, const std::string& name) {
    bool inSection = false;
    for (const std::string& line : Lines(report)) {
        if (line.starts_with("## ")) {
            inSection = line == "## " + section;
        } else if (inSection && line.starts_with("| " + name + " | ")) {
            return std::stoi(line.substr(name.size() + 5));
        }
    }
    return 0;
}

// On screen the free spin is taken by the wheel's own button: the active player spins as soon as
// the wheel stops, three advertisements' spins fill the hour's cap within a minute, and then the
// free spin is the one left. The first hotel's top floor, whose unlock panel rides above the view
// once the hotel is tall, is dragged into view and opened.
TEST(PlayStyles, ThroughTheScreenTheActivePlayerTakesTheFreeSpinAndOpensTheTopFloor) {
    const fs::path root = testing::FreshDirectory("bot-screen-free");
    // Hotel 1's top floor comes within the first hour.
    ASSERT_EQ(RunBot(root / "data", root / "report", "1.2 --through screen", "on", "active"), 0);
    const std::string report = ReadBytes(root / "report" / "report.md");
    EXPECT_EQ(SectionCount(report, "Offers taken", "free spin"), 1) << report;
    EXPECT_EQ(SectionCount(report, "Advertisements watched", "free spin"), 0) << "the free spin needs none";
    EXPECT_FALSE(MilestoneTime(report, "floor 10 opens").empty()) << report;
}

// Every offer the active player takes is counted, and each one paid by an advertisement (the
// prestige's included) is counted once among the advertisements too.
TEST(PlayStyles, TheActivePlayerTakesEveryKindOfOfferAndCountsEachAdvertisement) {
    const fs::path root = testing::FreshDirectory("bot-offers");
    ASSERT_EQ(RunBot(root / "data", root / "report", "2", "off", "active"), 0);
    const std::string report = ReadBytes(root / "report" / "report.md");
    struct Case {
        std::string offer;
        bool byAdvertisement;
    };
    const std::vector<Case> cases{{"free spin", false},
                                  {"spin wheel", true},
                                  {"gift", true},
                                  {"prestige", true},
                                  {"finishing a countdown", true},
                                  {"offline bonus x2", true},
                                  {"free research level", true}};
    for (const Case& c : cases) {
        const int taken = SectionCount(report, "Offers taken", c.offer);
        EXPECT_GE(taken, 1) << c.offer << "\n" << report;
        EXPECT_EQ(SectionCount(report, "Advertisements watched", c.offer), c.byAdvertisement ? taken : 0)
            << c.offer;
    }
}

// Diamonds left once every CEO is hired go to permanent research first, then to whichever shop
// offer gives the most income for a diamond, each bought in its own window on screen: the
// research window's epic tab and the shop's rows.
TEST(PlayStyles, ThroughTheScreenSpareDiamondsBuyEpicResearchThenShopBoostsAndTimeWarps) {
    const fs::path root = testing::FreshDirectory("bot-diamonds");
    const std::string data = (root / "data").string();
    ASSERT_EQ(testing::RunHeadless("--data-dir " + data, "wait 2\ncheat diamond 5000\nwait 1\n").exitCode, 0);
    ASSERT_EQ(RunBot(root / "data", root / "report", "0.05 --through screen", "on", "active"), 0);
    const std::string report = ReadBytes(root / "report" / "report.md");
    EXPECT_GE(SectionCount(report, "Offers taken", "epic research"), 1) << report;
    EXPECT_GT(SectionCount(report, "Diamonds", "epic research"), 0) << "paid in diamonds";
    EXPECT_GE(SectionCount(report, "Offers taken", "shop boosts"), 1) << report;
    EXPECT_GE(SectionCount(report, "Offers taken", "time warps"), 1) << report;
    EXPECT_GT(SectionCount(report, "Diamonds", "shop boosts"), 0) << "paid in diamonds";
}

TEST(GreedyBot, RefusesAWayOfPlayingItDoesNotKnowAndTheScreenWithoutHotels) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    const std::vector<Case> cases{
        {"--through screens", "--through: screens not in {models,screen}"},
        {"--through screen --views off", "--through screen taps the hotels on show: it needs --views on"},
    };
    const std::string report = testing::FreshDirectory("bot-refused");
    for (const Case& c : cases) {
        const testing::GameRun run =
            testing::RunScript("--headless --bot greedy --hours 0.01 --report " + report + " --data-dir " +
                                   report + " " + c.arguments,
                               "");
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST(BalanceReport, ClockTextAndTheLongestStretchLeaveTimeAwayOut) {
    const std::vector<std::pair<double, std::string>> clocks{
        {0.0, "0:00:00"}, {59.9, "0:00:59"}, {3661.0, "1:01:01"}, {90000.0, "25:00:00"}, {-5.0, "0:00:00"}};
    for (const auto& [seconds, text] : clocks) {
        EXPECT_EQ(BalanceReport::Clock(seconds), text) << seconds;
    }

    BalanceReport report;
    for (int minute = 0; minute <= 120; ++minute) {
        BalanceSample sample;
        sample.seconds = minute * 60.0;
        sample.away = minute > 40 && minute <= 80;
        report.AddSample(sample);
    }
    report.MarkNews(600.0);
    report.MarkNews(6000.0);
    // 600 s to 6000 s holds 40 minutes away: 5400 - 2400 = 3000 s of play without news.
    const QuietStretch whole = report.LongestStretchWithoutNews(7200.0);
    EXPECT_DOUBLE_EQ(whole.seconds, 3000.0);
    EXPECT_DOUBLE_EQ(whole.from, 600.0);
    const QuietStretch early = report.LongestStretchWithoutNews(3000.0);
    EXPECT_DOUBLE_EQ(early.seconds, 2400.0 - 600.0);
    EXPECT_DOUBLE_EQ(early.from, 600.0);
}

// A minute-by-minute timeline of `minutes`; `away` minutes (1-based, as the bot samples the minute
// just ended) and the world of each minute as given, income as given or 1.
struct Minute {
    double income = 1.0;
    bool away = false;
    int world = 100;
};

BalanceReport Timeline(const std::vector<Minute>& minutes) {
    BalanceReport report;
    for (size_t minute = 0; minute < minutes.size(); ++minute) {
        BalanceSample sample;
        sample.seconds = static_cast<double>(minute) * 60.0;
        sample.income = minutes[minute].income;
        sample.away = minutes[minute].away;
        sample.world = minutes[minute].world;
        report.AddSample(sample);
    }
    return report;
}

std::vector<Minute> Minutes(int count, double income = 1.0, bool away = false, int world = 100) {
    return std::vector<Minute>(static_cast<size_t>(count), Minute{income, away, world});
}

std::vector<Minute> Joined(std::vector<std::vector<Minute>> parts) {
    std::vector<Minute> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Floors opening at these game times: a gap is flagged when it is more than three times the one
// before it (a burst within a minute counts as a minute) or longer than six hours of play.
TEST(PacingMeasures, FloorGapsGrowingTooFastOrTooLongAreFlagged) {
    struct Case {
        std::string name;
        std::vector<double> openings;
        std::vector<int> flagged;
    };
    const std::vector<Case> cases{
        {"smooth doubling", {0, 100, 300, 700, 1500}, {}},
        {"a jump to four times", {0, 100, 200, 600}, {4}},
        {"exactly three times is fine", {0, 100, 200, 500}, {}},
        {"a burst counts as a minute", {0, 10, 20, 200}, {}},
        {"after a burst, more than three minutes", {0, 10, 20, 220}, {4}},
        {"longer than six hours although growing slowly", {0, 10000, 30000, 52000}, {4}},
    };
    for (const Case& c : cases) {
        BalanceReport report = Timeline(Minutes(1000));
        for (size_t i = 0; i < c.openings.size(); ++i) {
            report.AddMilestone(c.openings[i], "floor", MilestoneRank::Floor, static_cast<int>(i + 1));
        }
        std::vector<int> flagged;
        for (const FloorGap& gap : PacingMeasures(report).FlaggedGaps()) {
            flagged.push_back(gap.floor);
        }
        EXPECT_EQ(flagged, c.flagged) << c.name;
    }
}

// The longest plateau: play within one world over which income rose by less than a quarter; time
// away is left out, and entering another world ends a plateau.
TEST(PacingMeasures, ThePlateauOfTheLogOfIncomeLeavesTimeAwayOutAndEndsWithTheWorld) {
    struct Case {
        std::string name;
        std::vector<Minute> minutes;
        double plateau;
    };
    const std::vector<Case> cases{
        {"income doubling each minute", {{1}, {2}, {4}, {8}, {16}}, 60.0},
        {"flat for 90 minutes, then up", Joined({Minutes(1, 1), Minutes(90, 1.2), Minutes(10, 100)}),
         91 * 60.0},
        {"the flat stretch holds 30 minutes away",
         Joined({Minutes(30, 1), Minutes(30, 1, true), Minutes(30, 1), Minutes(1, 100)}), 60 * 60.0},
        {"a new world with less income ends it",
         Joined({Minutes(20, 1000), Minutes(20, 1, false, 101), Minutes(1, 100, false, 101)}), 20 * 60.0},
        {"no income yet is no plateau", Joined({Minutes(50, 0), Minutes(2, 1), Minutes(1, 10)}), 120.0},
    };
    for (const Case& c : cases) {
        const BalanceReport report = Timeline(c.minutes);
        EXPECT_DOUBLE_EQ(PacingMeasures(report).LongestIncomePlateau().seconds, c.plateau) << c.name;
    }
}

// Sittings are the stretches between minutes away; a sitting with no purchase and no milestone is
// idle, and the most idle sittings in a row are counted.
TEST(PacingMeasures, IdleCheckInsInARowMilestonesAndIncomeAtAGivenTime) {
    // Four sittings of five minutes, each followed by an hour away.
    std::vector<Minute> minutes;
    for (int sitting = 0; sitting < 4; ++sitting) {
        const std::vector<Minute> played = Minutes(5, 10.0 * (sitting + 1));
        const std::vector<Minute> away = Minutes(60, 1, true);
        minutes.insert(minutes.end(), played.begin(), played.end());
        minutes.insert(minutes.end(), away.begin(), away.end());
    }
    struct Case {
        std::string name;
        std::vector<double> news;
        int idleInARow;
    };
    const std::vector<Case> cases{
        {"something bought every sitting", {60, 65 * 60 + 30, 130 * 60, 195 * 60 + 240}, 0},
        {"the second and third sittings idle", {60, 195 * 60}, 2},
        {"news while away belongs to no sitting", {60, 30 * 60, 195 * 60}, 2},
        {"nothing at all", {}, 4},
    };
    for (const Case& c : cases) {
        BalanceReport report = Timeline(minutes);
        for (const double at : c.news) {
            report.MarkNews(at);
        }
        EXPECT_EQ(PacingMeasures(report).MostIdleSittingsInARow(), c.idleInARow) << c.name;
    }

    BalanceReport report = Timeline(minutes);
    report.AddMilestone(-1.0, "floor 2 opens", MilestoneRank::Floor, 2);
    report.AddMilestone(90.0, "hotel 2 opens", MilestoneRank::Hotel);
    report.AddMilestone(120.0, "floor 10 opens", MilestoneRank::Floor, 10);
    const PacingMeasures measures(report);
    EXPECT_EQ(measures.FloorOpened(2), std::nullopt) << "opened before the run";
    EXPECT_EQ(measures.FloorOpened(10), 120.0);
    EXPECT_EQ(measures.FirstMilestone("hotel 2 opens"), 90.0);
    EXPECT_EQ(measures.FirstMilestone("world 2 "), std::nullopt);
    EXPECT_EQ(measures.IncomeAt(65 * 60.0), 20.0);
    EXPECT_EQ(measures.IncomeAt(86400.0), std::nullopt) << "the run never got there";
}

TEST(BalanceReportChart, TimeTicksOfOneAxisReadInOneUnit) {
    struct Case {
        double hours;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases{
        {168.0, {">0h<", ">12h<", ">1d<", ">1d 12h<", ">7d<"}, {">24h<", ">36h<", ">2d 0h<"}},
        {24.0, {">0h<", ">2h<", ">24h<"}, {">1d<"}},
        {1.0, {">0:10<", ">1h<"}, {">60h<"}},
    };
    for (const Case& c : cases) {
        BalanceReport report;
        for (int minute = 0; minute <= static_cast<int>(c.hours * 60.0); ++minute) {
            BalanceSample sample;
            sample.seconds = minute * 60.0;
            sample.cash = 1.0 + minute;
            sample.income = 1.0 + minute;
            report.AddSample(sample);
        }
        const std::string svg = BalanceReportChart::Svg(report);
        for (const std::string& label : c.shown) {
            EXPECT_NE(svg.find(label), std::string::npos) << c.hours << " h: " << label;
        }
        for (const std::string& label : c.absent) {
            EXPECT_EQ(svg.find(label), std::string::npos) << c.hours << " h: " << label;
        }
    }
}

// The income polyline's points, as "x,y" texts.
std::vector<std::string> IncomePoints(const std::string& svg) {
    const size_t line = svg.find("stroke-width=\"2.6\"");
    const size_t from = svg.find("points=\"", line) + 8;
    std::istringstream points(svg.substr(from, svg.find('"', from) - from));
    std::vector<std::string> found;
    for (std::string point; points >> point;) {
        found.push_back(point);
    }
    return found;
}

TEST(BalanceReportChart, AMinuteWithoutIncomeAfterTheStartIsLeftOutOfTheIncomeLine) {
    BalanceReport report;
    for (const double income : {0.0, 1e6, 1e8, 0.0, 1e9}) {
        BalanceSample sample;
        sample.seconds = 60.0 * static_cast<double>(report.Samples().size());
        sample.income = income;
        sample.cash = 1e9;
        report.AddSample(sample);
    }
    // The zero before the game earns is drawn; the one between two worlds is not.
    EXPECT_EQ(IncomePoints(BalanceReportChart::Svg(report)).size(), 4u);
}

}  // namespace
}  // namespace pawtel
