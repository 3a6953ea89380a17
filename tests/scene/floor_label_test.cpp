#include "scene/floor_label.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/economy_fixture.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {
namespace {

class FloorLabelTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartGame();
        Wallet().SetGold(1e30);
        FloorLabel::SetFormQuery([this] { return std::string_view(form_); });
        label_.Create(Scene::Current().Create("room"));
    }
    void TearDown() override {
        FloorLabel::SetFormQuery(nullptr);
        EconomyTest::TearDown();
    }

    std::string form_ = "Lv {0} · {1}/s";
    FloorLabel label_;
};

// The room's sign after each change of its floor: hidden until the room opens, then its level
// and what it earns a second (gain / 2 here: one product cycle takes two seconds a dog), in the
// wording of the moment.
TEST_F(FloorLabelTest, TheSignShowsWhatItsRoomHoldsAfterEachChange) {
    FloorInfo& floor = Floor(1);
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* shown;  // nullptr: no sign
    };
    const Step steps[] = {
        {"a room not yet open", [] {}, nullptr},
        {"the room opens", [&] { floor.TryUnlock(false, false); }, "Lv 1 · 10/s"},
        {"a level more", [&] { floor.TryUpgrade(); }, "Lv 2 · 17/s"},
        {"nothing changed", [] {}, "Lv 2 · 17/s"},
        {"another wording", [&] { form_ = "{1}/s at {0}"; }, "17/s at 2"},
    };
    for (const Step& step : steps) {
        step.apply();
        label_.Refresh(&floor);
        const WorldText* text = label_.Text();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->gameObject()->ActiveSelf(), step.shown != nullptr) << step.change;
        if (step.shown != nullptr) {
            EXPECT_EQ(text->text, step.shown) << step.change;
        }
    }
}

}  // namespace
}  // namespace pawtel
