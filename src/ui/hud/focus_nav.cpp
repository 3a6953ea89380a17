/*
 * Moves a focus through the HUD and its windows for keys and pads, and draws the ring around it.
 * stack_ holds one context per open window that takes focus, with the last on top; Sync matches it
 * to the window manager's open list, and ResolveTop rebuilds the top window's stops. Both must run
 * before the stops are used, so Ask and Focused call them first. A stop of kind Rooms opens a
 * second level, column_ with room_ as its index, where the arrows walk the floors and switch
 * hotels. Floors are reached through the hotelRooms_ hooks, other stops through their buttons.
 */
#include "ui/hud/focus_nav.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/services/missing_hook.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/bottom_panel_proxy.hpp"
#include "ui/hud/hud_keys.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/notices/msg_tip_window.hpp"

namespace pawtel {
namespace {

constexpr std::string_view RING_CORNER = "ui/focus_corner";
// The corner's size and its gap outside the control, in reference units (1080x1920).
constexpr float RING_CORNER_SIZE = 44.0f;
constexpr float RING_GAP = 6.0f;
// Around something large (a room, which fills the width of a landscape window's middle) the
// corners grow to this share of its shorter side, so the ring reads at the size of what it marks.
constexpr float RING_CORNER_SHARE = 0.1f;
// A slow, small breath, so the ring catches the eye without pulling at it.
constexpr float RING_BREATH = 0.08f;
constexpr float RING_BREATHS_PER_SECOND = 1.2f;
constexpr std::string_view PAD_PRESS_GLYPH = "ui/pad_a";
// The glyph's side, in reference units: the size of the close's B glyph; it grows with the ring.
constexpr float PRESS_GLYPH_SIZE = 52.0f;

bool PressButtonOf(GameObject* control) {
    Button* button = control != nullptr ? control->GetComponent<Button>() : nullptr;
    return button != nullptr && UiSystem::Instance().KeyPress(*button);
}

// The search starts at the parent and the nearest list wins, so a list on the control itself is
// not considered.
ScrollList* ListAbove(const GameObject& control) {
    for (GameObject* node = control.Parent(); node != nullptr; node = node->Parent()) {
        if (ScrollList* list = node->GetComponent<ScrollList>()) {
            return list;
        }
    }
    return nullptr;
}

}  // namespace

int FocusNav::Apply(const Input& input) {
    // Releases the key press of an earlier call before this frame's actions can begin a new one.
    UiSystem::Instance().ReleaseKeyPress();
    padLast_ = input.LastDevice() == InputDevice::Pad;
    // A touch hides the ring, but an action asked for in the same frame brings it back through
    // Ask.
    if (input.TouchDown()) {
        ringShown_ = false;
    }
    int handled = 0;
    for (size_t i = 0; i < static_cast<size_t>(NavAction::Count); ++i) {
        // Several actions can run in one frame, in enum order; only those that had an effect are
        // counted.
        if (input.WasAsked(static_cast<NavAction>(i)) && Ask(static_cast<NavAction>(i))) {
            ++handled;
        }
    }
    return handled;
}

bool FocusNav::Ask(NavAction action) {
    if (!WindowMgr::Instance().IsOpen(MainWindow::TYPE_NAME)) {
        return false;
    }
    Sync();
    // Shown before the action is tried, so even one that returns false makes the focus visible.
    ringShown_ = true;
    if (!ResolveTop()) {
        // With nothing to focus, Back is the one action left, so a window without stops can still
        // be closed.
        return action == NavAction::Back && Back();
    }
    // Up is +1 in the column because it runs from the foot of the hotel upwards, while in the
    // plain stops up means the previous one.
    const bool rooms = OnRoomColumn();
    switch (action) {
        case NavAction::FocusNext:
            return Step(1);
        case NavAction::FocusPrev:
            return Step(-1);
        case NavAction::FocusUp:
            return rooms ? StepRoom(1) : Step(-1);
        case NavAction::FocusDown:
            return rooms ? StepRoom(-1) : Step(1);
        case NavAction::FocusLeft:
            return rooms ? SwitchHotel(-1) : Step(-1);
        case NavAction::FocusRight:
            return rooms ? SwitchHotel(1) : Step(1);
        case NavAction::Press:
            return rooms ? PressColumn() : PressFocused();
        case NavAction::Back:
            return Back();
        case NavAction::Count:
            break;
    }
    return false;
}

// Works in three steps: drop the contexts of closed windows, push newly opened ones, then restore
// the open list's order. Contexts that stay keep their index and control, so focus returns to its
// old place when a window above closes.
void FocusNav::Sync() {
    const std::vector<std::string>& open = WindowMgr::Instance().openList;
    const auto isOpen = [&](const Context& context) {
        return std::find(open.begin(), open.end(), context.window) != open.end();
    };
    std::erase_if(stack_, [&](const Context& context) { return !isOpen(context); });
    for (const std::string& name : open) {
        // Background windows get no context, with the main window as the exception: its stops are
        // the HUD's own.
        const bool takesFocus = name == MainWindow::TYPE_NAME || !HudKeys::IsBackground(name);
        const bool known = std::any_of(stack_.begin(), stack_.end(),
                                       [&](const Context& context) { return context.window == name; });
        if (takesFocus && !known) {
            Open(name);
        }
    }
    // A window opened again goes back on top: follow the open list's order.
    const auto position = [&](const Context& context) {
        return std::find(open.begin(), open.end(), context.window) - open.begin();
    };
    if (!std::is_sorted(stack_.begin(), stack_.end(),
                        [&](const Context& a, const Context& b) { return position(a) < position(b); })) {
        std::sort(stack_.begin(), stack_.end(),
                  [&](const Context& a, const Context& b) { return position(a) < position(b); });
    }
}

void FocusNav::Open(const std::string& window) {
    Context context{window, 0};
    if (const WindowInfo* info = InfoOf(context); info != nullptr && !info->focusDefault.empty()) {
        // A default that is not among the stops gives a negative index, which becomes the first
        // stop.
        context.index =
            std::max(info->focusOrder.IndexOf(*WindowObject(context), info->focusDefault, FloorCount()), 0);
    }
    stack_.push_back(std::move(context));
}

GameObject* FocusNav::WindowObject(const Context& context) const {
    BaseWindow* window = WindowMgr::Instance().GetWindow(context.window);
    return window != nullptr ? window->gameObject() : nullptr;
}

WindowInfo* FocusNav::InfoOf(const Context& context) const {
    BaseWindow* window = WindowMgr::Instance().GetWindow(context.window);
    return window != nullptr ? &window->GetWindowInfo() : nullptr;
}

int FocusNav::FloorCount() const {
    // Without the hook the hotel counts as having no floors, and the gap is reported.
    if (!hotelRooms_.count) {
        ReportMissingHook("FocusNav::SetHotelRooms");
        return 0;
    }
    return hotelRooms_.count();
}

// Stops are rebuilt on each call because controls come and go. The focus follows its control, not
// its number: if a control at index 3 moves to 4, so does the index. If it is gone and two stops
// remain, index 3 is clamped to 1. False means there is nothing to focus.
bool FocusNav::ResolveTop() {
    stops_.clear();
    if (stack_.empty()) {
        return false;
    }
    Context& top = stack_.back();
    const WindowInfo* info = InfoOf(top);
    if (info == nullptr) {
        return false;
    }
    info->focusOrder.Resolve(*WindowObject(top), FloorCount(), stops_);
    // The banner's stops go after the window's own, so a banner that comes or goes does not shift
    // their indices.
    AddBannerStops();
    if (stops_.empty()) {
        return false;
    }
    // The remembered pointer is only compared, never followed, since its object may no longer
    // exist. Stops without a control fall back on the index.
    const auto kept = std::find_if(stops_.begin(), stops_.end(), [&](const FocusStop& stop) {
        return top.control != nullptr && stop.control == top.control;
    });
    top.index = kept != stops_.end() ? static_cast<int>(kept - stops_.begin())
                                     : std::clamp(top.index, 0, static_cast<int>(stops_.size()) - 1);
    Remember();
    if (OnRoomColumn()) {
        ResolveColumn();
    }
    return true;
}

void FocusNav::AddBannerStops() {
    if (!WindowMgr::Instance().IsOpen(MsgTipWindow::TYPE_NAME)) {
        return;
    }
    if (BaseWindow* banner = WindowMgr::Instance().GetWindow(MsgTipWindow::TYPE_NAME)) {
        banner->GetWindowInfo().focusOrder.Resolve(*banner->gameObject(), FloorCount(), banner_);
        stops_.insert(stops_.end(), banner_.begin(), banner_.end());
    }
}

void FocusNav::ResolveColumn() {
    const Context& top = stack_.back();
    InfoOf(top)->focusRooms.Resolve(*WindowObject(top), FloorCount(), column_);
    // The column may have shrunk since the last call, so room_ is pulled back into it; an empty
    // column gives 0, and users of room_ must check for emptiness themselves.
    room_ = column_.empty() ? 0 : std::clamp(room_, 0, static_cast<int>(column_.size()) - 1);
}

// Relies on the top index being in range for stops_, which ResolveTop ensures.
bool FocusNav::OnRoomColumn() const {
    return !stack_.empty() && !stops_.empty() &&
           stops_[static_cast<size_t>(stack_.back().index)].kind == FocusStop::Kind::Rooms;
}

bool FocusNav::Step(int delta) {
    Context& top = stack_.back();
    const int count = static_cast<int>(stops_.size());
    // Wraps both ways. With five stops, index 0 and delta -1 give (-1 + 5) % 5 = 4; the added
    // count is needed because % keeps the negative sign. count is above 0 once ResolveTop has
    // succeeded.
    top.index = ((top.index + delta) % count + count) % count;
    Remember();
    if (OnRoomColumn()) {
        ResolveColumn();
        ShowRoom();
    }
    Reveal();
    return true;
}

bool FocusNav::StepRoom(int delta) {
    const int next = room_ + delta;
    // The column does not wrap: a step past either end leaves the room as it is and returns false.
    if (next < 0 || next >= static_cast<int>(column_.size())) {
        return false;
    }
    room_ = next;
    ShowRoom();
    return true;
}

void FocusNav::ShowRoom() {
    if (column_.empty() || !hotelRooms_.show) {
        return;
    }
    const FocusStop& stop = column_[static_cast<size_t>(room_)];
    if (stop.kind == FocusStop::Kind::Floor) {
        hotelRooms_.show(stop.floor);
    } else {
        // The collect point sits at the foot of the hotel, the build panel above its open rooms.
        hotelRooms_.show(room_ == 0 ? 0 : FloorCount());
    }
}

// Must follow every change of top.index. Otherwise the next ResolveTop would find the old control
// and move the focus back to it.
void FocusNav::Remember() {
    Context& top = stack_.back();
    top.control = stops_[static_cast<size_t>(top.index)].control;
}

void FocusNav::Reveal() {
    const FocusStop& stop = stops_[static_cast<size_t>(stack_.back().index)];
    if (stop.control == nullptr) {
        return;
    }
    // A control inside a scroll list may be out of view, so the list is scrolled to it.
    if (ScrollList* list = ListAbove(*stop.control)) {
        list->BringIntoView(*stop.control);
    }
}

bool FocusNav::PressFocused() {
    return PressButtonOf(stops_[static_cast<size_t>(stack_.back().index)].control);
}

bool FocusNav::PressColumn() {
    if (column_.empty()) {
        return false;
    }
    const FocusStop& stop = column_[static_cast<size_t>(room_)];
    // A floor is opened through the hook by its number; the column's other stops are pressed as
    // buttons.
    if (stop.kind != FocusStop::Kind::Floor) {
        return PressButtonOf(stop.control);
    }
    if (!hotelRooms_.open) {
        ReportMissingHook("FocusNav::SetHotelRooms");
        return false;
    }
    return hotelRooms_.open(stop.floor);
}

bool FocusNav::SwitchHotel(int delta) {
    const MainWindow* hud = MainWindow::Instance();
    if (hud == nullptr || hud->bottomPanelProxy == nullptr) {
        return false;
    }
    Button* button = delta < 0 ? hud->bottomPanelProxy->btnPre : hud->bottomPanelProxy->btnNext;
    // A missing or hidden button means there is no hotel to go to on that side, and room_ is left
    // alone.
    if (button == nullptr || !button->gameObject()->ActiveInHierarchy()) {
        return false;
    }
    // The walk through the next hotel starts again at the foot of the column.
    room_ = 0;
    return UiSystem::Instance().KeyPress(*button);
}

bool FocusNav::Back() {
    WindowMgr& windows = WindowMgr::Instance();
    // The top window decides for itself in OnEscape what going back means. With no such window,
    // Back opens the settings, and the result tells whether they did open.
    if (const std::string* top = HudKeys::TopWindow()) {
        BaseWindow* window = windows.GetWindow(*top);
        return window != nullptr && window->OnEscape();
    }
    windows.OpenWindow<SettingWindow>();
    return windows.IsOpen(SettingWindow::TYPE_NAME);
}

// The view points into stack_, so use it before the next Sync can change the stack.
std::string_view FocusNav::FocusedWindow() {
    return Focused() ? std::string_view(stack_.back().window) : std::string_view();
}

std::optional<FocusStop> FocusNav::Focused() {
    if (!WindowMgr::Instance().IsOpen(MainWindow::TYPE_NAME)) {
        return std::nullopt;
    }
    // Synced again on each query, so the ring follows windows that opened or closed since the last
    // action.
    Sync();
    if (!ResolveTop()) {
        return std::nullopt;
    }
    if (OnRoomColumn()) {
        return column_.empty() ? std::nullopt : std::optional(column_[static_cast<size_t>(room_)]);
    }
    return stops_[static_cast<size_t>(stack_.back().index)];
}

std::optional<UiRect> FocusNav::FocusedRect() {
    const std::optional<FocusStop> stop = Focused();
    if (!stop) {
        return std::nullopt;
    }
    // A floor has no control to measure, so its rectangle comes from the hook; without one there
    // is no ring.
    if (stop->kind == FocusStop::Kind::Floor) {
        return hotelRooms_.screenRect ? hotelRooms_.screenRect(stop->floor) : std::nullopt;
    }
    return stop->control != nullptr ? UiLayout::ScreenRectOf(*stop->control) : std::nullopt;
}

float FocusNav::RingCornerPixels(const UiRect& rect, float perUnit) {
    // At one pixel per unit a 200 by 100 control keeps the 44 pixel corner, since a tenth of its
    // shorter side is only 10; a 900 by 600 room gets 60.
    return std::max(RING_CORNER_SIZE * perUnit, RING_CORNER_SHARE * std::min(rect.size.x, rect.size.y));
}

std::string_view FocusNav::PressGlyph() {
    return ringShown_ && padLast_ && FocusedRect() ? PAD_PRESS_GLYPH : std::string_view();
}

void FocusNav::DrawRing(Renderer& renderer) {
    if (!ringShown_) {
        return;
    }
    const std::optional<UiRect> rect = FocusedRect();
    if (!rect) {
        return;
    }
    // Pixels per reference unit, by height: a 960 pixel viewport over 1920 units gives 0.5.
    const float perUnit = static_cast<float>(renderer.ViewportPixels().y) / Input::REFERENCE_SIZE.y;
    // The sine is shifted to 0..2 and halved, so the factor runs from 1 to 1.08 and the ring never
    // shrinks below its plain size.
    const float breath = 1.0f + RING_BREATH * 0.5f *
                                    (1.0f + std::sin(static_cast<float>(Time::SinceStart()) *
                                                     RING_BREATHS_PER_SECOND * 2.0f * glm::pi<float>()));
    const float corner = RingCornerPixels(*rect, perUnit);
    const float size = corner * breath;
    // The gap keeps its 6 to 44 ratio to the corner, so it grows with the ring.
    const float gap = corner * (RING_GAP / RING_CORNER_SIZE) * breath;
    const glm::vec2 low = rect->min - glm::vec2(gap);
    const glm::vec2 high = rect->Max() + glm::vec2(gap);
    struct Corner {
        glm::vec2 at;
        float rotation;
    };
    // The sprite is the top-left corner; the others are it turned (counter-clockwise on screen).
    const std::array<Corner, 4> corners{{{{low.x, low.y}, 0.0f},
                                         {{high.x, low.y}, -90.0f},
                                         {{high.x, high.y}, 180.0f},
                                         {{low.x, high.y}, 90.0f}}};
    for (const Corner& corner : corners) {
        // Points from each corner towards the middle, so the half-size shift below puts the
        // sprite's outer edges on the ring's bounds. The exact float comparison works because the
        // corners are copies of low and high.
        const glm::vec2 inward(corner.at.x == low.x ? 1.0f : -1.0f, corner.at.y == low.y ? 1.0f : -1.0f);
        QuadDraw quad;
        quad.sprite = RING_CORNER;
        quad.center = corner.at + inward * (size * 0.5f);
        quad.size = glm::vec2(size);
        quad.rotationDegrees = corner.rotation;
        renderer.DrawQuad(quad, DrawSpace::Screen);
    }
    if (padLast_) {
        QuadDraw glyph;
        glyph.sprite = PAD_PRESS_GLYPH;
        // Sits on the ring's top right corner and takes its size from corner, not size, so it does
        // not breathe, though its place shifts slightly with the gap.
        glyph.center = {high.x, low.y};
        glyph.size = glm::vec2(corner * (PRESS_GLYPH_SIZE / RING_CORNER_SIZE));
        renderer.DrawQuad(glyph, DrawSpace::Screen);
    }
}

}  // namespace pawtel
