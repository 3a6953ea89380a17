/*
 * Keeps preferences in an SQLite file that is opened only while the data directory's lock is held.
 * Open takes the lock and calls TryOpen, where CheckAndPrepare tests the file, lets Shape settle
 * its schema and prepares the statements; the Attempt that comes back decides whether Open
 * succeeds, gives up, or moves the file aside and starts afresh. LoadAll and Commit then share
 * that one connection, and Close ends the statements, the connection and the lock, in that order.
 */
#include "platform/sqlite_store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <system_error>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/store_backup.hpp"
#include "platform/store_schema.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Once prefs is a view, this insert fires its prefs_write trigger, which puts the row in prefs_hot
// or prefs_kept.
constexpr const char* INSERT_SQL = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
// Shape also compiles this statement to test that prefs has these three columns.
constexpr const char* SELECT_SQL = "SELECT key, kind, value FROM prefs";

// The side files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::string_view SIDE_FILE_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Extended codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
// SQLITE_CORRUPT. Codes such as SQLITE_BUSY are not damage, so they never cause the file to be
// moved aside.
bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    // SQLITE_ERROR here means our own schema statements failed on a table of another shape.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// The text must be fetched before its length, since fetching may convert the value and the byte
// count refers to the converted text. Taking the length from SQLite keeps embedded zero bytes;
// NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

StoreKind KindOf(const std::string& key, int64_t stored) {
    switch (stored) {
        case static_cast<int>(StoreKind::Int):
            return StoreKind::Int;
        case static_cast<int>(StoreKind::Float):
            return StoreKind::Float;
        case static_cast<int>(StoreKind::Text):
            return StoreKind::Text;
        default:
            Log::WarningF("prefs.sqlite: key {} has unknown kind {}; read as text", key, stored);
            return StoreKind::Text;
    }
}

// A side file alone counts as taken: a database renamed to that name would otherwise be paired
// with a log that is not its own.
bool AnyExists(const fs::path& base) {
    std::error_code error;
    if (fs::exists(base, error)) {
        return true;
    }
    for (std::string_view suffix : SIDE_FILE_SUFFIXES) {
        if (fs::exists(fs::path(base.string() + std::string(suffix)), error)) {
            return true;
        }
    }
    return false;
}

// prefs.sqlite.corrupt-<unix time>, with ".2", ".3" … when an older one from the same second
// is still there: a moved-aside file is the only copy of the player's save and is never replaced.
fs::path FreeAsideName(const fs::path& file) {
    const auto stamp = Services::GetClock().NowWholeSeconds();
    const std::string base = fmt::format("{}.corrupt-{}", file.string(), stamp);
    fs::path candidate = base;
    // The number is appended to base, not to the last candidate, so the names run .2, .3 and not
    // .2.3.
    for (int copy = 2; AnyExists(candidate); ++copy) {
        candidate = fmt::format("{}.{}", base, copy);
    }
    return candidate;
}

// The side files take the new name with their suffix kept, so prefs.sqlite-wal becomes
// prefs.sqlite.corrupt-1700000000-wal and SQLite still finds the log beside its database. When the
// first rename fails, nothing has moved.
bool MoveAside(const fs::path& file, const fs::path& aside, std::string& error) {
    std::error_code code;
    fs::rename(file, aside, code);
    if (code) {
        error = code.message();
        return false;
    }
    for (std::string_view suffix : SIDE_FILE_SUFFIXES) {
        const fs::path side = file.string() + std::string(suffix);
        if (fs::exists(side, code)) {
            fs::rename(side, aside.string() + std::string(suffix), code);
        }
        // Holds the error of the lookup or of the rename, whichever failed; a side file that does
        // not exist is no error.
        if (code) {
            // The main file is already aside; a leftover log beside a fresh database would be
            // replayed into it, so this is a failure too.
            error = fmt::format("{}: {}", side.string(), code.message());
            return false;
        }
    }
    return true;
}

}  // namespace

SqliteStore::~SqliteStore() {
    Close();
}

