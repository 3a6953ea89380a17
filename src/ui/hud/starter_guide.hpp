#pragma once

namespace pawtel {

class FloorInfo;

// The pointers of a new game's first minutes, each shown once and remembered in the save:
//
//   pointer | shows while                                          | done when
//   --------|------------------------------------------------------|------------------------------
//   Collect | the office of the hotel on show holds coin            | the player collects
//   Room    | the hotel's first room, still at level 1, can be paid | the player opens that room,
//           | (and the collect pointer is not showing)              | or it is past level 1
//
// A save from before the pointers existed that already has a room open, or has moved on to a
// later world, counts them both as done: a player who found the buttons is not shown them.
class StarterGuide {
  public:
    enum class Pointer { None, Collect, Room };

    // Reads the save, and writes the choice for a save that has no word on the pointers yet.
    StarterGuide();

    // What to point at now; nothing in the portal's view.
    Pointer Current() const;
    // The room the room pointer is for: the first of the hotel on show, once it is open.
    static FloorInfo* FirstRoom();
    bool IsDone(Pointer pointer) const;
    // The pointer is done for good; stored.
    void Done(Pointer pointer);
    // Marks the room pointer done once its room has gone past level 1, whatever raised it.
    void Update();

  private:
    bool collectDone_ = false;
    bool roomDone_ = false;
};

}  // namespace pawtel
