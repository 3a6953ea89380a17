/*
 * Drives the window manager through opening, closing, groups, masks, animations, focus orders and
 * failures, using small windows made for these tests. The fixture registers each window type under
 * its name and writes a matching JSON template to a temporary root; the manager loads a template
 * when the window is first asked for and keeps the window afterwards. Recording windows append
 * their steps to the shared events list, and log lines land in the fixture's sink, so tests
 * compare both in exact order. Several tests clear one of them midway to look at only what
 * follows.
 */
#include "ui/framework/window_mgr.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.hpp"
#include "engine/services/log.hpp"
#include "refdata/temp_resource_root.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/mask_item_view.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

// Shared by the whole file because the manager creates the windows itself, which leaves a test no
// chance to hand them a recorder. SetUp empties it, or steps from an earlier test would show up in
// the next.
std::vector<std::string> events;

// Lets a string literal be a template argument, so that each name makes a window type of its own.
// The characters are copied into a public array because a template argument cannot be a pointer to
// a literal.
template <size_t N>
struct FixedName {
    // N counts the closing zero: "GroupZero" gives N = 10, and View returns the 9 characters
    // before it.
    char text[N];
    constexpr FixedName(const char (&name)[N]) {
        for (size_t i = 0; i < N; ++i) {
            text[i] = name[i];
        }
    }
    // The view points into this object. For a template argument that object lives as long as the
    // program, so TYPE_NAME stays valid.
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// A window that records its sequence steps as "Name:Step".
template <FixedName NAME>
class RecordingWindow : public BaseWindowWrapper<RecordingWindow<NAME>> {
  public:
    // The name the window is registered and looked up by, also the prefix of its recorded steps.
    static constexpr std::string_view TYPE_NAME = NAME.View();

    void OnPreOpen() override { Record("OnPreOpen"); }
    void OnOpen() override { Record("OnOpen"); }
    void OnPreClose() override { Record("OnPreClose"); }
    void OnClose() override {
        Record("OnClose");
        // The base class has work of its own at closing, so the step is recorded first and then
        // passed on.
        BaseWindow::OnClose();
    }

  private:
    static void Record(const char* step) { events.push_back(std::string(TYPE_NAME) + ":" + step); }
};

using GroupOneA = RecordingWindow<"GroupOneA">;
using GroupOneB = RecordingWindow<"GroupOneB">;
using GroupZero = RecordingWindow<"GroupZero">;
using Animated = RecordingWindow<"Animated">;
using Outside = RecordingWindow<"Outside">;
using Ordered = RecordingWindow<"Ordered">;

// A window that looks up controls its template lacks and that needs data to show.
class Picky : public BaseWindowWrapper<Picky> {
  public:
    static constexpr std::string_view TYPE_NAME = "Picky";

    // Of the four lookups two succeed, the Content object and its Image. The missing child and the
    // missing Button must each log one line, in this order.
    void InitCtrl() override {
        GameObject& window = *gameObject();
        content = FindObject(window, "Content");
        FindObject(window, "Content/Missing");
        FindControl<Button>(window, "Content");
        FindControl<Image>(window, "Content");
    }
    // An empty answer means the window has what it needs; other text is what the log names, as in
    // "opened without its room".
    std::string_view MissingData() const override { return hasData ? "" : "its room"; }

    GameObject* content = nullptr;
    bool hasData = false;
};

// A window that shows one room and so opens only with it.
class Roomed : public BaseWindowWrapper<Roomed> {
  public:
    static constexpr std::string_view TYPE_NAME = "Roomed";

