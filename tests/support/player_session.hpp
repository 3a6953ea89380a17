#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "support/player_path.hpp"

namespace pawtel::testing {

// A player at the game, line by line: each line goes to the running game and its answer comes
// back before the next is written, so a test can read where a control is and click there, and
// check what the screen and the models hold after every step. Only player lines are sent; any
// other line fails the session (Finish reports exit code -2) and reaches no game.
class PlayerSession {
  public:
    PlayerSession(Front front, const std::string& dataDir, const std::string& extraArguments = "");
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Sends one line and returns what the game answered to it, lines joined by '\n' (a text that
    // spans lines; nothing for wait and frames).
    std::string Do(const std::string& line);
    // The visible state, as `state` prints it (an empty object when it printed none).
    nlohmann::json State();
    // The rectangle `where` gives the control (x, y, width, height in window pixels); empty when
    // the game refused.
    std::vector<float> Where(const std::string& path);
    // Whether `image` says the picture at this path is on screen (it and every parent shown).
    bool Shown(const std::string& path);
    // Clicks the middle of what `where` gives: the answer of the click, or the refusal of `where`.
    std::string ClickAt(const std::string& path);

    // Ends the script, as the end of a script file does, and returns the exit code, every line
    // and answer in order and the standard error, whose error lines fail the test unless an
    // ExpectedErrors guard names them.
    GameRun Finish();
    // Finish, expecting the game to have quit in order (its error lines fail the test already).
    void FinishCleanly();

  private:
    // One line of the game's output; none once it has closed it or stayed silent too long.
    std::optional<std::string> ReadLine();
    void Stop();

    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string unread_;
    // The game stopped answering: it is killed rather than waited for.
    bool silent_ = false;
    int exitCode_ = -1;
    std::string errFile_;
    std::string transcript_;
    std::string refusedLine_;
};

}  // namespace pawtel::testing
