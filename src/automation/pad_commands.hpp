#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// A game controller as a person uses it, through the same frame input as the mouse and keys (in
// the window, through the window system's own controller events):
//
//   pad connect | disconnect   a controller plugged in or pulled out
//   pad BUTTON                 a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, dpdown,
//                              dpleft, dpright: pressed and let go
//   padaxis AXIS VALUE         leftx, lefty, rightx, righty (-1..1, y down), lefttrigger,
//                              righttrigger (0..1): the stick or trigger held there until moved
//
// The state's "pad" field gives the controllers plugged in and the device used last.
void RegisterPadCommands(CommandRegistry& commands, StateDump& state);

}  // namespace pawtel
