#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/store.hpp"

namespace pawtel {

// Save export and import, automatic backups and restoring one, over the open store of this run.
// Import and restore replace the whole store and run before the game reads its state; export
// and backups may also run during play (the pending changes are committed first).
class SaveTransfer {
  public:
    static constexpr double BACKUP_INTERVAL_SECONDS = 30.0 * 60.0;
    static constexpr std::string_view EXPORT_DIR_NAME = "exports";
    static constexpr std::string_view LATEST = "latest";

    // What was done (a path) or why nothing was.
    struct Result {
        bool ok = false;
        std::string message;
        // On a refusal, the cause alone, for a text that gives its own lead-in.
        std::string reason;
    };

    // The data directory and game version of this run; the store must be open and installed.
    // The ".partial" files an interrupted export or backup left there are removed.
    static void Configure(const std::filesystem::path& dataDir, std::string gameVersion);

    // Writes the whole state to file, or to exports/pawtel-save-<date>.json in the data directory
    // when file is empty.
    static Result ExportSave(const std::filesystem::path& file);
    // Refuses a bad file, changing nothing; otherwise backs up the current state and replaces it.
    // The time before the import counts as no time away.
    static Result ImportSave(const std::filesystem::path& file);
    // "latest" (the newest backup that reads whole), a file, or a file name in backups/; the
    // current state is backed up first.
    static Result RestoreBackup(std::string_view which);
    // For a damaged store that was moved aside (now named movedAsideAs): the newest good backup,
    // into the fresh store.
    static Result RestoreNewestGoodBackup(const std::filesystem::path& movedAsideAs);
    // Backs up the store now; the message is the new file, or empty for an empty store, which
    // is not backed up. A store with a value the validator refuses is not backed up either, so
    // that a bad value never reaches the copies it could later be taken back from.
    static Result Backup();
    // Once the tables are loaded and before any manager reads its values: every stored value
    // out of its range is corrected, and one that cannot be read at all is taken from the
    // newest backup that holds a good one, else from what the validator says it becomes. Each is
    // logged as an error naming the key, the value and what it became. Works on any installed
    // store; backups are searched only when the run is configured.
    static void CheckStoreAtStart();
    static constexpr uintmax_t MAX_IMPORT_BYTES = 4 * 1024 * 1024;
    // Every frame of play: a backup whenever another BACKUP_INTERVAL_SECONDS have been played.
    static void Played(double seconds);

    // The form some keys' values must have (money texts, time stamps); the reason when refused.
    static std::optional<std::string> CheckValue(const StoreEntry& entry);

    // What the player is told once on screen after a start that found the save damaged.
    struct StartNotice {
        enum class Kind { RestoredFromBackup, StartedFresh };
        Kind kind = Kind::RestoredFromBackup;
        // The backup's time ("2026-01-01 00:00 UTC"), or the damaged file's new name.
        std::string detail;
    };
    // The notice of this start, once: a second call gives nothing.
    static std::optional<StartNotice> TakeStartNotice();

    // The run is over: nothing more is exported or backed up until the next Configure.
    static void Clear();
};

}  // namespace pawtel
