/*
 * Checks the bar that shows the player's money, using its shipped template. Wallet changes made
 * through CurrencyMgr must reach the two texts at once, with no frame run in between. A
 * ShowFlyCoin message puts coin images on the system canvas, and running frames carries them to
 * the counter and off the canvas again.
 */
#include "ui/hud/top_data_window.hpp"

#include <gtest/gtest.h>

#include "core/send.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/currency_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class TopDataWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUiWorld();
        previousRoot_ = LocalAssetMgr::Root();
        // The root must point at the shipped resources before the pool is set up and the window
        // opened, since the window's template comes from there.
        LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
        ObjectPool::Instance().Init();
        WindowMgr::Instance().OpenWindow<TopDataWindow>();
        bar = TopDataWindow::Instance();
        // A fatal failure in SetUp skips the test body, so no test goes on to use a null bar.
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        ResetUiWorld();
        LocalAssetMgr::SetRoot(previousRoot_);
    }

    TopDataWindow* bar = nullptr;
    std::filesystem::path previousRoot_;
};

// The amounts run from zero through 999, the last one below a thousand, up to 1.5e15. The expected
// text comes from ACNum itself, so this checks that the texts follow the wallet, not how numbers
// are shortened.
TEST_F(TopDataWindowTest, BothTextsFollowEveryWalletChangeInThreeDigitText) {
    const double amounts[] = {0.0, 999.0, 1234.0, 987654321.0, 1.5e15};
    for (double amount : amounts) {
        CurrencyMgr::Instance().SetGold(amount);
        EXPECT_EQ(bar->txtCurrency->text, ToolMgr::ACNum(amount, false, 3));
        CurrencyMgr::Instance().SetDiamond(amount);
        EXPECT_EQ(bar->txtDiamond->text, ToolMgr::ACNum(amount, false, 3));
    }
}

TEST_F(TopDataWindowTest, FlyingCoinsGoFromTheStartToTheCounterAndBackToThePool) {
    // Where the scene camera would show the room the coins leave.
    UiSystem::Instance().SetWorldToScreen([](glm::vec3) { return glm::vec2(100.0f, 800.0f); });
    // The last argument is the number of coins; zero must leave the canvas empty.
    Send::SendMsg(SendType::ShowFlyCoin, int32_t{0}, glm::vec3(0.0f), int32_t{0});
    EXPECT_EQ(UIRootTwoD::Instance().systemCanvas->ChildCount(), 0u);

    Send::SendMsg(SendType::ShowFlyCoin, int32_t{0}, glm::vec3(0.0f), int32_t{3});
    GameObject* layer = UIRootTwoD::Instance().systemCanvas;
    ASSERT_EQ(layer->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layer->ChildAt(i)->GetComponent<Image>()->sprite, "UI/coin_02");
    }
    // 60 frames make one second, which must be enough for all three flights.
    RunUiFrames(60);
    EXPECT_EQ(layer->ChildCount(), 0u) << "every coin landed and went back to the pool";
}

}  // namespace
}  // namespace pawtel
