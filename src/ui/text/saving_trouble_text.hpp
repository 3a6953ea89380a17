#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/store.hpp"

namespace pawtel {

// What the player is told, in the chosen language, when the saves cannot reach the disk: while
// playing (a warning that stays on screen) and when the game quits without its last save.
class SavingTroubleText {
  public:
    // "Saving has stopped: DIR has 1.2 MB free …"
    static std::string Warning(const Store::Place& place);
    // The quit message: where the emergency copy went and how to bring it back, or that there was
    // none.
    static std::string QuitFailed(const Store::Place& place,
                                  const std::optional<std::filesystem::path>& emergencyCopy);
    // "812 bytes", "40.0 KB", "1.2 MB", "3.4 GB"; the words for an unknown amount when there is none.
    static std::string FreeSpace(std::optional<uint64_t> bytes);
};

}  // namespace pawtel
