#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pawtel {

class FloorInfo;
class GameObject;
class WorldText;

// The small sign at the top left of an open room: its level and what it earns a second, boosts
// included ("Lv 12 · 3.4K/s"). It is a world text, so it moves and scales with the view. It is
// rewritten only when the level, the income or the wording changed, so a steady frame formats
// nothing.
class FloorLabel {
  public:
    // The wording in the player's language, "{0}" the level and "{1}" the income; the scene sits
    // beside the interface, which owns the words, so the game installs where to read them.
    using FormQuery = std::function<std::string_view()>;
    static void SetFormQuery(FormQuery query);

    // Makes the sign under the room; a room without a sign (no room object) shows none.
    void Create(GameObject* room);
    // Shown on an open room only, with its figures of this frame.
    void Refresh(const FloorInfo* floor);
    const WorldText* Text() const { return text_; }

  private:
    void Write(int level, double income, std::string_view form);

    WorldText* text_ = nullptr;
    int shownLevel_ = -1;
    double shownIncome_ = -1.0;
    std::string shownForm_;
};

}  // namespace pawtel
