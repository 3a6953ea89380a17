#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store.hpp"
#include "platform/data_dir_lock.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace pawtel {

enum class StoreOpenStatus {
    Ok,
    // The old file was damaged; it was renamed to prefs.sqlite.corrupt-<unix time> and an
    // empty store was created. The game goes on from a fresh save.
    MovedAsideAndFresh,
    // Another running copy holds the data directory; the caller prints the message and exits.
    LockedByAnotherCopy,
    // The save was written by a newer version of the game; it is left as it is, and the caller
    // prints the message and exits.
    TooNew,
    Failed,
};

struct StoreOpenResult {
    StoreOpenStatus status = StoreOpenStatus::Failed;
    // Why, for every status but Ok; written for a person.
    std::string message;
    // MovedAsideAndFresh: the name the damaged file now has.
    std::filesystem::path movedAsideAs = {};
};

// The preference store on disk: one SQLite table of (key, kind, value) in prefs.sqlite, in WAL
// mode with synchronous=NORMAL, of the shape StoreSchema numbers. A commit is one transaction, so a crash or
// kill leaves either all or none of a batch; a power cut may lose the last commits but never tears one.
class SqliteStore : public Store {
  public:
    static constexpr std::string_view FILE_NAME = "prefs.sqlite";
    static constexpr std::string_view LOCK_FILE_NAME = "pawtel.lock";

    SqliteStore() = default;
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Creates the directory (with parents) when missing, locks it against a second copy of the
    // game, then opens or creates the store. A damaged file is moved aside, never overwritten.
    StoreOpenResult Open(const std::filesystem::path& dataDir);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    std::vector<StoreEntry> LoadAll() override;
    // A full disk is met by handing back the room the write-ahead log holds and trying once more;
    // a failure is logged when it starts and a recovery when it ends, not at every retry.
    bool Commit(std::span<const StoreEntry> entries) override;
    Place Where() const override;

  private:
    enum class Attempt { Opened, Damaged, TooNew, Failed };

    Attempt TryOpen(const std::filesystem::path& file, std::string& reason);
    Attempt CheckAndPrepare(std::string& reason);
    // Creates the tables of a new file, or brings an older one to the current version after
    // backing it up; TooNew for a file of a newer version, which is not touched.
    Attempt Shape(std::string& reason);
    int Execute(sqlite3_stmt* statement);
    // SQLITE_OK, or the code of the step that failed (the transaction is rolled back).
    int WriteBatch(std::span<const StoreEntry> entries);
    void FinalizeStatements();

    DataDirLock lock_;
    std::filesystem::path dataDir_;
    bool failing_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace pawtel
