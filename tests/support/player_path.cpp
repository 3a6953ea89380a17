/*
 * Checks scripts against a fixed list of player commands and works out the binary and arguments
 * for the chosen front. RunAsPlayer checks a whole script first and then hands it to RunHeadless
 * or RunScriptWith; a live session takes PlayerCommandLine instead and checks its lines one by
 * one. Both ways start the window front on the same clock through FrontArguments.
 */
#include "support/player_path.hpp"

#include <array>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "app/game_session.hpp"

namespace pawtel::testing {
namespace {

// The size is spelled out, so a new command needs the count raised with it.
constexpr std::array<std::string_view, 23> PLAYER_COMMANDS{
    "click", "press", "release",    "drag",  "wheel", "key",  "tap",    "tapfloor",
    "state", "text",  "where",      "pick",  "image", "wait", "frames", "focus",
    "clock", "quit",  "screenshot", "cheat", "drawn", "pad",  "padaxis"};

// `end` is the offset just past the word, where the caller can read on: " gold 50" gives "gold"
// and 5. A blank line gives an empty word and its own length.
std::string_view FirstWord(std::string_view line, size_t& end) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        end = line.size();
        return {};
    }
    end = line.find_first_of(" \t", start);
    end = end == std::string_view::npos ? line.size() : end;
    return line.substr(start, end - start);
}

}  // namespace

const char* FrontName(Front front) {
    return front == Front::Headless ? "Headless" : "Window";
}

bool FrontAvailable(Front front) {
    return front == Front::Headless || std::getenv("DISPLAY") != nullptr;
}

bool IsPlayerLine(std::string_view line) {
    // Cuts at the first '#', even one inside an argument; without one, find gives npos and the
    // whole line stays.
    line = line.substr(0, line.find('#'));
    size_t end = 0;
    const std::string_view command = FirstWord(line, end);
    // Blank lines and lines holding only a comment may stand in a script.
    if (command.empty()) {
        return true;
    }
    bool known = false;
    for (std::string_view allowed : PLAYER_COMMANDS) {
        known = known || allowed == command;
    }
    if (command != "cheat") {
        return known;
    }
    // Being in the list is not enough for cheat: "cheat gold 50" passes, any currency but gold and
    // diamond is refused. The amount is not checked.
    size_t argumentEnd = 0;
    const std::string_view currency = FirstWord(line.substr(end), argumentEnd);
    return currency == "gold" || currency == "diamond";
}

std::string PlayerBinary(Front front) {
    const char* binary = std::getenv("PAWTEL_GAME_BINARY");
    // A variable set to nothing counts as unset.
    return front == Front::Window && binary != nullptr && *binary != '\0' ? binary : PAWTEL_BINARY;
}

// Both fronts start at the same moment: a window run with a script would otherwise start at the
// machine's time, and where the clock's seconds fall (countdowns, cooldowns) would vary by run.
std::string FrontArguments(Front front, const std::string& arguments) {
    // A --clock the caller gave wins over the default.
    if (front == Front::Headless || arguments.find("--clock") != std::string::npos) {
        return arguments;
    }
    return fmt::format("--clock {:.0f} {}", DEFAULT_HEADLESS_CLOCK, arguments);
}

std::string PlayerCommandLine(Front front, const std::string& arguments) {
    return PlayerBinary(front) + " --script - " + (front == Front::Headless ? "--headless " : "") +
           FrontArguments(front, arguments);
}

GameRun RunAsPlayer(Front front, const std::string& dataDir, const std::string& script,
                    const std::string& extraArguments) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (!IsPlayerLine(line)) {
            return {-2, "", "not a player line: " + line};
        }
    }
    const std::string arguments = "--data-dir " + dataDir + " " + extraArguments;
    if (front == Front::Headless) {
        return RunHeadless(arguments, script);
    }
    return RunScriptWith(PlayerBinary(front), FrontArguments(front, arguments), script);
}

std::vector<std::string> ErrorLines(const std::string& err) {
    std::vector<std::string> errors;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[error]") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

}  // namespace pawtel::testing