    // Its parameter is the data OpenWindow must be given: OpenWindow<Roomed>(7) ends with shown at
    // 7.
    void Prepare(int room) { shown = room; }
    int shown = 0;
};

// Opening a window without the data it declares, or with data of another kind, does not compile.
static_assert(OpensWith<GroupZero> && !OpensWith<GroupZero, int>);
// A string is refused because Prepare takes an int, and no argument is refused because Prepare
// needs one.
static_assert(OpensWith<Roomed, int> && !OpensWith<Roomed> && !OpensWith<Roomed, std::string>);

// Builds a window with a WindowInfo, the script registered under the same name, and a Content
// child of 200 by 200 with an Image. The settings are pasted in as they are after a comma, so they
// must be at least one JSON member, without braces around them.
std::string WindowTemplate(std::string_view name, std::string_view settings) {
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "WindowInfo", )" +
           std::string(settings) + R"(}, {"type": ")" + std::string(name) +
           R"("}], "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}]}]})";
}

class WindowMgrTest : public ::testing::Test {
  protected:
    // The world is reset before anything is registered or written, so each test starts without
    // windows, and no window is created until a test asks for one. That leaves a test free to
    // rewrite a template first.
    void SetUp() override {
        ResetUiWorld();
        events.clear();
        ComponentRegistry& registry = ComponentRegistry::Instance();
        registry.Register<GroupOneA>("GroupOneA");
        registry.Register<GroupOneB>("GroupOneB");
        registry.Register<GroupZero>("GroupZero");
        registry.Register<Animated>("Animated");
        registry.Register<Outside>("Outside");
        registry.Register<Picky>("Picky");
        registry.Register<Roomed>("Roomed");
        registry.Register<Ordered>("Ordered");
        root_.Write("ui/Win_GroupOneA.json", WindowTemplate("GroupOneA", R"("group": 1, "mask": true)"));
        root_.Write("ui/Win_GroupOneB.json", WindowTemplate("GroupOneB", R"("group": 1, "mask": true)"));
        root_.Write("ui/Win_GroupZero.json",
                    WindowTemplate("GroupZero", R"("windowType": "Modal", "mask": true)"));
        root_.Write("ui/Win_Animated.json",
                    WindowTemplate("Animated",
                                   R"("openAnimType": "Scale", "closeAnimType": "Alpha", "animTime": 0.3)"));
        root_.Write("ui/Win_Outside.json", WindowTemplate("Outside", R"("closeOnEmpty": true)"));
        root_.Write("ui/Win_Picky.json", WindowTemplate("Picky", R"("mask": false)"));
        root_.Write("ui/Win_Roomed.json", WindowTemplate("Roomed", R"("mask": false)"));
        // Valid JSON but no components, so the template loads and the window script is what is
        // missing.
        root_.Write("ui/Win_Bare.json", R"({"name": "Bare"})");
        // Content exists, while btnGone and btnAway do not. The entry beginning with # is not
        // reported as missing.
        root_.Write("ui/Win_Ordered.json",
                    WindowTemplate("Ordered", R"("focusOrder": ["Content", "Content/btnGone", "#rooms"],
                                                 "focusDefault": "Content/btnAway")"));
        root_.Write("ui/Prefab/WindowMask.json",
                    R"({"name": "WindowMask", "components": [{"type": "Image"}]})");
        root_.Write("ui/Prefab/WindowClose.json",
                    R"({"name": "WindowClose", "components": [{"type": "Image"}, {"type": "Button"}]})");
    }
    void TearDown() override { ResetUiWorld(); }

    static WindowMgr& Mgr() { return WindowMgr::Instance(); }
    static GameObject& ObjectOf(std::string_view name) { return *Mgr().GetWindow(name)->gameObject(); }

    TempResourceRoot root_;
    RecordingLogSink sink_;
    // Declared after sink_, whose address it holds, so it is destroyed first. As a member it is in
    // place before SetUp runs and catches what is logged there too.
    ScopedLogSink scope_{&sink_};
};

TEST_F(WindowMgrTest, OpeningAGroupedWindowClosesItsGroupButNeverGroupZero) {
    // Its template names no group, which makes it group 0. Opening a window of group 1 leaves it
    // alone, yet CloseGroupWindow(0) below does close it.
    Mgr().OpenWindow<GroupZero>();
    Mgr().OpenWindow<GroupOneA>();
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"GroupZero", "GroupOneA"}));
    events.clear();

    Mgr().OpenWindow<GroupOneB>();
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"GroupZero", "GroupOneB"}));
    EXPECT_EQ(events, (std::vector<std::string>{"GroupOneA:OnPreClose", "GroupOneA:OnClose",
                                                "GroupOneB:OnPreOpen", "GroupOneB:OnOpen"}))
        << "B's group is closed first; without an animation OnOpen runs before OpenWindow returns";
    EXPECT_FALSE(ObjectOf("GroupOneA").ActiveSelf());
    EXPECT_TRUE(ObjectOf("GroupZero").ActiveSelf());

    Mgr().CloseGroupWindow(0);
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"GroupOneB"}));
}