// Closing first lets an open store be opened again. Each failure after the lock is taken calls
// Close, so the lock is kept only when a usable store is returned.
StoreOpenResult SqliteStore::Open(const fs::path& dataDir) {
    Close();
    std::error_code code;
    fs::create_directories(dataDir, code);
    if (code) {
        return {StoreOpenStatus::Failed,
                fmt::format("cannot create the data directory {}: {}", dataDir.string(), code.message())};
    }
    std::string reason;
    // The lock comes before any access to the database, because the steps below may migrate or
    // rename a file that another copy is using.
    switch (lock_.Acquire(dataDir / LOCK_FILE_NAME, reason)) {
        case DataDirLock::Result::HeldElsewhere:
            return {StoreOpenStatus::LockedByAnotherCopy,
                    fmt::format("another copy of Pawtel is using {}; close it first", dataDir.string())};
        case DataDirLock::Result::Failed:
            return {StoreOpenStatus::Failed,
                    fmt::format("cannot lock {}: {}", (dataDir / LOCK_FILE_NAME).string(), reason)};
        case DataDirLock::Result::Acquired:
            break;
    }
    // Must be set before TryOpen: Shape passes it to StoreBackup when an older save has to be
    // migrated.
    dataDir_ = dataDir;
    const fs::path file = dataDir / FILE_NAME;
    const Attempt first = TryOpen(file, reason);
    if (first == Attempt::Opened) {
        return {StoreOpenStatus::Ok, {}};
    }
    // Without a sign of damage the file keeps its name, so a later start can try it again.
    if (first == Attempt::Failed) {
        Close();
        return {StoreOpenStatus::Failed, fmt::format("cannot open {}: {}", file.string(), reason)};
    }
    if (first == Attempt::TooNew) {
        Close();
        return {StoreOpenStatus::TooNew, fmt::format("{} {}; it is left as it is", file.string(), reason)};
    }
    // Only Damaged gets this far, and TryOpen has already closed its connection, so the file is
    // renamed with no handle of this store on it.
    const fs::path aside = FreeAsideName(file);
    std::string moveError;
    if (!MoveAside(file, aside, moveError)) {
        Close();
        return {StoreOpenStatus::Failed, fmt::format("{} is damaged ({}) and could not be moved aside: {}",
                                                     file.string(), reason, moveError)};
    }
    const std::string message =
        fmt::format("{} is damaged ({}); moved it aside as {} and started a fresh save", file.string(),
                    reason, aside.filename().string());
    Log::Error(message);
    std::string freshReason;
    // The name is free now, so this creates a new database. It is tried once; a second damaged
    // result is reported instead of moving files again.
    if (TryOpen(file, freshReason) != Attempt::Opened) {
        Close();
        return {StoreOpenStatus::Failed,
                fmt::format("cannot create a fresh {}: {}", file.string(), freshReason)};
    }
    return {StoreOpenStatus::MovedAsideAndFresh, message, aside};
}

// Leaves db_ set only when it returns Opened; on every other result the connection is closed and
// db_ is null.
SqliteStore::Attempt SqliteStore::TryOpen(const fs::path& file, std::string& reason) {
    const int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it must be closed; it
        // is null only when memory ran out.
        reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        const Attempt result = IsDamageCode(code) ? Attempt::Damaged : Attempt::Failed;
        sqlite3_close(db_);
        db_ = nullptr;
        return result;
    }
    const Attempt result = CheckAndPrepare(reason);
    if (result != Attempt::Opened) {
        // Statements prepared before a later step failed must go first: sqlite3_close refuses to
        // close a connection that still has live ones.
        FinalizeStatements();
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return result;
}

