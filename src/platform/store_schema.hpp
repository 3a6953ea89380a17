#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/services/store.hpp"

struct sqlite3;

namespace pawtel {

// The shape of prefs.sqlite, numbered in its PRAGMA user_version, and the steps that bring a save
// of an older shape, or an export written from one, to the current shape one version at a time:
//
//   version | shape                                                 | step from the one before
//   --------|-------------------------------------------------------|---------------------------
//   1       | one table prefs (key, kind, value) in 4 KB pages; its | —
//           | files carry no number (user_version 0)                |
//   2       | the same table in 512-byte pages, so that a commit    | the file: page size, by
//           | rewrites only small pages around the keys it changed  | VACUUM; the keys: as they
//           | (the coin, the stamps) instead of 4 KB around each    | were
//   3       | the keys rewritten every second (coin, cash, stamps)  | the file: the hot keys
//           | in a table of their own, prefs_hot, the others in     | move, prefs becomes the
//           | prefs_kept; prefs is a view of both that reads and    | view; the keys: as they
//           | writes as the one table did                           | were
//
// A save of a version above CURRENT was written by a newer game: it is refused and left as it is.
class StoreSchema {
  public:
    static constexpr int CURRENT = 3;
    static constexpr int PAGE_SIZE = 512;

    struct Step {
        // The version the step brings a save to, from the one before.
        int to;
        // Reshapes an open database; false and the reason when it could not.
        bool (*file)(sqlite3* db, std::string& error);
        // Rewrites the keys of an export of the version before.
        void (*entries)(std::vector<StoreEntry>& entries);
    };
    static std::span<const Step> Steps();

    // The version of an open database that holds the prefs table; 1 when it carries no number.
    static int VersionOf(sqlite3* db);
    // True for a database with no prefs table or view yet (a file just created).
    static bool IsEmpty(sqlite3* db);
    // Makes an empty database the current shape.
    static bool Create(sqlite3* db, std::string& error);
    // Runs every step above `from` on the open database and numbers it CURRENT.
    static bool Migrate(sqlite3* db, int from, std::string& error);
    // Runs every step above `from` on an export's entries.
    static void MigrateEntries(std::vector<StoreEntry>& entries, int from);
};

}  // namespace pawtel
