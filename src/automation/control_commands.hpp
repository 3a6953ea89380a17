#pragma once

namespace pawtel {

class CommandRegistry;

// What the open windows offer a player, read without touching anything:
//
//   buttons WINDOW   one line per button of that open window a player could press now (active,
//                    interactable): "PATH" when a tap at its centre reaches it, "PATH X Y" when
//                    only that other point of it does, "PATH outside its list" for a row that
//                    its list must scroll into view first, "PATH covered" when no point does
//   screen           one line of JSON: every text and image shown in the open windows by path,
//                    a text as what it says, an image as "SPRITE FILL", a fading group as its opacity
//
// A walk over every window presses each listed button and compares the screen and the state
// before and after, so a button wired to nothing shows by name.
void RegisterControlCommands(CommandRegistry& commands);

}  // namespace pawtel
