#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "engine/services/input.hpp"
#include "engine/services/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/framework/focus_order.hpp"

namespace pawtel {

class GameObject;
class WindowInfo;

// The keyboard's (and the controller's) focus: one control of the top window, or in the hotel
// view one stop of the HUD, in the order each template declares (FocusOrder).
//
//   action             top window                 hotel view, on the room column   on a HUD control
//   next / previous    next / previous control    next / previous HUD stop         the same
//   up / down          previous / next control    the room above / below           previous / next
//   left / right       previous / next control    the previous / next hotel        previous / next
//   press              presses the control        opens the room (collect point    presses it
//                                                 and build panel: their buttons)
//   back               closes the window          opens the settings               opens the settings
//
// A window that opens takes the focus on its declared default, else its first control; the one
// below keeps its own, so closing the top window gives the focus back to the control that opened
// it. The message banner takes no focus of its own: while it shows, its close ends the order of
// the window under it (the HUD's order too), so the keys reach it without losing their place.
// A control in a list that scrolls is brought into view when the focus reaches it. The ring
// shows once the player navigates and hides again when the pointer presses. While the controller
// is the device used last, the ring carries the A button's glyph at its top right corner (A
// presses what it marks); after the keys the ring alone marks it.
class FocusNav : public Singleton<FocusNav> {
  public:
    // What the HUD's room column needs of the scene (installed once at start-up): the open rooms
    // of the hotel on show (lowest first), where each is on the screen, opening one, and bringing
    // one into view (an index past the open rooms: the next room to build).
    struct HotelRooms {
        std::function<int()> count;
        std::function<std::optional<UiRect>(int)> screenRect;
        std::function<bool(int)> open;
        std::function<void(int)> show;
    };
    static void SetHotelRooms(HotelRooms rooms) { hotelRooms_ = std::move(rooms); }

    // Lets go of the last frame's press, then answers each action asked this frame; the number of
    // them that did something.
    int Apply(const Input& input);
    // One action; false when it did nothing.
    bool Ask(NavAction action);

    // The window the focus is in (empty when none) and the stop it rests on.
    std::string_view FocusedWindow();
    std::optional<FocusStop> Focused();
    // Where the focus is on the screen, in window pixels.
    std::optional<UiRect> FocusedRect();
    bool RingShown() const { return ringShown_; }
    // The side of the ring's corners around `rect`, between breaths: the corner's own size, or a
    // share of a larger control's (a room's) shorter side. `perUnit`: pixels per reference unit.
    static float RingCornerPixels(const UiRect& rect, float perUnit);
    // The glyph the ring carries now (empty with none).
    std::string_view PressGlyph();
    void DrawRing(Renderer& renderer);

  private:
    friend class Singleton<FocusNav>;
    FocusNav() = default;

    struct Context {
        std::string window;
        int index = 0;
        // The control the focus rests on, so that it stays on it while other controls of the
        // order show or hide; only compared, never used (it may be gone).
        const GameObject* control = nullptr;
    };

    // Follows the open windows: a context for each, in their order.
    void Sync();
    void Open(const std::string& window);
    GameObject* WindowObject(const Context& context) const;
    WindowInfo* InfoOf(const Context& context) const;
    // The stops of the top window into stops_; false when no window takes the focus.
    bool ResolveTop();
    // The banner's stops, while it shows, after the top window's.
    void AddBannerStops();
    bool OnRoomColumn() const;
    int FloorCount() const;
    void ResolveColumn();

    bool Step(int delta);
    bool StepRoom(int delta);
    bool PressFocused();
    bool PressColumn();
    bool SwitchHotel(int delta);
    bool Back();
    void Remember();
    void Reveal();
    void ShowRoom();

    std::vector<Context> stack_;
    // Where the focus rests in the HUD's room column, lowest stop first.
    int room_ = 0;
    bool ringShown_ = false;
    bool padLast_ = false;
    // Kept between frames so that resolving the order does not allocate once grown.
    std::vector<FocusStop> stops_;
    std::vector<FocusStop> column_;
    std::vector<FocusStop> banner_;

    static inline HotelRooms hotelRooms_;
};

}  // namespace pawtel
