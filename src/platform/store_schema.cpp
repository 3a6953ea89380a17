#include "platform/store_schema.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <string_view>

namespace pawtel {
namespace {

constexpr const char* TABLE_COLUMNS =
    "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
const std::string CREATE_TABLE_SQL = std::string("CREATE TABLE prefs ") + TABLE_COLUMNS;

bool Run(sqlite3* db, const std::string& sql, std::string& error) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    error = fmt::format("{}: {}", sql, sqlite3_errmsg(db));
    return false;
}

int64_t ReadInteger(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

bool SetVersion(sqlite3* db, int version, std::string& error) {
    return Run(db, fmt::format("PRAGMA user_version={}", version), error);
}

// The page size of a database changes only outside write-ahead logging and takes effect when the
// file is rebuilt; the log mode is set again by the store when it opens.
bool SmallPages(sqlite3* db, std::string& error) {
    return Run(db, "PRAGMA journal_mode=DELETE", error) &&
           Run(db, fmt::format("PRAGMA page_size={}", StoreSchema::PAGE_SIZE), error) &&
           Run(db, "VACUUM", error);
}

// The keys the game rewrites every second of play (the coin, the cash, the last-seen stamps), as
// an SQL condition on `column`.
std::string IsHot(std::string_view column) {
    return fmt::format(
        "({0} GLOB 'Factory_FACTORY_COIN_KEY*' OR {0} GLOB 'BoostLastTime_*' OR {0} IN ('Gold', "
        "'OfflineDate', "
        "'Stats_PlaySeconds'))",
        column);
}

// The hot keys move to a table of their own, a page or two that each commit rewrites, and the
// rest stay where a commit seldom goes. prefs becomes a view of both that reads and writes as the
// one table did, so every reader of a store file, and every writer, works on it unchanged. The
// statements run inside the caller's transaction.
std::string HotKeysApartStatements() {
    return fmt::format(
        "ALTER TABLE prefs RENAME TO prefs_kept;"
        "CREATE TABLE prefs_hot {0};"
        "INSERT INTO prefs_hot SELECT key, kind, value FROM prefs_kept WHERE {1};"
        "DELETE FROM prefs_kept WHERE {1};"
        "CREATE VIEW prefs (key, kind, value) AS "
        "SELECT key, kind, value FROM prefs_kept UNION ALL SELECT key, kind, value FROM prefs_hot;"
        "CREATE TRIGGER prefs_write INSTEAD OF INSERT ON prefs BEGIN "
        "INSERT OR REPLACE INTO prefs_hot SELECT NEW.key, NEW.kind, NEW.value WHERE {2};"
        "INSERT OR REPLACE INTO prefs_kept SELECT NEW.key, NEW.kind, NEW.value WHERE NOT {2};"
        "END;"
        "CREATE TRIGGER prefs_erase INSTEAD OF DELETE ON prefs BEGIN "
        "DELETE FROM prefs_hot WHERE key = OLD.key; DELETE FROM prefs_kept WHERE key = OLD.key;"
        "END;",
        TABLE_COLUMNS, IsHot("key"), IsHot("NEW.key"));
}

bool HotKeysApart(sqlite3* db, std::string& error) {
    if (Run(db, "BEGIN IMMEDIATE;" + HotKeysApartStatements() + "PRAGMA user_version=3; COMMIT;", error)) {
        return true;
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void KeysAsTheyWere(std::vector<StoreEntry>&) {}

constexpr StoreSchema::Step STEPS[] = {
    {2, SmallPages, KeysAsTheyWere},
    {3, HotKeysApart, KeysAsTheyWere},
};

}  // namespace

std::span<const StoreSchema::Step> StoreSchema::Steps() {
    return STEPS;
}

int StoreSchema::VersionOf(sqlite3* db) {
    const int64_t stored = ReadInteger(db, "PRAGMA user_version");
    return stored == 0 ? 1 : static_cast<int>(stored);
}

bool StoreSchema::IsEmpty(sqlite3* db) {
    return ReadInteger(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == 0;
}

bool StoreSchema::Create(sqlite3* db, std::string& error) {
    // The newest shape at once, in one transaction: a kill during it leaves an empty file, which
    // the next start creates again. (An older shape brought up by the steps would be seen as an
    // older save after a kill in between.) A new step must be added here too.
    const std::string sql = fmt::format("BEGIN IMMEDIATE; {}; {} PRAGMA user_version={}; COMMIT;",
                                        CREATE_TABLE_SQL, HotKeysApartStatements(), CURRENT);
    if (Run(db, fmt::format("PRAGMA page_size={}", PAGE_SIZE), error) && Run(db, sql, error)) {
        return true;
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool StoreSchema::Migrate(sqlite3* db, int from, std::string& error) {
    for (const Step& step : STEPS) {
        if (step.to <= from) {
            continue;
        }
        if (!step.file(db, error) || !SetVersion(db, step.to, error)) {
            error = fmt::format("bringing the save to version {} failed: {}", step.to, error);
            return false;
        }
    }
    return true;
}

void StoreSchema::MigrateEntries(std::vector<StoreEntry>& entries, int from) {
    for (const Step& step : STEPS) {
        if (step.to > from) {
            step.entries(entries);
        }
    }
}

}  // namespace pawtel
