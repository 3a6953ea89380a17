#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;

constexpr const char* BONUS = "MainWindow/Root/FlyReward/Button";
constexpr const char* OFFER = "FlyRewardWindow/Root/BG/";
// The bonus comes a minute into play; the wait allows for the time the first room took.
constexpr int LONGEST_WAIT_SECONDS = 75;

enum class Reward { Coin, AutoCollect, Boost };

// What the bonus offers, what its model and window show, and the seed whose first bonus it is.
struct Offer {
    Reward reward;
    int seed;
    const char* model;
    const char* title;
    const char* description;
    const char* button;
};

constexpr std::array<Offer, 3> OFFERS{{
    {Reward::Coin, 1, "Bonus_3", "Free cash", "", "btnCollect"},
    {Reward::AutoCollect, 2, "Bonus_1", "Auto collect", "All hotels collect by themselves for 10 minutes!",
     "btnAutoCollect"},
    {Reward::Boost, 5, "Bonus_2", "Boost", "Speed up your hotels for 5 minutes!", "btnBoost"},
}};

void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.model << " (seed " << offer.seed << ")";
}

std::string Offered(const std::string& control) {
    return std::string(OFFER) + control;
}

using FlyingBonus = testing::PlayerPathTest<std::tuple<Front, Offer>>;

// Once the hotel earns, a bonus flies over it; the player finds it where it is drawn and clicks
// it there, which opens its offer, and watching the advertisement gives what the offer said.
TEST_P(FlyingBonus, IsCaughtWhereItFliesAndGivesItsOfferAfterTheAdvertisement) {
    const auto [front, offer] = GetParam();
    PlayerSession player(front, testing::FreshDirectory("player-flying-bonus"),
                         "--seed " + std::to_string(offer.seed));
    testing::OpenTheFreeRoom(player);
    for (int waited = 0; waited < LONGEST_WAIT_SECONDS && !player.State()["hud"]["flying"].get<bool>();
         ++waited) {
        player.Do("wait 1");
    }
    ASSERT_TRUE(player.Shown(BONUS)) << "no bonus within " << LONGEST_WAIT_SECONDS << " s";
    EXPECT_TRUE(player.Shown(std::string(BONUS) + "/fly/" + offer.model)) << "the offer this seed draws";
    // It flies in from beyond the edge of the screen, then drifts over the hotel.
    player.Do("wait 2.5");

    const Json before = player.State();
    EXPECT_EQ(player.ClickAt(BONUS), "ok");
    player.Do("wait 1");
    Json state = player.State();
    EXPECT_EQ(state["windows"].back(), "FlyRewardWindow");
    EXPECT_FALSE(state["hud"]["flying"].get<bool>()) << "the caught bonus is gone";
    EXPECT_EQ(player.Do("text " + Offered("txtTitle")), offer.title);
    if (offer.reward == Reward::Coin) {
        EXPECT_EQ(player.Do("text " + Offered("txtReward")), "3.75K") << "5 minutes of the room's 12.5/s";
    } else {
        EXPECT_EQ(player.Do("text " + Offered("txtDesc")), offer.description);
    }
    for (const Offer& other : OFFERS) {
        EXPECT_EQ(player.Shown(Offered(other.button)), other.button == offer.button) << other.button;
    }

    EXPECT_EQ(player.Do("tap " + Offered(offer.button)), "ok");
    player.Do("wait 1");
    state = player.State();
    EXPECT_EQ(state["windows"].back(), "AdCardWindow");
    EXPECT_EQ(state["ads"]["pending"], "fly");
    player.Do("wait 4");
    EXPECT_EQ(player.Do(std::string("tap ") + testing::AD_CLOSE), "ok");
    player.Do("wait 3");
    state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "the offer closes once given";
    switch (offer.reward) {
        case Reward::Coin:
            EXPECT_NEAR(state["gold"].get<double>(),
                        before["gold"].get<double>() + 300.0 * before["income"].get<double>(), 0.01)
                << "five minutes of the hotel's income";
            break;
        case Reward::AutoCollect:
            EXPECT_GT(state["gold"].get<double>(), before["gold"].get<double>()) << "collected without a tap";
            break;
        case Reward::Boost:
            EXPECT_DOUBLE_EQ(state["income"].get<double>(), 3.0 * before["income"].get<double>());
            break;
    }

    player.FinishCleanly();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Front, Offer>>& info) {
    return std::string(testing::FrontName(std::get<0>(info.param))) + std::get<1>(info.param).model;
}

INSTANTIATE_TEST_SUITE_P(HeadlessOffers, FlyingBonus,
                         ::testing::Combine(::testing::Values(Front::Headless), ::testing::ValuesIn(OFFERS)),
                         CaseName);
// The bonus comes a minute into play, and the window plays in real time: it proves the click on
// the bonus drawn on the real screen with one offer; which offer the bonus holds is decided alike
// on both fronts.
INSTANTIATE_TEST_SUITE_P(WindowOffer, FlyingBonus,
                         ::testing::Combine(::testing::Values(Front::Window), ::testing::Values(OFFERS[0])),
                         CaseName);

}  // namespace
}  // namespace pawtel
