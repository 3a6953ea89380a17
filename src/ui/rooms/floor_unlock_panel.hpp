#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "core/msg_scope.hpp"
#include "ui/rooms/factory_ui.hpp"

namespace pawtel {

class Canvas;
class FloorInfo;
class GameObject;
class RectTransform;
class Text;

// The HUD's own floor-unlock panel ("Root/FloorPanel"): the unlock panel of the current
// factory's next floor to open (the lowest one that can be bought, is under construction or is
// ready to open), with its floor number. It belongs to that floor: every frame it is placed over
// the floor where the camera draws it and scaled with the zoom, never reaching below the floor's
// bottom, so it covers no open room. It stays wholly between the top bars (currency, boost and
// held boosts) and the bottom bar, and never smaller than it reads. While its floor shows too
// little between the bars for that, a screen wider than the bars docks it in the corner beside
// the currency bar, over the locked floors above the open ones; elsewhere it is hidden, as it is
// while its floor is off the screen and while the world is not drawn (the portal view). It
// follows the same refreshes the floor views give theirs.
class FloorUnlockPanel {
  public:
    // Where a floor's middle is in the world, or nothing while the world is not on show.
    using FloorAnchor = std::function<std::optional<glm::vec3>(const FloorInfo&)>;
    // The panel's size against one world unit of the floor it sits on, and the bounds that keep
    // its button readable and tappable at every zoom.
    static constexpr float UNITS_PER_PANEL_SCALE = 250.0f / 2.6f;
    static constexpr float MIN_SCALE = 0.8f;
    static constexpr float MAX_SCALE = 1.1f;
    // Half a floor's height in world units.
    static constexpr float FLOOR_HALF_HEIGHT = 2.75f;
    // The band at the top of the screen that the currency bar and the boost bar take, and the
    // one with the held-boost button under them while it shows: the panel never reaches into it.
    static constexpr float TOP_BAND = 270.0f;
    static constexpr float HELD_BOOSTS_BAND = 375.0f;
    // While saving fails, the warning under the boost bar reaches this far down, and the panel
    // keeps below it as it does below the top bars.
    static constexpr float SAVE_WARNING_BAND = 650.0f;
    // The bottom bar with the buttons that stand on it (collect, the hotel arrows, the portal):
    // the panel never reaches down into it.
    static constexpr float BOTTOM_BAR_BAND = 360.0f;
    // The corner beside the currency bar: from the left column's buttons and their labels to the
    // bar's left end, under the top edge.
    static constexpr float LEFT_COLUMN = 220.0f;
    static constexpr float CURRENCY_BAR_HALF_WIDTH = 540.0f;
    static constexpr float CORNER_MARGIN = 10.0f;

    // heldBoosts: the HUD's held-boost button, which the panel keeps clear of while it shows.
    FloorUnlockPanel(GameObject* panel, const GameObject* heldBoosts);

    // Installed once at start-up by the game, which knows where the floors are drawn.
    static void SetFloorAnchor(FloorAnchor anchor);
    // Where the floor's middle is drawn, or nothing while the world is not on show (and when no
    // anchor was installed, which is reported).
    static std::optional<glm::vec3> FloorMiddle(const FloorInfo& floor);

    void OnOpen();
    void OnClose();
    // Picks the floor again and refreshes the panel.
    void Refresh();
    // Places the panel over its floor as the camera shows it this frame.
    void Update();
    // The floor the panel is for: the lowest of the current factory in a panel state, or none.
    static FloorInfo* NextFloor();

    GameObject* go = nullptr;
    Text* txtTitle = nullptr;
    std::unique_ptr<FactoryUI> factoryUI;

  private:
    // Places and scales the panel for its floor's middle; false while the floor is out of view.
    bool Place(const Canvas& canvas, const glm::vec3& middle, RectTransform& rect);
    // Docks the panel at its smallest in the corner beside the currency bar; false where the
    // screen leaves no room there or the panel would reach below its floor's bottom.
    bool DockBesideTheBar(const Canvas& canvas, float floorBottom, RectTransform& rect);
    void OnCountdown();
    void OnLangChange() { Refresh(); }

    const GameObject* heldBoosts_ = nullptr;
    MsgScope msgScope_;
    bool hasFloor_ = false;
};

}  // namespace pawtel
