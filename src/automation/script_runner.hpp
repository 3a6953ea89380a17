#pragma once

#include <istream>
#include <ostream>

#include "automation/command_registry.hpp"

namespace pawtel {

class GameLoop;

// Plays a script, one command per line ('#' starts a comment). A line that does not parse is
// reported as "script:LINE: MESSAGE" on the error stream; the game then saves as on quit and the
// run ends with status 2. At the end of the script the game quits in order.
class ScriptRunner {
  public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_LINE = 2;

    ScriptRunner(GameLoop& loop, const CommandRegistry& commands, std::ostream& out, std::ostream& err);
    int Run(std::istream& script);
    // Runs one line; false when the line was bad (and reported).
    bool RunLine(std::string_view line, int lineNumber);

  private:
    void Report(const CommandResult& result);

    GameLoop& loop_;
    const CommandRegistry& commands_;
    ScriptContext context_;
    std::ostream& err_;
};

// Splits a script line into words, without its comment.
CommandArgs SplitScriptLine(std::string_view line);

}  // namespace pawtel
