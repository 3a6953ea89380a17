#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace pawtel {

// The last save of a run. A quit whose save the store refuses (a full disk) is retried; if it
// still fails, the state the game holds goes into an emergency export beside the store, written
// into room kept aside for it, and the player is told on standard error:
//
//   step                          | on failure
//   ------------------------------|----------------------------------------------------------
//   the quit's commit, ATTEMPTS x | the next attempt, RETRY_PAUSE later
//   give back the reserved room   | (nothing to give: the export may still fit)
//   emergency export              | the message says the play since the last save is lost
class FinalSave {
  public:
    static constexpr int ATTEMPTS = 3;
    static constexpr std::chrono::milliseconds RETRY_PAUSE{500};
    static constexpr std::string_view RESERVE_FILE_NAME = "emergency-room.reserve";
    // Far above a real save's export (tens of KB), far below what a player would miss.
    static constexpr uintmax_t RESERVE_BYTES = 1024 * 1024;

    // Sets RESERVE_BYTES aside in the data directory when they are not already, and when the
    // disk has the room; a disk without it just goes without.
    static void KeepRoom(const std::filesystem::path& dataDir);
    // After the orderly quit: true when the save is on disk; otherwise the emergency export is
    // attempted and the player told on err.
    static bool Finish(const std::filesystem::path& dataDir, std::string_view gameVersion, std::ostream& err);
};

}  // namespace pawtel
