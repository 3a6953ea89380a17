#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "bot/bot_actions.hpp"

namespace pawtel {

class FloorInfo;
class GameObject;

// The bot's actions as a person plays them: every one is input on the screen (tap, tapfloor,
// drag, key) through the frame input queue, so it reaches only what a click there reaches, and
// the time the windows and the camera take to move passes as it does for a person. The models
// are read only to find the control to press and to tell whether the press did what it names.
//
//   action              on screen
//   ------------------  ------------------------------------------------------------------
//   collect             the HUD's collect button
//   factory next|prev   the HUD's arrows, then the hotel's slide
//   unlock ID           the HUD's floor panel, when that floor is the one it offers
//   finish ID ad|diamond  the floor panel's advertisement or diamond button
//   upgrade ID          the room, dragged into view and tapped, then its window's upgrade button
//   prestige ID         the room window's restart button, then the restart window's button
//   world next          the portal button, then the new world's enter button
//   buy-upgrade ID [ad] the research window, the tab of the row's kind: the row's buy button (its
//                       free level for `ad`), scrolled to
//   hire, ceo-level ID  the CEO window's hire button; a CEO row, then its level window's button
//   claim-mission SLOT  the mission window's row button
//   claim-achievement ID  the award window's row button, then the reward's OK
//   spin [free]         the wheel window's spin button, or its free-spin button
//   offline ad|diamond  the welcome-back window's advertisement or diamond button
//   tip, tip ok|ad|close  the tip column's first button; the tip window's buttons
//   boost ID            the HUD's boost row
//   shop ID             the shop window's row button
// Other windows that come up on their own are closed with Escape before the next action.
class ScreenBotActions : public BotActions {
  public:
    ScreenBotActions(GameLoop& loop, const CommandRegistry& commands);

    bool Has(std::string_view verb) const override;
    CommandResult Do(const CommandArgs& words) override;

  private:
    using Action = CommandResult (ScreenBotActions::*)(const CommandArgs& args);
    struct Verb {
        std::string_view name;
        Action action;
    };
    static const Verb* Find(std::string_view verb);

    CommandResult Input(const std::string& line);
    // Taps the control as soon as it takes a tap (its window slid in, nothing drifting over it),
    // waiting up to `showsWithin` seconds for a hidden control to show.
    CommandResult TapWhenShown(const std::string& path, double showsWithin = 0.0);
    // Runs frames until `done` or `seconds` have passed; true when done.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void CloseWindows();
    // Opens a window from a HUD button, unless it is already the top window.
    CommandResult OpenFromHud(const std::string& button, std::string_view window);
    // Drags the view until what `where` points at (a room, a panel riding on its floor) is where a
    // tap reaches it; the reason, naming `what`, when it cannot.
    std::optional<std::string> DragIntoBand(const std::function<std::optional<glm::vec2>()>& where,
                                            const std::string& what);
    CommandResult OpenRoom(const FloorInfo& floor);
    // Drags a list until its control is inside its mask, then taps it.
    CommandResult TapInList(const std::string& path);
    // Taps the HUD's arrows until the floor's hotel is on show.
    CommandResult GoToHotelOf(const FloorInfo& floor);
    // Taps `control` of a window's row, once its window opened and the row is there.
    CommandResult TapRow(const CommandResult& opened, const GameObject* row, std::string_view control);
    // The floor panel's button `button` when the panel is for this floor.
    CommandResult TapFloorPanel(const FloorInfo& floor, std::string_view button);

    CommandResult Collect(const CommandArgs& args);
    CommandResult SwitchFactory(const CommandArgs& args);
    CommandResult Unlock(const CommandArgs& args);
    CommandResult Finish(const CommandArgs& args);
    CommandResult Upgrade(const CommandArgs& args);
    CommandResult Prestige(const CommandArgs& args);
    CommandResult EnterWorld(const CommandArgs& args);
    CommandResult BuyResearch(const CommandArgs& args);
    CommandResult Hire(const CommandArgs& args);
    CommandResult LevelCeo(const CommandArgs& args);
    CommandResult ClaimMission(const CommandArgs& args);
    CommandResult ClaimAchievement(const CommandArgs& args);
    CommandResult Spin(const CommandArgs& args);
    CommandResult Offline(const CommandArgs& args);
    CommandResult Tip(const CommandArgs& args);
    CommandResult UseBoost(const CommandArgs& args);
    CommandResult Shop(const CommandArgs& args);

    const CommandRegistry& commands_;
    std::ostream silent_{nullptr};
    ScriptContext context_;
};

}  // namespace pawtel
