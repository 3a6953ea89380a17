#include "ui/hud/coin_fly.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

// A coin with no spread scatters on the spot for SCATTER_SECONDS, then flies to the counter
// slowly at first and fast at the end (the square of its share of FLY_SECONDS), lands exactly on
// it, and is handed back to the pool.
TEST(CoinFly, ACoinHoldsItsStartThenFliesFasterIntoItsTargetAndLeaves) {
    ResetUiWorld();
    GameObject* coin = Scene::Current().Create("coin");
    CoinFly* fly = coin->AddComponent<CoinFly>();
    const glm::vec2 start{100.0f, 200.0f};
    const glm::vec2 target{700.0f, 1800.0f};
    fly->Spawn(start, target, 0.0f, 0.5f);
    const RectTransform* rect = coin->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(CoinFly::COIN_UNITS * 0.5f));

    struct Case {
        int frames;   // run since the row before, at 60 a second
        float share;  // how far from start to target the coin is then
        bool flying;
    };
    const Case cases[] = {
        {0, 0.0f, true},
        {18, 0.0f, true},   // the scatter, here on the spot
        {18, 0.25f, true},  // half the flight covers a quarter of the way
        {20, 1.0f, false},  // landed and handed back
    };
    for (const Case& row : cases) {
        RunUiFrames(row.frames);
        const glm::vec2 expected = start + (target - start) * row.share;
        EXPECT_NEAR(rect->anchoredPosition.x, expected.x, 1.0f) << row.share;
        EXPECT_NEAR(rect->anchoredPosition.y, expected.y, 1.0f) << row.share;
        EXPECT_EQ(fly->IsFlying(), row.flying) << row.share;
    }
    EXPECT_FALSE(coin->ActiveSelf()) << "the pool keeps a landed coin hidden";
    ResetUiWorld();
}

}  // namespace
}  // namespace pawtel
