#pragma once

#include <ostream>

#include "bot/bot_actions.hpp"

namespace pawtel {

// The bot's actions as the model-level script commands: each one calls the model operation a
// window would call, at once, whatever the screen shows.
class ModelBotActions : public BotActions {
  public:
    ModelBotActions(GameLoop& loop, const CommandRegistry& commands);

    bool Has(std::string_view verb) const override { return commands_.Find(verb) != nullptr; }
    CommandResult Do(const CommandArgs& words) override;

  private:
    const CommandRegistry& commands_;
    // Commands print to nowhere: the bot reads the models, not the printed lines.
    std::ostream silent_{nullptr};
    ScriptContext context_;
};

}  // namespace pawtel
