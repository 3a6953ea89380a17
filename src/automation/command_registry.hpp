#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

class GameLoop;

// What a script command reports. Player actions answer Ok or Refused (printed as "ok" and
// "refused: REASON"); control commands answer Done and print nothing; Error is a bad line.
struct CommandResult {
    enum class Kind { Done, Ok, Refused, Error };
    Kind kind = Kind::Done;
    std::string message;

    static CommandResult Done() { return {Kind::Done, {}}; }
    static CommandResult Ok() { return {Kind::Ok, {}}; }
    static CommandResult Refused(std::string reason) { return {Kind::Refused, std::move(reason)}; }
    static CommandResult Error(std::string message) { return {Kind::Error, std::move(message)}; }
};

struct ScriptContext {
    GameLoop& loop;
    std::ostream& out;
};

using CommandArgs = std::vector<std::string_view>;
using CommandHandler = std::function<CommandResult(ScriptContext&, const CommandArgs&)>;

// Every script command by name. Each system adds its commands in one registration function.
class CommandRegistry {
  public:
    struct Command {
        std::string usage;
        CommandHandler handler;
    };

    void Add(std::string name, std::string usage, CommandHandler handler);
    const Command* Find(std::string_view name) const;
    const std::map<std::string, Command, std::less<>>& All() const { return commands_; }

  private:
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace pawtel
