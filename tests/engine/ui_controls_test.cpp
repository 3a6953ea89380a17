/*
 * Tests the interface controls by building small object trees under a canvas and then asking for
 * rects, hitting them with pointer events or drawing them into a recorder. Layout runs from the
 * canvas down through anchors, pivots, scales and turns, and UiSystem uses the result to find the
 * object under a screen point and to send it presses, drags and wheel steps. Canvas coordinates
 * have y going up and screen coordinates have y going down, so tests convert with Screen before
 * they touch UiSystem. Scene, singletons, UiSystem and screen size are shared by the whole
 * process, so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {
namespace {

// The defaults make a 100 by 100 rect centred in its parent. size is added to the span between the
// anchors, so with stretched anchors it may be negative and then acts as a margin.
struct RectLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

class UiControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Called before and after a test, so that neither a screen size set by an earlier test nor
    // objects left in the scene can change a result.
    static void Reset() {
        Scene::ResetForTest();
        SingletonRegistry::ResetForTest();
        UiSystem::Instance().ResetForTest();
        UiScreen::ResetForTest();
    }

    static GameObject* MakeCanvas(CanvasLayer layer) {
        GameObject* object = Scene::Current().Create("Canvas");
        object->AddComponent<Canvas>()->layer = layer;
        return object;
    }
    static GameObject* MakeRect(GameObject* parent, const std::string& name, const RectLayout& layout) {
        GameObject* object = parent->CreateChild(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = layout.anchorMin;
        rect->anchorMax = layout.anchorMax;
        rect->pivot = layout.pivot;
        rect->anchoredPosition = layout.position;
        rect->sizeDelta = layout.size;
        return object;
    }
    // Dereferences what SpaceOf returns without a check, so the object must have a layout.
    static UiRect RectOf(const GameObject& object) { return UiLayout::SpaceOf(object)->CanvasRect(); }
    // Screen pixels of a canvas point while the screen is the reference size (scale 1, y flipped).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {canvasPoint.x, 1920.0f - canvasPoint.y}; }
};

TEST_F(UiControlsTest, RectsFollowAnchorsPivotAndSizeInsideTheParent) {
    struct Case {
        const char* what;
        RectLayout layout;
        glm::vec2 min;
        glm::vec2 size;
    };
    // Centred: the anchor point is (540, 960), and half the size goes off for the pivot, giving
    // (490, 860). Stretched: 1080 - 40 = 1040 wide, with the 40 split into 20 on either side.
    // Right edge: the pivot sits at 1080 - 30 = 1050 and the whole width of 200 lies to its left,
    // so the rect starts at 850.
    const Case cases[] = {
        {"centred, fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200}},
         {490, 860},
         {100, 200}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}},
         {20, 30},
         {1040, 1860}},
        {"strip along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}, {0, 1770}, {1080, 150}},
        {"pinned bottom-left", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}}, {10, 20}, {50, 50}},
        {"right edge, pivot right",
         {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {200, 100}},
         {850, 910},
         {200, 100}},
        {"left half", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {540, 1920}},
    };
    GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
    for (const Case& c : cases) {
        const UiRect rect = RectOf(*MakeRect(canvas, c.what, c.layout));
        EXPECT_FLOAT_EQ(rect.min.x, c.min.x) << c.what;
        EXPECT_FLOAT_EQ(rect.min.y, c.min.y) << c.what;
        EXPECT_FLOAT_EQ(rect.size.x, c.size.x) << c.what;
        EXPECT_FLOAT_EQ(rect.size.y, c.size.y) << c.what;
    }
}

TEST_F(UiControlsTest, ChildrenLayOutInsideTheirParentsMovedAndScaledRect) {
    GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
    GameObject* panel =
        MakeRect(canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    // Anchor and pivot are both the top-right corner, so this rect's Max is exactly that corner of
    // the panel.
    GameObject* corner = MakeRect(panel, "corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});
    panel->transform.SetLocalScale(glm::vec3(2.0f));
    panel->transform.SetLocalPosition(glm::vec3(10.0f, -20.0f, 0.0f));
    const UiRect rect = RectOf(*corner);
    // The panel's pivot sits at (550, 940); its top-right corner is 200 of its units away, doubled.
    EXPECT_FLOAT_EQ(rect.Max().x, 550.0f + 400.0f);
    EXPECT_FLOAT_EQ(rect.Max().y, 940.0f + 400.0f);
    // The panel's scale of 2 reaches its child, so 100 by 50 becomes 200 by 100 on the canvas.
    EXPECT_FLOAT_EQ(rect.size.x, 200.0f);
    EXPECT_FLOAT_EQ(rect.size.y, 100.0f);
}

TEST_F(UiControlsTest, TheCanvasScaleBlendsWidthAndHeightByTheMatchFactor) {
    struct Case {
        glm::ivec2 screen;
        float match;
        float scale;
    };
    // On a 1080 by 1080 screen the width ratio is 1 and the height ratio is 1080 / 1920 = 0.5625.
    // Halfway gives 0.75, the square root of their product. A plain average would give 0.78125.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},      {{540, 960}, 1.0f, 0.5f},    {{1080, 1080}, 0.0f, 1.0f},
        {{1080, 1080}, 1.0f, 0.5625f}, {{1080, 1080}, 0.5f, 0.75f},
    };
    Canvas* canvas = MakeCanvas(CanvasLayer::Normal)->GetComponent<Canvas>();
    for (const Case& c : cases) {
        UiScreen::SetSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " " << c.match;
        // The two conversions have to undo each other at whatever scale the case sets.
        const glm::vec2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({12.0f, 34.0f}));
        EXPECT_NEAR(back.x, 12.0f, 1e-3f);
        EXPECT_NEAR(back.y, 34.0f, 1e-3f);
    }
}

TEST_F(UiControlsTest, AnExpandingCanvasKeepsTheWholeReferenceScreenOnAnyWindow) {
    struct Case {
        glm::ivec2 screen;
        float landscapeHeight;
        float scale;
        glm::vec2 size;
    };
    // The smaller of the two ratios wins: 1280 by 720 gives 720 / 1920 = 0.375, and the canvas
    // widens to 1280 / 0.375 = 3413.3. With a landscape height of 1440 the scale is 720 / 1440 =
    // 0.5. In the last row 1000 / 200 = 5 would leave too little width, so the scale is held at
    // 1100 / 1080, and the height becomes 1000 / 1.0185 = 981.8.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f, {1080.0f, 1920.0f}},
        {{1280, 720}, 0.0f, 0.375f, {3413.333f, 1920.0f}},
        {{540, 1200}, 0.0f, 0.5f, {1080.0f, 2400.0f}},
        // A shorter landscape height scales a landscape window only, and never past its width.
        {{1280, 720}, 1440.0f, 0.5f, {2560.0f, 1440.0f}},
        {{540, 960}, 1440.0f, 0.5f, {1080.0f, 1920.0f}},
        {{1000, 900}, 1440.0f, 0.625f, {1600.0f, 1440.0f}},
        {{1100, 1000}, 200.0f, 1100.0f / 1080.0f, {1080.0f, 981.818f}},
    };
    Canvas* canvas = MakeCanvas(CanvasLayer::Normal)->GetComponent<Canvas>();
    canvas->screenMatch = Canvas::ScreenMatch::Expand;
    for (const Case& c : cases) {
        UiScreen::SetSize(c.screen);
        canvas->landscapeHeight = c.landscapeHeight;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiControlsTest, ThePointerTestWalksTheCanvasesFromTheTopLayerDown) {
    GameObject* normal = MakeCanvas(CanvasLayer::Normal);
    GameObject* background = MakeRect(normal, "background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    background->AddComponent<Image>();
    GameObject* late = MakeRect(normal, "late", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    late->AddComponent<Image>();
    // Created first but on a higher layer: it still comes first.
    GameObject* modal = MakeCanvas(CanvasLayer::Modal);
    // The empty layout uses the defaults, a square of 100 around the centre. The label below gets
    // the same rect and so covers the dialog completely.
    GameObject* dialog = MakeRect(modal, "dialog", {});
    dialog->AddComponent<Image>();
    GameObject* label = MakeRect(dialog, "label", {});
    label->AddComponent<Text>();

    UiSystem& ui = UiSystem::Instance();
    const glm::vec2 centre = Screen({540, 960});
    EXPECT_EQ(ui.Raycast(centre), dialog) << "a text does not catch the pointer by default";
    EXPECT_EQ(ui.Raycast(Screen({50, 50})), late) << "the later sibling is drawn over the background";
    EXPECT_EQ(ui.Raycast(Screen({500, 500})), background);

    // The group sits on the canvas object and covers what is below it, so the pointer falls
    // through the dialog to the layer underneath.
    modal->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(ui.Raycast(centre), background);
    background->SetActive(false);
    // The late image is still active but covers just the bottom-left corner, so nothing is left at
    // the centre.
    EXPECT_EQ(ui.Raycast(centre), nullptr);
    EXPECT_FALSE(ui.IsPointerOverUI(centre));
}

TEST_F(UiControlsTest, AMaskHidesItsChildrenFromThePointerOutsideItsRect) {
    GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
    GameObject* window =
        MakeRect(canvas, "window", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    window->AddComponent<Mask>();
    GameObject* wide =
        MakeRect(window, "wide", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 50}});
    wide->AddComponent<Image>();
    EXPECT_EQ(UiSystem::Instance().Raycast(Screen({540, 960})), wide);
    // The wide image spans 40 to 1040, so 900 is on it, but the mask lets through 440 to 640. The
    // window has no image of its own to catch the pointer instead.
    EXPECT_EQ(UiSystem::Instance().Raycast(Screen({900, 960})), nullptr);
}

// Keeps the quads the interface draws.
class QuadRecorder : public Renderer {
  public:
    // The same size as the reference screen, so the scale is 1 and recorded positions can be
    // compared with canvas units.
    glm::ivec2 ViewportPixels() const override { return {1080, 1920}; }
    void DrawQuad(const QuadDraw& quad, DrawSpace) override { quads.push_back(quad); }
    void DrawText(const TextDraw&, DrawSpace) override {}
    glm::vec2 MeasureText(std::string_view, float, float) override { return {}; }
    void PushScissor(const ScissorRect&) override {}
    void PopScissor() override {}
    std::vector<QuadDraw> quads;
};

// A turned control carries its children round its pivot, each turned by its parents' turns and
// its own, and its pictures are drawn turned; its upright rectangle stays where the pointer hits.
TEST_F(UiControlsTest, ATurnedParentCarriesItsChildrenRoundItsPivotAndDrawsThemTurned) {
    GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
    GameObject* wheel =
        MakeRect(canvas, "wheel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    // Centred on the wheel's pivot, so turning the wheel leaves the segment in place and the icon
    // stays 150 from the centre.
    GameObject* segment =
        MakeRect(wheel, "segment", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
    GameObject* icon =
        MakeRect(segment, "icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {40, 40}});
    icon->AddComponent<Image>();
    wheel->transform.SetLocalEulerDegrees({0.0f, 0.0f, 60.0f});
    segment->transform.SetLocalEulerDegrees({0.0f, 0.0f, 30.0f});

    const UiSpace space = *UiLayout::SpaceOf(*icon);
    // The turns of wheel, segment and icon add up: 60 + 30 + 0 = 90.
    EXPECT_NEAR(space.rotationDegrees, 90.0f, 1e-3f);
    // A quarter turn anticlockwise takes the point above the centre to its left.
    EXPECT_NEAR(space.origin.x, 540.0f - 150.0f, 1e-3f);
    EXPECT_NEAR(space.origin.y, 960.0f, 1e-3f);
    EXPECT_EQ(UiSystem::Instance().Raycast(Screen({540.0f - 150.0f, 960.0f})), icon);

    QuadRecorder renderer;
    UiSystem::Instance().Draw(renderer);
    // The icon is the one object here with a picture, so it gives the one quad.
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_NEAR(renderer.quads[0].rotationDegrees, 90.0f, 1e-3f);
    EXPECT_NEAR(renderer.quads[0].center.x, 540.0f - 150.0f, 1e-3f);
}

// Puts one 200 by 200 button at the centre of the canvas, covering 440 to 640 across and 860 to
// 1060 up, with a listener that counts clicks.
class ButtonTest : public UiControlsTest {
  protected:
    void SetUp() override {
        // The base SetUp clears the scene, so it has to run before anything is built.
        UiControlsTest::SetUp();
        GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
        buttonObject =
            MakeRect(canvas, "button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        image = buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }
    // Plays a whole gesture in canvas coordinates. The move comes before the release, as it would
    // with a real pointer.
    void Press(glm::vec2 down, glm::vec2 up) {
        UiSystem::Instance().PointerDown(Screen(down));
        UiSystem::Instance().PointerMove(Screen(up));
        UiSystem::Instance().PointerUp(Screen(up));
    }

    GameObject* buttonObject = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    struct Case {
        const char* what;
        glm::vec2 down;
        glm::vec2 up;
        int clicks;
    };
    const glm::vec2 inside{540, 960};
    // One unit inside the button's top-right corner at (640, 1060).
    const glm::vec2 edge{639, 1059};
    const glm::vec2 outside{700, 960};
    const Case cases[] = {
        {"down and up inside", inside, inside, 1},
        {"down inside, up at the far corner", inside, edge, 1},
        {"down inside, up outside", inside, outside, 0},
        {"down outside, up inside", outside, inside, 0},
        {"down and up outside", outside, outside, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Press(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The pressed state has to end with the gesture even when the release lands elsewhere and
        // no click fires.
        EXPECT_FALSE(button->IsPressed()) << c.what;
    }
}

TEST_F(ButtonTest, ShowsItsPressedLookWhileHeld) {
    UiSystem::Instance().PointerDown(Screen({540, 960}));
    EXPECT_TRUE(button->IsPressed());
    // Read right after the press with no frame in between, so the tint has to change in the event
    // itself.
    EXPECT_EQ(image->lookTint, button->pressedColor);
    EXPECT_EQ(clicks, 0) << "nothing fires on the press itself";
    UiSystem::Instance().PointerUp(Screen({540, 960}));
    EXPECT_EQ(image->lookTint, button->normalColor);
    EXPECT_EQ(clicks, 1);
}

// Held, the button is drawn a tenth smaller about its centre yet still hit at its full size, so
// a release at its corner clicks; let go, it springs back past its size and settles.
TEST_F(ButtonTest, AHeldButtonIsDrawnPressedDownAndSpringsBackWhenLetGo) {
    // DrawnOf gives the space used for drawing, which the press animation shrinks. The layout rect
    // used for hits stays as it is.
    const auto drawnWidth = [this] { return UiSystem::DrawnOf(*buttonObject)->space.CanvasRect().size.x; };
    const auto drawnCentre = [this] { return UiSystem::DrawnOf(*buttonObject)->space.CanvasRect().Center(); };
    UiSystem::Instance().PointerDown(Screen({540, 960}));
    // The look follows the clock, so time has to pass before the width changes. A tenth of a
    // second is enough for the whole press.
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(drawnWidth(), 200.0f * Button::PRESSED_SCALE);
    EXPECT_FLOAT_EQ(drawnCentre().x, 540.0f);
    EXPECT_FLOAT_EQ(drawnCentre().y, 960.0f);
    // Pressed, the drawn half width is 90, so the picture ends at 630. The release at 639 lies
    // beyond it but within the layout's 640.
    UiSystem::Instance().PointerUp(Screen({639, 1059}));
    EXPECT_EQ(clicks, 1) << "released inside its full rectangle, outside the drawn one";
    Time::BeginFrame(0.1f);
    EXPECT_GT(drawnWidth(), 200.0f) << "it springs back past its size";
    // Together with the step before, this goes past the end of the spring, so the width has to be
    // back at exactly 200.
    Time::BeginFrame(Button::SPRING_SECONDS);
    EXPECT_FLOAT_EQ(drawnWidth(), 200.0f);
}

TEST_F(ButtonTest, ADisabledButtonOrOneUnderANonInteractableGroupNeverClicks) {
    button->SetInteractable(false);
    Press({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->lookTint, button->disabledColor);

    button->SetInteractable(true);
    // The group goes on the canvas above the button, so this also checks that the setting is
    // inherited from a parent.
    auto* group = buttonObject->Parent()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Press({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);

    // Allows clicks again, so that the last part depends on the button's own flag alone.
    group->interactable = true;
    UiSystem::Instance().PointerDown(Screen({540, 960}));
    // The press was accepted while the button was enabled, so the flag has to be looked at again
    // on release.
    button->SetInteractable(false);
    UiSystem::Instance().PointerUp(Screen({540, 960}));
    EXPECT_EQ(clicks, 0) << "disabled between press and release";
}

TEST_F(ButtonTest, ClearedListenersAreNotCalledAndAListenerMayClearTheList) {
    // Drops the counting listener added by the fixture, which is why clicks stays 0 below.
    button->RemoveAllListeners();
    int later = 0;
    button->AddListener([this, &later] {
        // The listener removes itself while it is running, so the click must not depend on the
        // live list staying intact.
        button->RemoveAllListeners();
        ++later;
    });
    button->AddListener([&later] { ++later; });
    Press({540, 960}, {540, 960});
    EXPECT_EQ(later, 2) << "the click runs over the list as it was";
    EXPECT_EQ(clicks, 0);
    Press({540, 960}, {540, 960});
    EXPECT_EQ(later, 2);
}

// Builds a 400 by 400 view covering 760 to 1160 up the canvas, with content 1000 tall hung from
// its top edge. The row fills the top 100 of that content, from 1060 to 1160, and counts its
// clicks.
class ScrollListTest : public UiControlsTest {
  protected:
    void SetUp() override {
        UiControlsTest::SetUp();
        GameObject* canvas = MakeCanvas(CanvasLayer::Normal);
        GameObject* view =
            MakeRect(canvas, "view", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
        view->AddComponent<Image>();
        list = view->AddComponent<ScrollList>();
        // No call here gives this rect to the list, so the list has to find it by itself.
        content = MakeRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}})
                      ->GetComponent<RectTransform>();
        GameObject* row =
            MakeRect(content->gameObject(), "row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
        row->AddComponent<Image>();
        row->AddComponent<Button>()->AddListener([this] { ++rowClicks; });
    }

    ScrollList* list = nullptr;
    RectTransform* content = nullptr;
    int rowClicks = 0;
};

TEST_F(ScrollListTest, ContentStaysCoveringTheViewport) {
    struct Case {
        float scrollBy;
        float expected;
    };
    // The content is 600 taller than the viewport: its offset stays within [0, 600].
    const Case cases[] = {{300, 300}, {250, 550}, {100, 600}, {-50, 550}, {-1000, 0}, {-10, 0}, {5000, 600}};
    // The offset carries over from row to row: 0 + 300 = 300, then 550, then 650 held at 600, then
    // back to 550, and -1000 stops at 0.
    for (const Case& c : cases) {
        list->ScrollBy({0, c.scrollBy});
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.expected) << c.scrollBy;
        EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f) << "horizontal scrolling is off";
    }
}

TEST_F(ScrollListTest, ShortContentRestsAtTheTop) {
    // 100 is less than the viewport's 400, so there is nothing to scroll and 0 is the one offset
    // allowed.
    content->sizeDelta.y = 100;
    list->ScrollBy({0, 300});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    content->anchoredPosition.y = -120;
    // The offset was written directly, past the limits ScrollBy keeps, so it is Update that has to
    // bring it back.
    list->Update();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(ScrollListTest, DraggingScrollsAndCancelsTheRowPressTheWheelScrollsByItsStep) {
    UiSystem& ui = UiSystem::Instance();
    // The middle of the row while the content is not scrolled.
    const glm::vec2 row = Screen({540, 1110});
    ui.PointerDown(row);
    // Less y on the screen means the pointer goes up. The content follows it, so the offset grows
    // by the same 80.
    ui.PointerMove(row - glm::vec2(0, 80));
    ui.PointerUp(row - glm::vec2(0, 80));
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80.0f);
    EXPECT_EQ(rowClicks, 0) << "a drag is not a tap";

    // A negative wheel value scrolls further down the content, the same direction as the drag
    // above.
    EXPECT_TRUE(ui.Wheel(Screen({540, 960}), -1.0f));
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80.0f + list->wheelStep);
    EXPECT_FALSE(ui.Wheel(Screen({10, 10}), -1.0f)) << "no list under the pointer";

    // Back to the top, because at an offset of 80 or more the row's lower edge is at 1140 or
    // higher and the point at 1110 would miss it.
    content->anchoredPosition.y = 0;
    ui.PointerDown(row);
    // Five pixels are too few to count as a drag, so the press on the row stays alive.
    ui.PointerMove(row - glm::vec2(0, 5));
    ui.PointerUp(row - glm::vec2(0, 5));
    EXPECT_EQ(rowClicks, 1) << "a small wobble still taps";
}

TEST_F(UiControlsTest, ImageFillAmountIsClampedAndNanReadsAsEmpty) {
    Image image;
    // NaN needs a rule of its own, since comparisons with it are false and a plain clamp would let
    // it through.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}};
    for (const auto& [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.FillAmount(), kept) << given;
    }
}

TEST_F(UiControlsTest, TextSizeIsEstimatedWithoutARenderer) {
    // Two letters of 22 each at size 40, and a line height of 48. A width limit of 0 means no
    // wrapping.
    EXPECT_EQ(Text::EstimateSize("ab", 40.0f, 0.0f), glm::vec2(44.0f, 48.0f));
    // These characters count as 40 wide each, by character and not by byte, although each takes
    // three bytes in UTF-8.
    EXPECT_EQ(Text::EstimateSize("没钱", 40.0f, 0.0f), glm::vec2(80.0f, 48.0f));
    EXPECT_EQ(Text::EstimateSize("ab\nabcd", 40.0f, 0.0f), glm::vec2(88.0f, 96.0f));
    // Two letters fit into 50, so four make two lines. The reported width is the limit of 50, not
    // the 44 that a line takes up.
    EXPECT_EQ(Text::EstimateSize("abcd", 40.0f, 50.0f), glm::vec2(50.0f, 96.0f));
}

}  // namespace
}  // namespace pawtel
