#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

constexpr const char* BARE = nullptr;
// A reading that is the tip's reward as the window writes it (the rewards here are below 1,000).
constexpr const char* THE_REWARD = "=reward";
constexpr const char* TEN_REWARDS = "=10 rewards";

constexpr const char* SELL_CHEST =
    "tap GoldItemWindow/Root/btnOK\nwait 5.5\n"
    // The sale asks for the between-screens advertisement.
    "tap AdCardWindow/Root/card/btnClose";

// One tip as the player meets it: it comes onto the HUD's tip column while the player waits, its
// button opens its window, and the player reads the window and answers it.
struct TipVisit {
    double wait;         // seconds played since the last visit, by when the tip is on show
    int button;          // its place in the tip column
    const char* kind;    // the tip's kind (the news have none: "News")
    const char* window;  // the window its button opens
    const char* read;    // a text of that window
    const char* says;    // what it says
    const char* answer;  // the player's answer
    const char* leftOn;  // the window on top after the answer (a guide's goal), or BARE
    int rewards;         // how many times the tip's reward the answer pays in cash
};

// The first twelve minutes of a new hotel with the tips taken as they come (random source seeded
// 1): guides for rooms, research, awards, the wheel and missions; cash gifts and treasure chests
// from the gift timers; news when neither is on show. Each window is answered every way it offers.
constexpr std::array<TipVisit, 16> VISITS{{
    {116, 1, "Upgrade", "TipGuideWindow", "TipGuideWindow/Root/BG/txtDesc",
     "A floor can be upgraded. Tap it!", "tap TipGuideWindow/Root/BG/btnClose", BARE, 0},
    {10, 1, "Cash", "TipGiftWindow", "TipGiftWindow/Root/BG/txtCount", THE_REWARD,
     "wait 2\ntap TipGiftWindow/Root/BG/btnOK", BARE, 1},
    {47, 1, "GoldProduct", "GoldItemWindow", "GoldItemWindow/Root/txtCount", THE_REWARD, SELL_CHEST, BARE, 1},
    {0, 1, "News", "TipNewsWindow", "TipNewsWindow/Root/BG/txtTitle", "Tourism Boom",
     "tap TipNewsWindow/Root/BG/btnOK", BARE, 0},
    {61, 1, "Cash", "TipGiftWindow", "TipGiftWindow/Root/BG/btnAD/txtCount", TEN_REWARDS,
     "tap TipGiftWindow/Root/BG/btnAD\nwait 5.1\ntap AdCardWindow/Root/card/btnClose", BARE, 10},
    {105, 1, "GoldProduct", "GoldItemWindow", "GoldItemWindow/Root/title/txtTitle", "Treasure chest!",
     "tap GoldItemWindow/Root/BG/btnClose", BARE, 0},
    {0, 2, "Research", "TipGuideWindow", "TipGuideWindow/Root/BG/btnOK/Text", "GO",
     "tap TipGuideWindow/Root/BG/btnOK", "UpgradeWindow", 0},
    {15.5, 1, "News", "TipNewsWindow", "TipNewsWindow/Root/BG/txtDesc",
     "Cinema sells out for 'The Fetch Strikes Back'.", "tap TipNewsWindow/Root/BG/btnClose", BARE, 0},
    {100, 1, "Achievement", "TipGuideWindow", "TipGuideWindow/Root/BG/txtDesc",
     "Achievements raise all earnings.", "key escape", BARE, 0},
    {59, 1, "GoldProduct", "GoldItemWindow", "GoldItemWindow/Root/btnOK/Text", "Sell", SELL_CHEST, BARE, 1},
    {54, 1, "News", "TipNewsWindow", "TipNewsWindow/Root/BG/txtTitle", "Staff Party", "key escape", BARE, 0},
    {0, 2, "Spin", "TipGuideWindow", "TipGuideWindow/Root/BG/btnOK/Text", "GO",
     "tap TipGuideWindow/Root/BG/btnOK", "SpinWindow", 0},
    {6, 1, "Cash", "TipGiftWindow", "TipGiftWindow/Root/BG/btnAD/layout/txtMul", "x10",
     "tap TipGiftWindow/Root/BG/btnClose", BARE, 0},
    {110, 1, "GoldProduct", "GoldItemWindow", "GoldItemWindow/Root/txtTip",
     "Great, the dogs found a treasure chest! Sell it for a lot of cash.", "key escape", BARE, 0},
    {0, 2, "Mission", "TipGuideWindow", "TipGuideWindow/Root/BG/txtDesc",
     "Missions pay diamonds. Check them!", "tap TipGuideWindow/Root/BG/btnOK", BARE, 0},
    {8, 1, "Cash", "TipGiftWindow", "TipGiftWindow/Root/BG/title", "Random gift", "key escape", BARE, 0},
}};

