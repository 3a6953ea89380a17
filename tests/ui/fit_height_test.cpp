/*
 * Checks that FitHeight keeps a window's content on the screen when the screen changes shape. Each
 * test builds a small window by hand under the modal canvas, then takes that one object tree
 * through a table of screen sizes, runs a UI frame for each and measures the laid-out rectangles.
 * The tree is kept from row to row, so the closing portrait row also shows that an earlier fit is
 * undone and does not add up.
 */
#include "ui/framework/fit_height.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

class FitHeightTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetUiWorld(); }
    void TearDown() override { ResetUiWorld(); }

    // Equal anchors make size the object's own size; anchors from 0 to 1 make it an addition to
    // the parent's, so zero there means exactly as large as the parent. The pivot is left as
    // created, and a caller that needs another sets it through the returned pointer.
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
    // The fit works about the root's centre, so the edge farther from it decides. The card reaches
    // 40 + 820 = 860 below, the close button 800 + 55 = 855 above; 860 on both sides gives the
    // 1720 that must go into 1440 less two margins.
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
        // In landscape the card's bottom lands exactly on the margin, so half a unit is allowed
        // for rounding.
        for (const GameObject* shown : {card, close}) {
            const UiRect rect = UiLayout::SpaceOf(*shown)->CanvasRect();
            EXPECT_GE(rect.min.y, FitHeight::MARGIN - 0.5f) << shown->Name();
            EXPECT_LE(rect.Max().y, size.y - FitHeight::MARGIN + 0.5f) << shown->Name();
        }
    }
}

// A modal card with a scrolling list pinned under its header, kept between the bars: the list
// gives up height first so that its rows keep their size, and the card shrinks only once the list
// is down to two rows.
TEST_F(FitHeightTest, ACardWithAListShortensItsListBeforeItShrinks) {
    GameObject* root = UIRootTwoD::Instance().modalCanvas->CreateChild("Window")->CreateChild("Root");
    AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject* card = root->CreateChild("card");
    AddRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 1640.0f});
    GameObject* list = card->CreateChild("list");
    // Anchor and pivot are both at the top, so a shorter list keeps its place under the header and
    // only its lower edge moves up.
    AddRect(list, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -290.0f}, {920.0f, 1180.0f})->pivot = {0.5f, 1.0f};
    list->AddComponent<ScrollList>();
    GameObject* foot = card->CreateChild("foot");
    AddRect(foot, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {920.0f, 120.0f});
    FitHeight* fit = root->AddComponent<FitHeight>();
    fit->KeepBetweenBars();
    const Canvas& canvas = *UiLayout::CanvasOf(*root);

    struct Case {
        glm::ivec2 screen;
        float interfaceScale;
        // The list gives up what the card lacks: 1640 - 1540 = 100 leaves 1180 - 100 = 1080 in
        // portrait, and 1640 - 1060 = 580 leaves 600 in landscape.
        float listHeight;
        // Stays 1 until the list is at its minimum. At 820 units the card without its list still
        // takes 1640 - 1180 = 460, and with the shortest list 880, so the rest comes from scaling
        // by 820 / 880.
        float scale;
    };
    // Between the bars a portrait canvas has 1540 units, a landscape one 1060, and the largest
    // interface scale there 820.
    const Case cases[] = {
        {{540, 960}, 1.0f, 1080.0f, 1.0f},
        {{1280, 720}, 1.0f, 600.0f, 1.0f},
        {{1280, 720}, 1.2f, FitHeight::MIN_LIST_HEIGHT, 820.0f / 880.0f},
        {{540, 960}, 1.0f, 1080.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " at " +
                     std::to_string(c.interfaceScale));
        UiScreen::SetSize(c.screen);
        UiScreen::SetInterfaceScale(c.interfaceScale);
        RunUiFrames(1);
        EXPECT_NEAR(root->transform.LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(list->GetComponent<RectTransform>()->sizeDelta.y, c.listHeight, 0.5f);
        const UiRect shownCard = UiLayout::SpaceOf(*card)->CanvasRect();
        EXPECT_GE(shownCard.min.y, FitHeight::BOTTOM_BAR - 0.5f);
        EXPECT_LE(shownCard.Max().y, canvas.Size().y - FitHeight::CURRENCY_BAR + 0.5f);
        const UiRect shownList = UiLayout::SpaceOf(*list)->CanvasRect();
        const UiRect shownFoot = UiLayout::SpaceOf(*foot)->CanvasRect();
        EXPECT_GE(shownList.min.y, shownFoot.Max().y - 0.5f) << "the list ends above the card's foot";
        EXPECT_LE(shownList.Max().y, shownCard.Max().y) << "the list starts inside the card";
    }
}

}  // namespace
}  // namespace pawtel
