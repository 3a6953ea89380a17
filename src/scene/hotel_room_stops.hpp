#pragma once

#include <optional>

#include "engine/ui/rect_transform.hpp"

namespace pawtel {

class FloorView;

// The open rooms of the hotel on show, as the keyboard's focus walks them: lowest first, each
// found on the screen where a tap would open it.
class HotelRoomStops {
  public:
    static int Count();
    // The room's rectangle in window pixels, from its floor strip to the top of its wall.
    static std::optional<UiRect> ScreenRect(int index);
    // Opens the room's window as a tap on the room does.
    static bool Open(int index);
    // Brings the room into view; an index past the open rooms shows the next room to build.
    static void Show(int index);

  private:
    static FloorView* At(int index);
};

}  // namespace pawtel
