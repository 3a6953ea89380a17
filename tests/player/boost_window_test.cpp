/*
 * Plays one scripted session on each front, from opening the first room through a wheel spin to
 * the shop, and checks what the script printed. Three state lines give the open window and the
 * boost at each stage, while the text and image readings give what the boost row and the bar show.
 * The checks run after the whole session is over, so they rely on the order in which the script
 * asked.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

constexpr const char* BAR = "MainWindow/Root/Top/btnMultiple";
// Ends in a slash so that a control's name can follow directly; BAR has none because the bar
// itself is tapped.
constexpr const char* X5 = "BoostWindow/Root/BG/Rows/Row_3/";

class BoostWindow : public testing::PlayerFixture {};

// The wheel's first prize with this seed is a x5 boost, held. The boost bar opens the boosts: the
// held one is listed with its length and started by its Use button, after which the row and the bar
// count its time down; the window leads on to the shop for more.
TEST_P(BoostWindow, TheBoostBarListsHeldAndRunningBoostsAndUseStartsOne) {
    // A std::string, since two C strings cannot be joined with +.
    const std::string x5 = X5;
    const std::string bar = BAR;
    const std::string script = testing::OPEN_FIRST_ROOM + "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n" +
                               testing::SPIN_ONCE +
                               "tap SpinWindow/Root/BG/btnClose\nwait 0.5\n"
                               "text " +
                               bar +
                               "/txtMultiple\n"
                               "tap " +
                               bar +
                               "\nwait 0.5\nstate\n"
                               "image " +
                               x5 + "Icon\ntext " + x5 + "txtName\ntext " + x5 + "txtState\nimage " + x5 +
                               "btnUse\n"
                               "image BoostWindow/Root/BG/Rows/Row_1\n"
                               "tap " +
                               x5 +
                               "btnUse\nframes 2\nstate\n"
                               "text " +
                               x5 + "txtState\nimage " + x5 + "btnUse\ntext " + bar +
                               "/txtMultiple\n"
                               "wait 2\ntext " +
                               x5 + "txtState\ntext " + bar +
                               "/txtMultiple\n"
                               "tap BoostWindow/Root/BG/btnShop\nwait 0.5\nstate\n";
    // The seed fixes the wheel's prize; with another prize the Row_3 path and the x5 readings
    // below may no longer match.
    const testing::ScriptOutput printed = Play("player-boost-window", script, "--seed 4");
    ASSERT_EQ(printed.states.size(), 3u);
    EXPECT_EQ(printed.states[0]["windows"].back(), "BoostWindow");
    // Holding a boost leaves the multiplier at 1; it rises only after Use.
    EXPECT_EQ(printed.states[0]["boost"], 1.0);
    EXPECT_EQ(printed.states[1]["boost"], 5.0) << "Use starts the held boost";
    EXPECT_EQ(printed.states[2]["windows"].back(), "ShopWindow");
    const std::vector<std::string> readings = testing::Readings(printed);
    // The list begins with the row's icon: the bar's text asked for before the window opened has
    // no entry. The two frames after Use cost no visible second, so the 2 s wait takes 10:00 to
    // 9:58.
    EXPECT_EQ(readings, (std::vector<std::string>{
                            "UI/boost_x5 shown 1",
                            "x5",
                            "1 held, 10 min each",
                            "ui/btn_green shown 1",
                            "ui/panel_inner hidden 1",
                            "10 min 00 s left",
                            "ui/btn_green hidden 1",
                            "x5  10:00",
                            "9 min 58 s left",
                            "x5  9:58",
                        }));
}

INSTANTIATE_TEST_SUITE_P(Fronts, BoostWindow, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
