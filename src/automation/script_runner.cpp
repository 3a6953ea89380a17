/*
 * Plays a script against the game loop, one line at a time. Each line is cut into words; the first
 * picks a command from the registry and the others go to its handler. The handler's result then
 * decides what is printed and whether the run goes on. Both endings of Run quit the loop first, so
 * the game has saved before the status is returned.
 */
#include "automation/script_runner.hpp"

#include <cctype>
#include <string>

#include "core/game_loop.hpp"

namespace pawtel {

CommandArgs SplitScriptLine(std::string_view line) {
    // Without a '#', find gives npos and the whole line stays. A '#' inside a word cuts too: "tap
    // A#1" leaves "tap" and "A".
    line = line.substr(0, line.find('#'));
    CommandArgs words;
    size_t start = 0;
    while (start < line.size()) {
        // isspace is undefined for negative values, which bytes of non-ASCII text can be where
        // char is signed.
        while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) {
            ++start;
        }
        size_t end = start;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) {
            ++end;
        }
        // Trailing blanks leave start at the end of the line, and that must not count as an empty
        // word.
        if (end > start) {
            words.push_back(line.substr(start, end - start));
        }
        start = end;
    }
    return words;
}

ScriptRunner::ScriptRunner(GameLoop& loop, const CommandRegistry& commands, std::ostream& out,
                           std::ostream& err)
    : loop_(loop), commands_(commands), context_{loop, out}, err_(err) {}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int lineNumber = 0;
    while (!loop_.HasQuit() && std::getline(script, line)) {
        ++lineNumber;
        if (!RunLine(line, lineNumber)) {
            loop_.Quit();
            return EXIT_BAD_LINE;
        }
    }
    loop_.Quit();
    return EXIT_OK;
}

bool ScriptRunner::RunLine(std::string_view line, int lineNumber) {
    const CommandArgs words = SplitScriptLine(line);
    if (words.empty()) {
        return true;
    }
    const CommandRegistry::Command* command = commands_.Find(words.front());
    CommandResult result = command != nullptr
                               ? command->handler(context_, CommandArgs(words.begin() + 1, words.end()))
                               : CommandResult::Error("unknown command '" + std::string(words.front()) + "'");
    // A handler may return an error without a message and leave it to the usage text in the
    // registry.
    if (result.kind == CommandResult::Kind::Error && command != nullptr && result.message.empty()) {
        result.message = "usage: " + command->usage;
    }
    if (result.kind == CommandResult::Kind::Error) {
        err_ << "script:" << lineNumber << ": " << result.message << std::endl;
        return false;
    }
    Report(result);
    return true;
}

// Other kinds print nothing, such as the Done of a handler that has already written its own
// answer.
void ScriptRunner::Report(const CommandResult& result) {
    if (result.kind == CommandResult::Kind::Ok) {
        context_.out << "ok" << std::endl;
    } else if (result.kind == CommandResult::Kind::Refused) {
        context_.out << "refused: " << result.message << std::endl;
    }
}

}  // namespace pawtel
