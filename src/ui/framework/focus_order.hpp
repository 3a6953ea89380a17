#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

class GameObject;

// Where the keyboard focus may rest: a control, the hotel's room column as one stop of the HUD's
// order, or one open floor of that column (its index among the open floors, lowest first).
struct FocusStop {
    enum class Kind { Control, Rooms, Floor };
    Kind kind = Kind::Control;
    GameObject* control = nullptr;
    int floor = 0;
};

// The order a window's template declares for its controls, as paths from the window object:
//
//   "Root/BG/btnClose"                       that control
//   "Root/BG/list/Content/*/BG/btnClaim"     that control in each row of the list shown now,
//                                            in the rows' order (a * stands for each child)
//   "Root/list/Content/*/BG/btnFree|btnUp"   in each row, btnFree then btnUp
//   "../Win_TopDataWindow/Root/up/BG/BtnAdd"  a control of a window beside this one (".." steps
//                                            up to the layer both windows are in)
//   "#rooms"                                 the hotel's room column, one stop (the HUD)
//   "#floors"                                each open floor (the HUD's room column)
//
// Controls that are hidden now are passed over, so the order follows what the window shows.
class FocusOrder {
  public:
    static constexpr std::string_view ROOMS = "#rooms";
    static constexpr std::string_view FLOORS = "#floors";

    void Add(std::string path);
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    // The declared paths that name no object under the window (for a list, the list itself); a
    // path into a window beside it that is not built yet is left out.
    std::vector<std::string> Missing(GameObject& window) const;
    // The stops shown now, in order, into `out` (cleared first; its storage is kept).
    void Resolve(GameObject& window, int floorCount, std::vector<FocusStop>& out) const;
    // The first stop `Resolve` gives for the declared path, or -1 when it shows none now.
    int IndexOf(GameObject& window, std::string_view path, int floorCount) const;

  private:
    struct Entry {
        std::string path;
        // The path's steps; "*" steps to each child, the last one may hold alternatives.
        std::vector<std::string> steps;
        std::vector<std::string> lastChoices;
    };
    static void Collect(const Entry& entry, GameObject& node, size_t step, std::vector<FocusStop>& out);
    std::vector<Entry> entries_;
};

}  // namespace pawtel
