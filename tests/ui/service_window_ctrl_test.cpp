#include "ui/framework/service_window_ctrl.hpp"

#include <gtest/gtest.h>

#include "engine/services/ad_service.hpp"
#include "engine/services/rating_prompt.hpp"
#include "engine/services/services.hpp"
#include "shipped_interface_test.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/rate_window.hpp"
#include "ui/notices/ad_card_window.hpp"
#include "ui/progression/progression_windows.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

// An advertising service whose placeholder card shows when the test says so.
class CardService : public NoAdService {
  public:
    AdCard Card() const override { return {.showing = showing}; }
    bool showing = false;
};

// A rating prompt that asks when the test says so.
class AskingPrompt : public RatingPrompt {
  public:
    void ShowRate() override {}
    bool IsShowing() const override { return asking; }
    bool asking = false;
};

class ServiceWindowCtrlTest : public ShippedInterfaceTest {
  protected:
    void InstallBeforeStart() override {
        Services::SetAdService(&ads_);
        Services::SetRatingPrompt(&prompt_);
        RegisterProgressionWindows();
    }
    void TearDown() override {
        ShippedInterfaceTest::TearDown();
        Services::SetAdService(nullptr);
        Services::SetRatingPrompt(nullptr);
    }

    CardService ads_;
    AskingPrompt prompt_;
};

// What the two services hold in one frame, and so which of their windows must be open after it.
struct ServiceState {
    const char* name;
    bool cardShowing, promptAsking;
};

// Each window follows its own service, opening and closing on the frame the service changes, and
// one service's change leaves the other window as it was. (The tip windows follow the tip manager
// the same way; the tips' own tests open them.)
TEST_F(ServiceWindowCtrlTest, EachWindowIsOpenExactlyWhileItsServiceShowsIt) {
    ServiceWindowCtrl::Instance();
    const ServiceState states[] = {
        {"nothing shown", false, false},           {"an advertisement", true, false},
        {"the rating prompt over it", true, true}, {"the advertisement ends", false, true},
        {"the prompt is answered", false, false},  {"both at once", true, true},
        {"both gone at once", false, false},
    };
    const WindowMgr& windows = WindowMgr::Instance();
    for (const ServiceState& state : states) {
        SCOPED_TRACE(state.name);
        ads_.showing = state.cardShowing;
        prompt_.asking = state.promptAsking;
        RunUiFrames(1);
        EXPECT_EQ(windows.IsOpen(AdCardWindow::TYPE_NAME), state.cardShowing);
        EXPECT_EQ(windows.IsOpen(RateWindow::TYPE_NAME), state.promptAsking);
    }
}

// A window the player closed while its system still shows it comes back on the next frame: the
// system, not the window, says what is on show.
TEST_F(ServiceWindowCtrlTest, AWindowClosedUnderAShowingSystemIsOpenedAgain) {
    ServiceWindowCtrl::Instance();
    prompt_.asking = true;
    RunUiFrames(1);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen(RateWindow::TYPE_NAME));
    WindowMgr::Instance().CloseWindow<RateWindow>();
    ASSERT_FALSE(WindowMgr::Instance().IsOpen(RateWindow::TYPE_NAME));
    RunUiFrames(1);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(RateWindow::TYPE_NAME));
}

}  // namespace
}  // namespace pawtel
