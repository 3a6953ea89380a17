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

struct AdButton {
    const char* open;    // the player's lines that open the window
    const char* window;  // the window
    const char* button;  // its advertisement button
};

constexpr std::array<AdButton, 3> AD_BUTTONS{{
    {"tap MainWindow/Root/Top/btnSpin", "SpinWindow", "SpinWindow/Root/BG/btnHire"},
    {"tap MainWindow/Root/Bottom/btnUpgrade", "UpgradeWindow",
     "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/btnFree"},
    {"focus out\nclock +600\nfocus in", "OfflineWindow", "OfflineWindow/Root/BG/btnAD"},
}};

class AdvertisementNotReady : public testing::PlayerFixture {};

// Where no advertisement can load, every button that pays with one says so and leaves its window
// as it was: the wheel does not turn, the research row stays at its level, the offer stays open.
TEST_P(AdvertisementNotReady, EveryAdvertisementButtonSaysSoAndChangesNothing) {
    std::string script = testing::OPEN_FIRST_ROOM + "wait 3\n";
    for (const AdButton& row : AD_BUTTONS) {
        script += std::string(row.open) + "\nwait 0.5\ntap " + row.button +
                  "\nframes 2\nstate\ntext MsgTipWindow/Root/imgBG/txtTitle\nwait 2\nkey escape\nwait 0.5\n";
    }
    const testing::ScriptOutput printed = Play("player-ads-not-ready", script, "--ads unavailable");
    ASSERT_EQ(printed.states.size(), AD_BUTTONS.size());
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), AD_BUTTONS.size()) << ::testing::PrintToString(readings);
    for (size_t i = 0; i < AD_BUTTONS.size(); ++i) {
        SCOPED_TRACE(AD_BUTTONS[i].button);
        const Json& state = printed.states[i];
        EXPECT_EQ(readings[i], "Please wait, the ad is not ready yet");
        EXPECT_EQ(state["windows"],
                  Json::array({"MainWindow", "TopDataWindow", AD_BUTTONS[i].window, "MsgTipWindow"}))
            << "no card plays and the window stays";
        EXPECT_EQ(state["ads"]["pending"], nullptr);
        EXPECT_EQ(state["spin"]["ready"], true);
        EXPECT_EQ(testing::FindById(state["upgrades"], 1)["level"], 0);
        EXPECT_EQ(state["gold"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, AdvertisementNotReady, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