SqliteStore::Attempt SqliteStore::CheckAndPrepare(std::string& reason) {
    // A damaged file must reach the aside name unchanged: closing would otherwise checkpoint
    // its write-ahead log into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    std::string verdict;
    if (code == SQLITE_OK) {
        // A sound file gives the single row "ok"; otherwise each row names a problem, and the
        // first is kept as the reason.
        while ((code = sqlite3_step(check)) == SQLITE_ROW) {
            if (verdict.empty()) {
                verdict = ColumnText(check, 0);
            }
        }
    }
    sqlite3_finalize(check);
    // Covers a failed prepare as well as a step that broke off, as code becomes SQLITE_DONE only
    // when the rows run out.
    if (code != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return IsDamageCode(code) ? Attempt::Damaged : Attempt::Failed;
    }
    if (verdict != "ok") {
        reason = "quick_check: " + verdict;
        return Attempt::Damaged;
    }
    const Attempt shaped = Shape(reason);
    if (shaped != Attempt::Opened) {
        return shaped;
    }
    // Set after Shape, because the migration to small pages switches the journal mode to DELETE.
    code =
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    // Each step runs only if the one before succeeded, so code keeps the first failure for the
    // check below.
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v3(db_, INSERT_SQL, -1, persistent, &insert_, nullptr);
    }
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
    // halfway through a batch.
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, persistent, &begin_, nullptr);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v3(db_, "COMMIT", -1, persistent, &commit_, nullptr);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v3(db_, "ROLLBACK", -1, persistent, &rollback_, nullptr);
    }
    if (code != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return IsDamageCode(code) ? Attempt::Damaged : Attempt::Failed;
    }
    // Reached only by a store that opened; the earlier returns leave checkpointing off for the
    // close in TryOpen.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt::Opened;
}

