#include "scene/floor_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/launch_order.hpp"
#include "engine/scene/game_object.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_room_kind.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_label.hpp"
#include "scene/scene_windows.hpp"
#include "shipped_scene_test.hpp"
#include "support/file_bytes.hpp"
#include "ui/ui_test_frames.hpp"

namespace pawtel {
namespace {

// The hotel on screen, built from the shipped scene templates over the economy's small world.
class FloorViewTest : public ShippedSceneTest {
  protected:
    void InstallBeforeStart() override {
        ShippedSceneTest::InstallBeforeStart();
        // The small world's floors as arcade rooms (the third with a ten-minute permit), its hotel
        // drawn as the first shipped one.
        LoadTable<RefRoomKind>(
            "roomkind", testing::ReadBytes(std::string(PAWTEL_SOURCE_RESOURCES) + "/refdata/roomkind.txt"));
        std::string floors =
            "floors\nFloorID\tFloorName\tFactory\tGrindRate\tTier\tUnlockTime\tFactoryType"
            "\tProductID\tProductType\tTipModel\n";
        for (int id = 1; id <= 12; ++id) {
            floors += std::to_string(id) + "\tARCADE ROOM\t" + (id <= 10 ? "1" : "2") + "\t1\t" +
                      std::to_string(id - 1) + "\t" + (id == 3 ? "10" : "0") + "\tDog\t1\tMoney\t0\n";
        }
        LoadTable<RefFloor>("floor", floors);
        LoadTable<RefMap>("map", "maps\nIndex\tMapName\tShowZoo\tFactoryType\n1\tFactory_1_1\tTrue\tDog\n");
        // The new-room card a floor's opening asks for is the interface's business, not the room's.
        SceneWindows::Install({.openNewFloor = [](FloorInfo&) {}, .openCount = [] { return size_t{0}; }});
        FloorLabel::SetFormQuery([] { return std::string_view("Lv {0} · {1}/s"); });
    }
    void SetUp() override {
        ShippedSceneTest::SetUp();
        Wallet().SetGold(1e12);
        Wallet().SetDiamond(1e6);
        LaunchOrder::RunStartUpSteps({"FactoryViewMgr"});
    }
    void TearDown() override {
        SceneWindows::ResetForTest();
        FloorLabel::SetFormQuery(nullptr);
        ShippedSceneTest::TearDown();
    }

    // Two frames of the models and the hotel view, then the scene and its routines: a room redraws
    // the frame after its floor changed.
    static void Frames() {
        for (int frame = 0; frame < 2; ++frame) {
            LaunchOrder::RunFrameSteps({"FactoryMgr", "FactoryViewMgr"});
            RunUiFrames(1);
        }
    }
};

// What a room shows of its floor's lock state after each change: the shell while shut, its sign
// only once the room can be opened (the price, the time left of its ten-minute permit, ready), the
// open room at last.
TEST_F(FloorViewTest, TheRoomShowsItsLockStateAfterEachChange) {
    FloorInfo& third = Floor(3);
    struct Step {
        const char* change;
        std::function<void()> apply;
        FloorState state;
        bool shellShown, signShown;
        const char* sign;  // nullptr: not checked
    };
    const Step steps[] = {
        {"the room below is shut", [] {}, FloorState::Lock, true, false, nullptr},
        {"the room below opens",
         [&] {
             Floor(1).TryUnlock(false, false);
             Floor(2).TryUnlock(false, false);
         },
         FloorState::CanUnlock, true, true, "80K"},
        {"the player pays", [&] { third.TryUnlock(false, false); }, FloorState::WaitCutDown, true, true,
         "10:00"},
        {"the wait is skipped", [&] { third.TrySkipUnlockTime(UnLockType::Diamond); },
         FloorState::CompleteCutDown, true, true, "OPEN!"},
        {"the room opens", [&] { third.TryUnlock(false, false); }, FloorState::Unlock, false, false, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(third.State, step.state);
        Frames();
        FactoryView* hotel = FactoryViewMgr::Instance().CurrentView();
        ASSERT_NE(hotel, nullptr);
        FloorView* view = hotel->GetFloorViewWithID(3);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->lockGO, nullptr);
        ASSERT_NE(view->unlockGO, nullptr);
        EXPECT_EQ(view->lockGO->ActiveSelf(), step.shellShown);
        EXPECT_EQ(view->unlockGO->ActiveSelf(), !step.shellShown);
        GameObject* sign = view->lockGO->Find("unlockSign_3");
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->ActiveSelf(), step.signShown);
        if (step.sign != nullptr) {
            const auto* label =
                view->lockGO->Find("unlockSign_3/UnlockRoot/label")->GetComponent<WorldText>();
            EXPECT_EQ(label->text, step.sign);
        }
    }
}

}  // namespace
}  // namespace pawtel
