#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// The HUD in the `state` line: "hud" {cash (the cash text shown), collect (the collect button's
// amount), missionBadge and achievementBadge (counts, 0 when hidden), shown (top part and shop
// revealed), flying (the bonus on screen), floorPanel (the floor the unlock panel is for, 0 when
// none), language}.
void RegisterHudStateFields(StateDump& state);

// `key escape|space|left|right`: a key press as the desktop window gives it.
// `room FLOOR`: opens the room window of an open floor, as a tap on the room in the scene does.
// `window NAME [FLOOR]`: opens a window by class name; the floor windows take the floor they show.
void RegisterHudCommands(CommandRegistry& commands);

}  // namespace pawtel
