#pragma once

namespace pawtel {

class CommandRegistry;
class StateDump;

// The player's settings and the rating prompt: the commands settings and rate; the state fields
// settings, audio and rating.
void RegisterSettingsCommands(CommandRegistry& commands);
void RegisterSettingsStateFields(StateDump& state);

}  // namespace pawtel
