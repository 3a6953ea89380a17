/*
 * Steps the shared delay controller frame by frame to pin when callbacks fire and when its proxies
 * are reused.
 */
#include "core/time_delay_ctrl.hpp"

#include <gtest/gtest.h>

#include "engine/services/services.hpp"

namespace pawtel {
namespace {

class TimeDelayCtrlTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Proxies left by one test would otherwise count in the next one's ProxyCount.
        SingletonRegistry::ResetForTest();
        Time::ResetForTest();
    }
    void Frame(float seconds) {
        Time::BeginFrame(seconds);
        ctrl.Update();
    }
    TimeDelayCtrl& ctrl = TimeDelayCtrl::Instance();
};

TEST_F(TimeDelayCtrlTest, ZeroDelayFiresOnTheNextStepNotAtOnce) {
    int fired = 0;
    ctrl.AddDelay(0.0f, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    Frame(0.016f);
    EXPECT_EQ(fired, 1);
    Frame(0.016f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeDelayCtrlTest, IdleProxiesAreReusedAndNewOnesAppended) {
    ctrl.AddDelay(0.0f, [] {});
    Frame(0.016f);
    ASSERT_EQ(ctrl.ProxyCount(), 1u);
    ctrl.AddDelay(1.0f, [] {});
    // The first delay takes the proxy that has fired; this one finds none idle and appends: 1 + 1
    // = 2.
    ctrl.AddDelay(1.0f, [] {});
    EXPECT_EQ(ctrl.ProxyCount(), 2u);
}

TEST_F(TimeDelayCtrlTest, ACallbackThatSchedulesAnotherDelayGetsAFreshProxyThatRunsThisFrame) {
    int inner = 0;
    // The outer proxy is not yet idle while its callback runs, so the inner delay cannot take it.
    ctrl.AddDelay(0.5f, [&] { ctrl.AddDelay(0.0f, [&] { ++inner; }); });
    Frame(0.5f);
    EXPECT_EQ(ctrl.ProxyCount(), 2u);
    // Appended during the walk, it is advanced in the same frame and reaches its zero delay.
    EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace pawtel
