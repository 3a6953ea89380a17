/*
 * Checks how a panel follows the screen: scale and offset by aspect ratio, and a shift for the
 * notch by system version. Each test sets the screen, runs UI frames so that the components act,
 * then reads the panel's transform back.
 */
#include "ui/framework/adapt.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

// The system description is set through a static call and belongs to no panel, so TearDown empties
// it as well.
class AdaptTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetUiWorld(); }
    void TearDown() override {
        ResetUiWorld();
        SafeAdapt::SetSystemDescription("");
    }
};

TEST_F(AdaptTest, TheAspectRatioPicksTheScreenClassAndTheScale) {
    struct Case {
        glm::ivec2 screen;
        ScreenClass screenClass;
        float scale;
    };
    // Height over width decides: 1.33 is still a tablet and 1.43 a phone, 1.78 still a phone and
    // 2.0 a tall one. Landscape, at 0.56, counts as a tablet.
    const Case cases[] = {
        {{1080, 2340}, ScreenClass::TallPhone, 0.9f}, {{1080, 1920}, ScreenClass::Phone, 1.0f},
        {{1536, 2048}, ScreenClass::Tablet, 0.6f},    {{700, 1000}, ScreenClass::Phone, 1.0f},
        {{500, 1000}, ScreenClass::TallPhone, 0.9f},  {{1920, 1080}, ScreenClass::Tablet, 0.6f},
    };
    // One panel lives through all the cases, so the second tablet screen must give 30 again, not
    // 60, and the phones between them 0.
    GameObject* panel = Scene::Current().Create("panel");
    Adapt* adapt = panel->AddComponent<Adapt>();
    adapt->ipadOffsetPos = {0.0f, 30.0f, 0.0f};
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyScreen(c.screen), c.screenClass) << c.screen.x << "x" << c.screen.y;
        UiScreen::SetSize(c.screen);
        RunUiFrames(1);
        EXPECT_FLOAT_EQ(panel->transform.LocalScale().x, c.scale) << "re-applied after the resize";
        EXPECT_FLOAT_EQ(panel->transform.LocalPosition().y,
                        c.screenClass == ScreenClass::Tablet ? 30.0f : 0.0f)
            << "the offset is added once, not once per resize";
    }
}

TEST_F(AdaptTest, TheNotchMoveNeedsATallPhoneOnAnOldAndroidVersion) {
    struct Case {
        const char* system;
        glm::ivec2 screen;
        float y;
    };
    // Only the first case moves. Each of the others breaks one condition: a newer API level, a
    // shorter screen, another system, a missing number or no description.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1)", {1080, 2340}, -88.0f},
        {"Android OS 9 / API-28 (PPR1)", {1080, 2340}, 0.0f},
        {"Android OS 8.1.0 / API-27 (OPM1)", {1080, 1920}, 0.0f},
        {"Linux 6.1 64bit", {1080, 2340}, 0.0f},
        {"Android OS / API-", {1080, 2340}, 0.0f},
        {"", {1080, 2340}, 0.0f},
    };
    for (const Case& c : cases) {
        SafeAdapt::SetSystemDescription(c.system);
        UiScreen::SetSize(c.screen);
        // A new panel for each case, made once system and screen are set, so no earlier shift
        // carries over.
        GameObject* panel = Scene::Current().Create("panel");
        RectTransform* rect = panel->AddComponent<RectTransform>();
        panel->AddComponent<SafeAdapt>();
        RunUiFrames(2);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.y) << c.system << " " << c.screen.y;
        Scene::Current().Destroy(panel);
    }
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("x-2"), 2);
    // Text that is no number gives no value at all, rather than a version of 0.
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("x-abc"), std::nullopt);
}

}  // namespace
}  // namespace pawtel