TEST_F(WindowMgrTest, OpeningTwiceRunsTheOpenSequenceOnceAndClosingAClosedWindowDoesNothing) {
    Mgr().OpenWindow("GroupZero");
    Mgr().OpenWindow("GroupZero");
    EXPECT_EQ(events, (std::vector<std::string>{"GroupZero:OnPreOpen", "GroupZero:OnOpen"}));
    EXPECT_EQ(Mgr().openList.size(), 1u);

    events.clear();
    // The close has to build the window to find out that it is not open, so the window ends up in
    // allList, inactive and with no steps recorded.
    Mgr().CloseWindow("GroupOneA");
    EXPECT_TRUE(events.empty());
    ASSERT_NE(Mgr().allList.at("GroupOneA"), nullptr) << "closing a never-opened window creates it";
    EXPECT_FALSE(ObjectOf("GroupOneA").ActiveSelf());
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"GroupZero"}));
}

TEST_F(WindowMgrTest, WindowsLiveOnTheLayerOfTheirType) {
    // Asking for a window builds it on the layer of its type without opening it. GroupZero is on
    // the modal layer because its template says Modal; GroupOneA names no type and lands on the
    // normal one.
    EXPECT_EQ(ObjectOf("GroupZero").Parent(), UIRootTwoD::Instance().modalCanvas);
    EXPECT_EQ(ObjectOf("GroupOneA").Parent(), UIRootTwoD::Instance().normalCanvas);
    EXPECT_EQ(ObjectOf("GroupOneA").Name(), "Win_GroupOneA");
    EXPECT_FLOAT_EQ(UIRootTwoD::Instance().tipCanvas->GetComponent<Canvas>()->matchWidthOrHeight,
                    UIRootTwoD::TIPS_MATCH);
}

TEST_F(WindowMgrTest, EachMaskedWindowGetsAMaskRightBehindItAndAReturnedMaskIsReused) {
    // Without Modal this window shares the normal layer with GroupOneA. Sibling indexes can only
    // be compared under one parent, and the rewrite must come before the first use, while the
    // template is still unread.
    root_.Write("ui/Win_GroupZero.json", WindowTemplate("GroupZero", R"("mask": true)"));
    Mgr().OpenWindow<GroupZero>();
    Mgr().OpenWindow<GroupOneA>();
    GameObject& lower = ObjectOf("GroupZero");
    GameObject& upper = ObjectOf("GroupOneA");
    BaseWindow* upperWindow = Mgr().GetWindow("GroupOneA");
    ASSERT_NE(Mgr().GetWindow("GroupZero")->mask, nullptr);
    ASSERT_NE(upperWindow->mask, nullptr);
    GameObject* lowerMask = Mgr().GetWindow("GroupZero")->mask->ItemGO;
    GameObject* upperMask = upperWindow->mask->ItemGO;
    EXPECT_NE(lowerMask, upperMask);
    // Together the three checks fix the order: lower mask, lower window, upper mask, upper window,
    // with nothing between them.
    EXPECT_EQ(lowerMask->SiblingIndex() + 1, lower.SiblingIndex());
    EXPECT_EQ(lower.SiblingIndex() + 1, upperMask->SiblingIndex());
    EXPECT_EQ(upperMask->SiblingIndex() + 1, upper.SiblingIndex());
    EXPECT_EQ(upperMask->Name(), "Mask");

    // Kept aside because closing sets the window's own mask pointer to null.
    MaskItemView* returned = upperWindow->mask;
    Mgr().CloseWindow<GroupOneA>();
    EXPECT_EQ(returned->State, UIMaskState::None);
    EXPECT_FALSE(upperMask->ActiveSelf());
    EXPECT_EQ(upperWindow->mask, nullptr);

    Mgr().OpenWindow<GroupOneB>();
    EXPECT_EQ(Mgr().GetWindow("GroupOneB")->mask, returned);
    // Three windows have been opened but only two were masked at a time, so two masks are enough.
    EXPECT_EQ(Mgr().maskItemViewList.size(), 2u);
    EXPECT_EQ(upperMask->SiblingIndex() + 1, ObjectOf("GroupOneB").SiblingIndex());
}