SqliteStore::Attempt SqliteStore::Shape(std::string& reason) {
    if (StoreSchema::IsEmpty(db_)) {
        return StoreSchema::Create(db_, reason) ? Attempt::Opened : Attempt::Failed;
    }
    sqlite3_stmt* probe = nullptr;
    // Preparing resolves the table and column names without reading a row, and works alike on the
    // old table and the newer view.
    const int shape = sqlite3_prepare_v2(db_, SELECT_SQL, -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (shape != SQLITE_OK) {
        // A table of another shape: damage, to be moved aside before anything touches it.
        reason = sqlite3_errmsg(db_);
        return IsDamageCode(shape) ? Attempt::Damaged : Attempt::Failed;
    }
    const int version = StoreSchema::VersionOf(db_);
    if (version > StoreSchema::CURRENT) {
        reason =
            fmt::format("was written by a newer version of Pawtel (save version {}; this one reads up to {})",
                        version, StoreSchema::CURRENT);
        return Attempt::TooNew;
    }
    if (version == StoreSchema::CURRENT) {
        return Attempt::Opened;
    }
    const auto now = Services::GetClock().NowWholeSeconds();
    std::string error;
    // The copy must exist before the first step changes the file; without it the save keeps its
    // old version and the store does not open.
    const std::optional<fs::path> backup = StoreBackup::Create(dataDir_, now, error);
    if (!backup) {
        reason = fmt::format(
            "the save of version {} could not be backed up before it is brought to version {}: {}", version,
            StoreSchema::CURRENT, error);
        return Attempt::Failed;
    }
    // Runs only the steps above version: a save of version 2 skips the step to 2 and takes the one
    // to 3.
    if (!StoreSchema::Migrate(db_, version, reason)) {
        return Attempt::Failed;
    }
    Log::InfoF("prefs.sqlite: brought the save from version {} to {}; the save as it was is in {}", version,
               StoreSchema::CURRENT, backup->string());
    return Attempt::Opened;
}

// Finalizing a null statement does nothing, so this also serves a partly prepared set and repeated
// calls.
void SqliteStore::FinalizeStatements() {
    for (sqlite3_stmt** statement : {&begin_, &insert_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

void SqliteStore::Close() {
    FinalizeStatements();
    if (db_ != nullptr) {
        // Everything goes into the main file and the log is emptied, so that the file alone is
        // the whole save: a player who copies a backup over it finds no log to undo the copy.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    // Released last, so that no other copy can open the database while the checkpoint is still
    // writing to it.
    lock_.Release();
}

std::vector<StoreEntry> SqliteStore::LoadAll() {
    std::vector<StoreEntry> entries;
    if (db_ == nullptr) {
        Log::Error("prefs.sqlite: read before the store was opened");
        return entries;
    }
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, SELECT_SQL, -1, &select, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = ColumnText(select, 0);
            // Worked out before the push_back, which moves the key away, because KindOf names the
            // key in its warning.
            const StoreKind kind = KindOf(key, sqlite3_column_int64(select, 1));
            entries.push_back({std::move(key), kind, ColumnText(select, 2)});
        }
    }
    sqlite3_finalize(select);
    // Entries read before an error are still returned; only the log tells a partial read from a
    // full one.
    if (code != SQLITE_DONE) {
        Log::ErrorF("prefs.sqlite: reading stopped after {} keys: {}", entries.size(), sqlite3_errmsg(db_));
    }
    return entries;
}

// For statements that return no rows, SQLITE_DONE is success; it becomes SQLITE_OK so that callers
// test one value. The reset makes the statement ready for new bindings and its next run.
int SqliteStore::Execute(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// If a key occurs twice in a batch, the later entry wins. When BEGIN fails, the loop and the
// commit are both skipped.
int SqliteStore::WriteBatch(std::span<const StoreEntry> entries) {
    int code = Execute(begin_);
    for (size_t i = 0; code == SQLITE_OK && i < entries.size(); ++i) {
        const StoreEntry& entry = entries[i];
        // Explicit lengths: keys and texts may hold any bytes, quotes and Chinese included.
        sqlite3_bind_text(insert_, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert_, 2, static_cast<int>(entry.kind));
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so the entry must stay
        // alive until the insert has run.
        sqlite3_bind_text(insert_, 3, entry.value.data(), static_cast<int>(entry.value.size()),
                          SQLITE_STATIC);
        code = Execute(insert_);
    }
    // A reset keeps bindings; clearing them leaves no pointer into the caller's entries.
    sqlite3_clear_bindings(insert_);
    if (code == SQLITE_OK) {
        code = Execute(commit_);
    }
    // Autocommit is off only while a transaction is open. SQLite ends it by itself on some errors,
    // and a ROLLBACK would then fail. The code returned stays that of the original failure.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db_)) {
        Execute(rollback_);
    }
    return code;
}

bool SqliteStore::Commit(std::span<const StoreEntry> entries) {
    if (db_ == nullptr) {
        Log::Error("prefs.sqlite: commit before the store was opened");
        return false;
    }
    // Returns before failing_ is touched, so an empty batch never counts as a recovery.
    if (entries.empty()) {
        return true;
    }
    int code = WriteBatch(entries);
    if ((code & 0xff) == SQLITE_FULL) {
        // The write-ahead log keeps the room it once grew to; emptied, it may give the disk
        // enough for this batch.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // The first try left nothing behind, so the whole batch is written again.
        code = WriteBatch(entries);
    }
    const bool written = code == SQLITE_OK;
    // Compares with the previous commit: fail, fail, success, success logs an error, nothing, a
    // recovery, nothing.
    if (!written && !failing_) {
        Log::ErrorF("prefs.sqlite: commit of {} keys failed: {}", entries.size(), sqlite3_errstr(code));
    } else if (written && failing_) {
        Log::Info("prefs.sqlite: commits are written again");
    }
    failing_ = !written;
    return written;
}

Store::Place SqliteStore::Where() const {
    Place place{dataDir_.string(), std::nullopt};
    struct statvfs disk {};
    // freeBytes stays empty when no directory is set yet or the query fails. Otherwise it is the
    // blocks open to ordinary users times the fragment size, so 1000 blocks of 4096 give 4096000
    // bytes; the cast makes the product 64-bit.
    if (!dataDir_.empty() && ::statvfs(dataDir_.c_str(), &disk) == 0) {
        place.freeBytes = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    }
    return place;
}

}  // namespace pawtel
