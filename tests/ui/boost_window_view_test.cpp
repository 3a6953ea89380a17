#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "shipped_interface_test.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/boost_window.hpp"
#include "ui/progression/progression_windows.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class BoostWindowViewTest : public ShippedInterfaceTest {
  protected:
    void InstallBeforeStart() override { RegisterProgressionWindows(); }
};

// What one row shows: hidden (name nullptr), or its name, its state line and whether Use is there.
struct RowShown {
    const char* name;
    const char* state;
    bool useShown;
};

void ExpectRow(const BoostWindow::BoostRow& row, const RowShown& expected) {
    ASSERT_NE(row.go, nullptr);
    EXPECT_EQ(row.go->ActiveSelf(), expected.name != nullptr);
    if (expected.name == nullptr) {
        return;
    }
    EXPECT_EQ(row.txtName->text, expected.name);
    EXPECT_EQ(row.txtState->text, expected.state);
    EXPECT_EQ(row.btnUse->gameObject()->ActiveSelf(), expected.useShown);
}

// The boosts window after each change of what is held and running: a row for every boost held or
// running (here x2 lasts five minutes, x10 ten), the time left of a running one, the count held and
// what one lasts, Use only while one is held, and the empty line only when no row shows.
TEST_F(BoostWindowViewTest, EachRowShowsWhatItsBoostHoldsAfterEachChange) {
    const auto& boosts = BoostMgr::Instance().InfoList();
    BoostInfo& x2 = *boosts.front();
    BoostInfo& x10 = *boosts.back();
    WindowMgr::Instance().OpenWindow<BoostWindow>();
    BoostWindow* window = BoostWindow::Instance();
    ASSERT_NE(window, nullptr);
    struct Step {
        const char* change;
        std::function<void()> apply;
        RowShown first, last;
        bool emptyShown;
    };
    const RowShown hidden{nullptr, nullptr, false};
    const Step steps[] = {
        {"nothing held or running", [] {}, hidden, hidden, true},
        {"two x2 held", [&] { x2.SetBoostBackpack(2); }, {"x2", "2 held, 5 min each", true}, hidden, false},
        {"one of them used", [&] { x2.Use(1); }, {"x2", "5 min 00 s left · 1 held", true}, hidden, false},
        {"the other adds its time", [&] { x2.Use(1); }, {"x2", "10 min 00 s left", false}, hidden, false},
        {"an x10 held",
         [&] { x10.SetBoostBackpack(1); },
         {"x2", "10 min 00 s left", false},
         {"x10", "1 held, 10 min each", true},
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        RunUiFrames(1);
        ExpectRow(window->Row(0), step.first);
        ExpectRow(window->Row(boosts.size() - 1), step.last);
        ExpectRow(window->Row(BoostWindow::ROW_COUNT - 1), hidden);
        ASSERT_NE(window->emptyGO, nullptr);
        EXPECT_EQ(window->emptyGO->ActiveSelf(), step.emptyShown);
    }
}

}  // namespace
}  // namespace pawtel