TEST_F(WindowMgrTest, AnimationsRunOnUnscaledTimeAndACloseStopsTheOpening) {
    // With the time scale at zero, scaled time stands still, so an animation using it would never
    // end.
    Time::SetTimeScale(0.0f);
    Mgr().OpenWindow<Animated>();
    GameObject& window = ObjectOf("Animated");
    EXPECT_EQ(window.transform.LocalScale(), glm::vec3(0.0f));
    // 17 frames are 0.283 s, short of the 0.3 s animation; two more make 0.317 s and finish it.
    RunUiFrames(17);
    EXPECT_EQ(events, (std::vector<std::string>{"Animated:OnPreOpen"})) << "0.3 s have not passed";
    RunUiFrames(2);
    EXPECT_EQ(events.back(), "Animated:OnOpen");
    EXPECT_EQ(window.transform.LocalScale(), glm::vec3(1.0f));

    Mgr().CloseWindow<Animated>();
    // 9 frames are 0.15 s, about half of the fade, so the window is still active and partly
    // transparent.
    RunUiFrames(9);
    EXPECT_TRUE(window.ActiveSelf()) << "still fading";
    EXPECT_LT(Mgr().GetWindow("Animated")->canvasGroup->alpha, 1.0f);
    RunUiFrames(10);
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_EQ(events.back(), "Animated:OnClose");

    events.clear();
    Mgr().OpenWindow<Animated>();
    // Five frames are 0.083 s, well inside the opening. The 30 frames after the close would be
    // long enough for a forgotten opening to finish and add OnOpen to the list.
    RunUiFrames(5);
    Mgr().CloseWindow<Animated>();
    RunUiFrames(30);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Animated:OnPreOpen", "Animated:OnPreClose", "Animated:OnClose"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(WindowMgrTest, TappingOutsideTheContentClosesAWindowThatAsksForIt) {
    Mgr().OpenWindow<Outside>();
    GameObject& window = ObjectOf("Outside");
    ASSERT_NE(window.ChildAt(0), nullptr);
    EXPECT_EQ(window.ChildAt(0)->Name(), "EmptyClose") << "behind all content";

    // The tap hits the centre of Content, which lies in front of EmptyClose and keeps the tap from
    // it.
    TapUi(*window.Find("Content"));
    EXPECT_TRUE(Mgr().IsOpen("Outside"));

    // Close to a corner of the screen, where the Content does not reach and EmptyClose takes the
    // tap.
    const glm::vec2 corner{5.0f, 5.0f};
    UiSystem::Instance().PointerDown(corner);
    UiSystem::Instance().PointerUp(corner);
    EXPECT_FALSE(Mgr().IsOpen("Outside"));
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(WindowMgrTest, AMissingWindowIsLoggedOnceAndEveryUseAfterSaysItIsNull) {
    Mgr().OpenWindow("Nope");
    Mgr().OpenWindow("Nope");
    Mgr().CloseWindow("Nope");
    // Loading is reported on the first use only, while each of the three calls says the window is
    // null, the close included.
    EXPECT_EQ(sink_.Count("无法获得窗口Nope资源！"), 1u);
    EXPECT_EQ(sink_.Count("open window fail window is null Nope"), 3u);

    EXPECT_EQ(Mgr().GetWindow("Bare"), nullptr);
    EXPECT_TRUE(sink_.Contains("预制上没有挂对应的脚本:Bare"));
    EXPECT_TRUE(Mgr().openList.empty());
}

TEST_F(WindowMgrTest, AFocusOrderNamingAControlTheWindowLacksIsLoggedByName) {
    // Instance() builds the window without opening it, and that alone is enough to have its focus
    // order checked.
    ASSERT_NE(Ordered::Instance(), nullptr);
    std::vector<std::string> lines;
    for (const RecordingLogSink::Entry& entry : sink_.entries) {
        lines.push_back(entry.line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Ordered: the focus order names Content/btnGone, which the window does not have",
                         "Ordered: the focus order names Content/btnAway, which the window does not have"}));
}

