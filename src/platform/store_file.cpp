/*
 * Reads every entry of a preference database, or swaps its whole contents, through SQLite. Each
 * call opens a connection of its own, and the wrapper classes release it on every return path.
 * Reading goes through the file test, the open, the check and the row loop, and the first step
 * that fails ends it with the reason in error. Writing runs in one transaction that ends in COMMIT
 * or ROLLBACK.
 */
#include "platform/store_file.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

namespace pawtel {
namespace {

// How long SQLite keeps retrying on a lock held by another connection before a call fails with
// SQLITE_BUSY.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Closes the connection however the work ends.
class Connection {
  public:
    Connection(const std::filesystem::path& file, int flags) {
        code_ = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        // A failed open usually still yields a handle, which carries the error text and has to be
        // closed; it is null only when SQLite could not allocate one.
        if (db_ != nullptr) {
            sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        }
    }
    // Closing fails and leaves the connection open while a statement is unfinalized, so each
    // Statement must be declared after its Connection and thus destroyed before it.
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Opened() const { return code_ == SQLITE_OK; }
    sqlite3* Get() const { return db_; }
    std::string Error() const { return db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code_); }

  private:
    sqlite3* db_ = nullptr;
    int code_ = SQLITE_OK;
};

class Statement {
  public:
    // A failed prepare leaves statement_ null, which sqlite3_finalize accepts.
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return code_ == SQLITE_OK; }
    sqlite3_stmt* Get() const { return statement_; }

  private:
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

// Asks for the text before the byte count, because the first call may convert the value and the
// count then refers to the converted form. SQL NULL becomes an empty string. The copy is needed as
// SQLite's buffer lasts only until the next step.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

bool QuickCheckPasses(sqlite3* db, std::string& error) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.Prepared()) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::string verdict;
    int code = SQLITE_ROW;
    // A sound file gives the single row "ok", a damaged one a row for each problem found. The
    // first row is kept as the reason, and stepping on to the end shows whether the check itself
    // failed.
    while ((code = sqlite3_step(check.Get())) == SQLITE_ROW) {
        if (verdict.empty()) {
            verdict = ColumnText(check.Get(), 0);
        }
    }
    if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    if (verdict != "ok") {
        error = "quick_check: " + verdict;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<StoreEntry>> StoreFile::ReadEntries(const std::filesystem::path& file,
                                                              std::string& error) {
    std::error_code missing;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, missing)) {
        error = fmt::format("{} is not a file", file.string());
        return std::nullopt;
    }
    Connection connection(file, SQLITE_OPEN_READONLY);
    if (!connection.Opened()) {
        error = fmt::format("cannot open {}: {}", file.string(), connection.Error());
        return std::nullopt;
    }
    std::string reason;
    if (!QuickCheckPasses(connection.Get(), reason)) {
        error = fmt::format("{} is damaged: {}", file.string(), reason);
        return std::nullopt;
    }
    // Preparing already fails when the table or one of the three columns is absent, which is how a
    // database of another shape is recognised.
    Statement select(connection.Get(), "SELECT key, kind, value FROM prefs");
    if (!select.Prepared()) {
        error = fmt::format("{} is not a Pawtel store: {}", file.string(), sqlite3_errmsg(connection.Get()));
        return std::nullopt;
    }
    std::vector<StoreEntry> entries;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
        // Read as 64 bits so that an oversized number is not cut into a valid kind: 4294967297
        // would become 1 in 32 bits.
        const int64_t kind = sqlite3_column_int64(select.Get(), 1);
        if (kind < static_cast<int>(StoreKind::Int) || kind > static_cast<int>(StoreKind::Float)) {
            error = fmt::format("{} holds the key {} of unknown kind {}", file.string(),
                                ColumnText(select.Get(), 0), kind);
            return std::nullopt;
        }
        entries.push_back(
            {ColumnText(select.Get(), 0), static_cast<StoreKind>(kind), ColumnText(select.Get(), 2)});
    }
    // A step error after some rows discards them all; an empty table, by contrast, returns an
    // empty list.
    if (code != SQLITE_DONE) {
        error = fmt::format("{} could not be read: {}", file.string(), sqlite3_errmsg(connection.Get()));
        return std::nullopt;
    }
    return entries;
}

bool StoreFile::ReplaceAll(const std::filesystem::path& file, std::span<const StoreEntry> entries,
                           std::string& error) {
    // Without SQLITE_OPEN_CREATE a missing file is an error rather than a new, empty database.
    Connection connection(file, SQLITE_OPEN_READWRITE);
    if (!connection.Opened()) {
        error = fmt::format("cannot open {}: {}", file.string(), connection.Error());
        return false;
    }
    sqlite3* db = connection.Get();
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens before
    // anything is deleted. If only the DELETE fails the transaction is already open, hence the
    // ROLLBACK below.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = fmt::format("cannot replace the keys of {}: {}", file.string(), sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    bool written = true;
    {
        // Lives in a block of its own so that the statement is finalized before COMMIT.
        Statement insert(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        written = insert.Prepared();
        for (size_t i = 0; written && i < entries.size(); ++i) {
            const StoreEntry& entry = entries[i];
            // SQLITE_STATIC makes SQLite use the caller's bytes without copying; they stay in
            // place until the step below is done.
            sqlite3_bind_text(insert.Get(), 1, entry.key.data(), static_cast<int>(entry.key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(insert.Get(), 2, static_cast<int>(entry.kind));
            sqlite3_bind_text(insert.Get(), 3, entry.value.data(), static_cast<int>(entry.value.size()),
                              SQLITE_STATIC);
            written = sqlite3_step(insert.Get()) == SQLITE_DONE;
            // A stepped statement must be reset before it accepts new bindings.
            sqlite3_reset(insert.Get());
        }
    }
    written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) {
        // The message is taken before ROLLBACK, which would overwrite it.
        error = fmt::format("cannot replace the keys of {}: {}", file.string(), sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return written;
}

}  // namespace pawtel
