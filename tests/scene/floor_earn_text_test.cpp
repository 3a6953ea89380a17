#include "scene/floor_earn_text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scene/fx_earn_proxy.hpp"
#include "scene/scene_components.hpp"
#include "shipped_scene_test.hpp"
#include "ui/ui_test_frames.hpp"

namespace pawtel {
namespace {

using FloorEarnTextTest = ShippedSceneTest;

// Long enough for the text on show to end.
void LetTheTextEnd() {
    RunUiFrames(static_cast<int>(FxEarnProxy::SHOW_SECONDS * 60.0f) + 2);
}

// What a floor's one floating text shows after each payout and each end of a text: the first
// payout at once, what is paid meanwhile kept and shown as one sum once the text has ended, and
// nothing kept once the floor is parked.
TEST_F(FloorEarnTextTest, TheFloorShowsOneSumOfWhatItsDogsPaid) {
    FloorEarnText earn;
    const glm::vec3 middle(0.0f, 1.0f, 0.0f);
    const auto textEnds = [&] {
        LetTheTextEnd();
        earn.Update();
    };
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* shown;
    };
    const Step steps[] = {
        {"nothing paid yet", [] {}, ""},
        {"a dog pays", [&] { earn.Add(10.0, middle); }, "+10"},
        {"another pays while it floats", [&] { earn.Add(5.0, middle); }, "+10"},
        {"the text ends", textEnds, "+5"},
        {"two pay while it floats",
         [&] {
             earn.Add(3.0, middle);
             earn.Add(4.0, middle);
         },
         "+5"},
        {"that text ends", textEnds, "+7"},
        {"nothing more paid when it ends", textEnds, ""},
        {"a payout, then the floor is parked",
         [&] {
             earn.Add(8.0, middle);
             earn.Add(1.0, middle);
             earn.Clear();
         },
         ""},
        {"and the kept payout never shows", textEnds, ""},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(earn.ShownText(), step.shown) << step.change;
    }
    earn.Clear();
}

}  // namespace
}  // namespace pawtel
