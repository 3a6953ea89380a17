#include "ui/framework/fit_height.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class FitHeightTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetUiWorld(); }
    void TearDown() override { ResetUiWorld(); }

    static RectTransform* AddRect(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                  glm::vec2 position, glm::vec2 size) {
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }
};

// A window of the game's shape: a root over the whole layer holding a full-screen cover and a
// tall card with its close button above it.
TEST_F(FitHeightTest, ATallCardShrinksToTheLandscapeHeightAndTheRootStillCoversTheScreen) {
    GameObject* root = UIRootTwoD::Instance().modalCanvas->CreateChild("Window")->CreateChild("Root");
    AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject* cover = root->CreateChild("cover");
    AddRect(cover, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject* card = root->CreateChild("card");
    AddRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {1000.0f, 1640.0f});
    GameObject* close = root->CreateChild("close");
    AddRect(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {380.0f, 800.0f}, {110.0f, 110.0f});
    root->AddComponent<FitHeight>();
    const Canvas& canvas = *UiLayout::CanvasOf(*root);

    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    const Case cases[] = {
        {{540, 960}, 1.0f},
        {{1280, 720}, (1440.0f - 2.0f * FitHeight::MARGIN) / 1720.0f},
        {{540, 960}, 1.0f},
    };
    for (const Case& c : cases) {
        UiScreen::SetSize(c.screen);
        RunUiFrames(1);
        const glm::vec2 size = canvas.Size();
        EXPECT_NEAR(root->transform.LocalScale().x, c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        const UiRect covered = UiLayout::SpaceOf(*cover)->CanvasRect();
        EXPECT_NEAR(covered.size.x, size.x, 0.5f) << "the cover spans the screen";
        EXPECT_NEAR(covered.size.y, size.y, 0.5f);
        for (const GameObject* shown : {card, close}) {
            const UiRect rect = UiLayout::SpaceOf(*shown)->CanvasRect();
            EXPECT_GE(rect.min.y, FitHeight::MARGIN - 0.5f) << shown->Name();
            EXPECT_LE(rect.Max().y, size.y - FitHeight::MARGIN + 0.5f) << shown->Name();
        }
    }
}

}  // namespace
}  // namespace pawtel