TEST_F(WindowMgrTest, AMissingControlAndAWindowOpenedWithoutItsDataAreLoggedByName) {
    Picky* window = Picky::Instance();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> lines;
    for (const RecordingLogSink::Entry& entry : sink_.entries) {
        lines.push_back(entry.line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Picky: missing control Content/Missing",
                                               "Picky: missing control Content (no Button)"}))
        << "controls that are there log nothing";

    // The same kind of failed lookup as in InitCtrl, now made after building, must stay silent.
    sink_.Clear();
    EXPECT_EQ(FindObject(*window->content, "Elsewhere"), nullptr);
    EXPECT_TRUE(sink_.entries.empty()) << "a lookup after the window is built is the caller's own business";

    Mgr().OpenWindow<Picky>();
    EXPECT_TRUE(sink_.Contains("Picky: opened without its room"));
    Mgr().CloseWindow<Picky>();
    sink_.Clear();
    // The window object outlives its closing, so the flag set here is what the next opening sees.
    window->hasData = true;
    Mgr().OpenWindow<Picky>();
    EXPECT_TRUE(sink_.entries.empty());
}

TEST_F(WindowMgrTest, AWindowThatTakesDataOpensByItsTypeWithItAndNeverByName) {
    // A name carries no data, so the request is turned down and logged instead of showing a window
    // with no room.
    Mgr().OpenWindow("Roomed");
    EXPECT_FALSE(Mgr().IsOpen("Roomed"));
    EXPECT_TRUE(sink_.Contains("Roomed: needs its data and opens only by its type, not by name"));

    Roomed* window = Mgr().OpenWindow<Roomed>(7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shown, 7);
    EXPECT_TRUE(Mgr().IsOpen("Roomed"));
}

TEST_F(WindowMgrTest, TheGameStateReachesTheManagerOnceItIsInstalled) {
    // Requests made through WindowRequests reach the manager only after this. GroupOneA is in
    // group 1, so closing that group leaves GroupZero alone in the list.
    WindowRequests::SetHandler(&Mgr());
    WindowRequests::OpenWindow("GroupZero");
    WindowRequests::OpenWindow("GroupOneA");
    WindowRequests::CloseGroupWindow(1);
    EXPECT_EQ(WindowRequests::OpenWindows(), (std::vector<std::string>{"GroupZero"}));
}

TEST_F(WindowMgrTest, ASecondUiRootDestroysItself) {
    UIRootTwoD& first = UIRootTwoD::Instance();
    GameObject* second = Scene::Current().Create("Another");
    second->AddComponent<UIRootTwoD>();
    // No frame has run since the component was added, so the second root is marked destroyed while
    // it is being added.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(&UIRootTwoD::Instance(), &first);
    EXPECT_TRUE(sink_.Contains(" UIRoot2D Already Awaked !!! "));
}

}  // namespace
}  // namespace pawtel
