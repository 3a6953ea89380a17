#pragma once

namespace pawtel {

class CommandRegistry;

// `tap PATH` presses the Button at that object path the way a mouse does (down, then up at the
// same point); `text PATH` prints the text of the Text control there. Both answer refused: REASON
// when the object cannot be used.
void RegisterUiCommands(CommandRegistry& commands);

}  // namespace pawtel
