#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_process.hpp"

namespace pawtel::testing {

// Where a player script runs: the headless front end, or the real window on the display (the
// window half skips itself where there is none).
enum class Front { Headless, Window };
const char* FrontName(Front front);
// True when this front can run here; the window needs $DISPLAY.
bool FrontAvailable(Front front);

// The lines a player script may hold: input as a person gives it (click, press, release, drag,
// wheel, key, tap, tapfloor), reading what the screen and the models show (state, text, where,
// pick, image), time passing (wait, frames), the machine's own doings (focus, clock, quit), and the one
// set-up allowed, `cheat gold`. Anything else is a side door and has no place in a player path.
bool IsPlayerLine(std::string_view line);

// The game a player front runs: the window runs $PAWTEL_GAME_BINARY when set (a Release build, say),
// else the test build, which the headless front always runs.
std::string PlayerBinary(Front front);
// Its command line for a script read from standard input, with the data directory and extra
// arguments given.
std::string PlayerCommandLine(Front front, const std::string& arguments);

// Runs the script as a player on the given front with the data directory given. A line that is
// not a player line fails the run before the game starts (exit code -2, the line in err). The
// window front runs PlayerBinary.
GameRun RunAsPlayer(Front front, const std::string& dataDir, const std::string& script,
                    const std::string& extraArguments = "");

// The error lines the game logged on its standard error ("[error] ...").
std::vector<std::string> ErrorLines(const std::string& err);

}  // namespace pawtel::testing
