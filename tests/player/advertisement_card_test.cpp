#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using testing::Front;

constexpr const char* PURPOSE = "AdCardWindow/Root/card/txtPurpose";

// A button that plays a rewarded advertisement, how the player reaches it, and what the card then
// says the reward is for in each language.
struct AdReward {
    const char* open;
    const char* button;
    const char* english;
    const char* chinese;
};

// The offer of the time away comes last: its window closes itself once paid.
const std::vector<AdReward> AD_REWARDS = {
    {"tap MainWindow/Root/Top/btnSpin", "SpinWindow/Root/BG/btnHire", "Reward: one spin of the lucky wheel",
     "奖励：幸运转盘转一次"},
    {"tap MainWindow/Root/Bottom/btnUpgrade",
     "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/btnFree", "Reward: one free research level",
     "奖励：免费研究升一级"},
    {"focus out\nclock +600\nfocus in", "OfflineWindow/Root/BG/btnAD", "Reward: twice the away earnings",
     "奖励：离线收益翻倍"},
};

const std::string TO_CHINESE =
    "tap MainWindow/Root/btnSetting\nwait 0.5\n"
    "tap SettingWindow/Root/BG/Language/btnToggle\nwait 0.5\n"
    "tap SettingWindow/Root/BG/btnClose\nwait 1.5\n";

class AdvertisementCard : public testing::PlayerFixture {};

// The card of every rewarded advertisement names what it pays for, in the player's language, and
// the same card then pays it out: each advertisement is watched to its end and closed.
TEST_P(AdvertisementCard, NamesWhatTheRewardIsForInEitherLanguage) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        std::string script = testing::OPEN_FIRST_ROOM + "wait 3\n" + (chinese ? TO_CHINESE : "");
        for (const AdReward& row : AD_REWARDS) {
            script +=
                std::string(row.open) + "\nwait 0.5\ntap " + row.button + "\nwait 1\ntext " + PURPOSE +
                "\nwait 5\ntap AdCardWindow/Root/card/btnClose\nwait 3.5\nstate\nkey escape\nwait 0.5\n";
        }
        const testing::ScriptOutput printed =
            Play(chinese ? "player-ad-card-zh" : "player-ad-card-en", script, "--ads simulated");
        const std::vector<std::string> readings = testing::Readings(printed);
        ASSERT_EQ(readings.size(), AD_REWARDS.size()) << ::testing::PrintToString(readings);
        ASSERT_EQ(printed.states.size(), AD_REWARDS.size());
        for (size_t i = 0; i < AD_REWARDS.size(); ++i) {
            EXPECT_EQ(readings[i], chinese ? AD_REWARDS[i].chinese : AD_REWARDS[i].english);
            EXPECT_NE(printed.states[i]["windows"].back(), "AdCardWindow") << "the card closed";
        }
        EXPECT_EQ(testing::FindById(printed.states[1]["upgrades"], 1)["level"], 1)
            << "the free level was paid";
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, AdvertisementCard, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
