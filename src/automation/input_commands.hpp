#pragma once

namespace pawtel {

class CommandRegistry;

// Input as a person gives it, and the commands that find where to give it:
//
//   click X Y                  a press and a release at window pixels X Y
//   press X Y / release X Y    half a click (a long press, or a drag by hand)
//   drag X1 Y1 X2 Y2 [S]       press, move over S seconds (0.25 by default), release
//   wheel N [X Y]              N wheel notches (positive zooms in), the pointer first moved to X Y
//   key NAME                   escape, space, left, right, up, down, tab, shift+tab, enter, c, s,
//                              f11, plus, minus
//   tap PATH                   a click at the centre of that control (refused when covered)
//   tapfloor ID                a click at the middle of that room (refused when covered)
//   where PATH                 the control's rectangle in window pixels: X Y WIDTH HEIGHT
//   pick X Y                   what a click there would hit: a control's path, "floor ID" or "nothing"
//
// Every one of them goes into the frame input the window feeds, one step a frame, and the command
// returns once the frames that play its steps have run; so the interface's hit test, its masks,
// the windows on top and the scene's tap threshold decide what it reaches, as for a mouse.
void RegisterInputCommands(CommandRegistry& commands);

}  // namespace pawtel