// Before the tap, the tap, the window read, the answer, after it; a guide's goal is then closed.
std::string Visit(const TipVisit& visit) {
    const std::string button =
        "MainWindow/Root/Top/LeftPanel/Tip/tip_" + std::to_string(visit.button) + "/BtnInformation";
    std::string lines = fmt::format("wait {:g}\n", visit.wait) + "state\nimage " + button + "/Image\ntap " +
                        button + "\nwait 0.5\nstate\ntext " + visit.read + "\n" + visit.answer +
                        "\nwait 0.5\nstate\n";
    if (visit.leftOn != BARE) {
        lines += "key escape\nwait 0.5\n";
    }
    return lines;
}

bool Shows(const Json& tips, const std::string& kind) {
    for (const Json& tip : tips) {
        if (tip.value("kind", tip["type"].get<std::string>()) == kind) {
            return true;
        }
    }
    return false;
}

std::string ButtonIcon(const std::string& kind) {
    if (kind == "Cash") {
        return "UI/chest_16";
    }
    if (kind == "GoldProduct") {
        return "UI/Upgrade_Treasure";
    }
    return kind == "News" ? "UI/iconNews" : "UI/tip!03";
}

class TipsOverTime : public testing::PlayerFixture {};

// Every tip comes onto the HUD in its time, its button opens its window with its data, and every
// answer the window offers works: a guide's close, Escape, OK and GO (to the window it points at);
// a gift's OK (its reward), advertisement (ten times it), close and Escape (nothing); a chest's
// sale (its reward), close and Escape (nothing); a news item's OK, close and Escape. Each answer hands the
// tip back, so its button leaves the column.
TEST_P(TipsOverTime, EachTipOpensItsWindowFromItsButtonAndEveryAnswerWorks) {
    std::string script = testing::OPEN_FIRST_ROOM + "cheat gold 1000000\n";
    for (const TipVisit& visit : VISITS) {
        script += Visit(visit);
    }
    const testing::ScriptOutput printed = Play("player-tips", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 3 * VISITS.size());
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 2 * VISITS.size()) << ::testing::PrintToString(readings);
    for (size_t i = 0; i < VISITS.size(); ++i) {
        const TipVisit& visit = VISITS[i];
        SCOPED_TRACE("visit " + std::to_string(i + 1) + ": " + visit.kind + " -> " + visit.window);
        const Json& before = printed.states[3 * i];
        const Json& opened = printed.states[3 * i + 1];
        const Json& after = printed.states[3 * i + 2];
        ASSERT_TRUE(Shows(before["tips"], visit.kind)) << before["tips"];
        EXPECT_EQ(readings[2 * i].substr(0, readings[2 * i].find(' ')), ButtonIcon(visit.kind));
        EXPECT_EQ(opened["windows"].back(), visit.window);
        EXPECT_FALSE(Shows(opened["tips"], visit.kind)) << "the tapped button leaves the column";
        const double reward = opened["tip"]["reward"].get<double>();
        const std::string says = visit.says == THE_REWARD    ? std::to_string(static_cast<int>(reward))
                                 : visit.says == TEN_REWARDS ? std::to_string(static_cast<int>(10 * reward))
                                                             : visit.says;
        EXPECT_EQ(readings[2 * i + 1], says);
        const Json expectedTop = visit.leftOn == BARE ? Json("TopDataWindow") : Json(visit.leftOn);
        EXPECT_EQ(after["windows"].back(), expectedTop);
        EXPECT_EQ(after["tip"], nullptr) << "the answer hands the tip back";
        EXPECT_NEAR(after["gold"].get<double>(), opened["gold"].get<double>() + visit.rewards * reward, 0.01);
    }
}

// A guide the player leaves on the HUD is not offered again beside itself when the guides' next
// turn comes: the column shows it once, in the models and on screen.
TEST_P(TipsOverTime, AGuideLeftOnShowIsNotOfferedASecondTime) {
    std::string script = testing::OPEN_FIRST_ROOM + "wait 116\nstate\nwait 130\nstate\n";
    for (int button = 1; button <= 4; ++button) {
        script += "image MainWindow/Root/Top/LeftPanel/Tip/tip_" + std::to_string(button) +
                  "/BtnInformation/Image\n";
    }
    const testing::ScriptOutput printed = Play("player-guide-once", script, "--seed 1");
    ASSERT_EQ(printed.states.size(), 2u);
    ASSERT_TRUE(Shows(printed.states[0]["tips"], "Upgrade")) << printed.states[0]["tips"];
    const auto guides = [](const Json& tips) {
        return std::count_if(tips.begin(), tips.end(),
                             [](const Json& tip) { return tip["type"] == "Guide"; });
    };
    EXPECT_EQ(guides(printed.states[1]["tips"]), 1) << printed.states[1]["tips"];
    const std::vector<std::string> readings = testing::Readings(printed);
    EXPECT_EQ(std::count(readings.begin(), readings.end(), "UI/tip!03 shown 1"), 1)
        << ::testing::PrintToString(readings);
}

// Twelve minutes of play: the window half would wait them out in real time, while each of these
// windows' buttons is a button like those the window half proves in the other tests.
INSTANTIATE_TEST_SUITE_P(Fronts, TipsOverTime, ::testing::Values(Front::Headless), testing::FrontTestName);

}  // namespace
}  // namespace pawtel
