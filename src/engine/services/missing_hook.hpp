#pragma once

#include <string_view>

namespace pawtel {

// A hook, handler or service that the game installs once at start-up and that its caller cannot do
// without: a missing one is a wiring fault that would leave a window blank or a button dead. It is
// logged as "NAME was never installed", and a Debug build (every test build) stops right there, so
// the fault shows where it happens; a Release build goes on with the caller's neutral value.
void ReportMissingHook(std::string_view name);

}  // namespace pawtel
