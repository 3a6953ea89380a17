/*
 * Makes numbered snapshots of the preference store and deletes the oldest ones. Create copies the
 * live database to a partial name, syncs it and renames it, so a file under a final name is a
 * finished copy. List recognises backups by their names and orders them by sequence number, which
 * Create uses both to pick the next number and to decide what to remove. The time in a name is
 * only for the reader, so a changed clock does not disturb the order.
 */
#include "platform/store_backup.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <system_error>

#include "platform/sqlite_store.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PREFIX = "prefs-";
constexpr std::string_view SUFFIX = ".sqlite";
constexpr std::string_view PARTIAL = ".partial";
constexpr int BUSY_TIMEOUT_MS = 5000;

// The sequence number of a backup's file name, or nothing for any other file.
std::optional<int64_t> SequenceOf(const fs::path& file) {
    const std::string name = file.filename().string();
    // A partial copy ends in another suffix and so never counts as a backup.
    if (!name.starts_with(PREFIX) || !name.ends_with(SUFFIX)) {
        return std::nullopt;
    }
    int64_t sequence = 0;
    const char* begin = name.data() + PREFIX.size();
    const char* end = name.data() + name.size();
    // Parsing stops at the first character that is not a digit, which has to be the dash before
    // the time: "prefs-000012-" followed by a stamp gives 12.
    const std::from_chars_result result = std::from_chars(begin, end, sequence);
    if (result.ec != std::errc() || result.ptr == begin || *result.ptr != '-') {
        return std::nullopt;
    }
    return sequence;
}

std::string Stamp(int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    char buffer[32] = "00000000-000000";
    // The stamp is in UTC. A time that cannot be converted leaves the zeros in the buffer.
    if (gmtime_r(&seconds, &utc) != nullptr) {
        std::strftime(buffer, sizeof(buffer), "%Y%m%d-%H%M%S", &utc);
    }
    return buffer;
}

void RemoveLeftovers(const fs::path& directory) {
    std::error_code code;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, code)) {
        const std::string name = entry.path().filename().string();
        // The marker is looked for anywhere in the name, which also catches side files SQLite left
        // beside a partial copy.
        if (name.find(PARTIAL) != std::string::npos) {
            fs::remove(entry.path(), code);
        }
    }
}

bool SyncFile(const fs::path& file) {
    // A read-only descriptor is enough for fsync and also works for a directory, which Create
    // relies on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Copies the live store into target as one snapshot, as a database of its own that needs no
// write-ahead log beside it.
bool CopyStore(const fs::path& source, const fs::path& target, std::string& error) {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool copied = sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                  sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                      SQLITE_OK;
    if (copied) {
        // While another connection blocks the read, SQLite keeps retrying for up to five seconds
        // before giving up.
        sqlite3_busy_timeout(from, BUSY_TIMEOUT_MS);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        copied = backup != nullptr;
        if (copied) {
            // A step of -1 copies all pages in one go, so no write to the source can fall between
            // two parts of the copy.
            const int step = sqlite3_backup_step(backup, -1);
            // The finish call runs whatever the step returned, because it frees the backup object.
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && step == SQLITE_DONE;
        }
        // The copied pages carry the source's WAL setting with them; this turns it off in the
        // copy.
        copied =
            copied && sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (!copied) {
        // The error is taken from the target if it has one, else from the source. No handle at all
        // means SQLite could not allocate one.
        sqlite3* failed = to != nullptr && sqlite3_errcode(to) != SQLITE_OK ? to : from;
        error = failed != nullptr ? sqlite3_errmsg(failed) : "out of memory";
    }
    sqlite3_close(to);
    sqlite3_close(from);
    return copied;
}

}  // namespace

std::vector<fs::path> StoreBackup::List(const fs::path& dataDir) {
    std::vector<std::pair<int64_t, fs::path>> found;
    std::error_code code;
    // With the error code passed in, a missing backup directory gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir / DIR_NAME, code)) {
        if (const std::optional<int64_t> sequence = SequenceOf(entry.path());
            sequence && entry.is_regular_file()) {
            found.emplace_back(*sequence, entry.path());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [sequence, file] : found) {
        files.push_back(std::move(file));
    }
    return files;
}

std::optional<fs::path> StoreBackup::Create(const fs::path& dataDir, int64_t unixSeconds,
                                            std::string& error) {
    const fs::path directory = dataDir / DIR_NAME;
    std::error_code code;
    fs::create_directories(directory, code);
    if (code) {
        error = fmt::format("cannot create {}: {}", directory.string(), code.message());
        return std::nullopt;
    }
    RemoveLeftovers(directory);
    const std::vector<fs::path> existing = List(dataDir);
    // The list is newest first, so its front has the highest number: after 12 comes 13, and an
    // empty directory starts at 1. Six digits is a minimum width, and since sorting uses the
    // number, longer ones still order correctly.
    const int64_t sequence = existing.empty() ? 1 : SequenceOf(existing.front()).value_or(0) + 1;
    const fs::path target =
        directory / fmt::format("{}{:06}-{}{}", PREFIX, sequence, Stamp(unixSeconds), SUFFIX);
    const fs::path partial = target.string() + std::string(PARTIAL);
    std::string reason;
    // The data is synced before the rename, so a power cut cannot leave the final name on contents
    // that never reached the disk.
    if (!CopyStore(dataDir / SqliteStore::FILE_NAME, partial, reason) || !SyncFile(partial)) {
        error = fmt::format("cannot back up the store to {}: {}", target.string(),
                            reason.empty() ? "the copy could not be written to disk" : reason);
        RemoveLeftovers(directory);
        return std::nullopt;
    }
    fs::rename(partial, target, code);
    if (code) {
        error = fmt::format("cannot move the backup to {}: {}", target.string(), code.message());
        RemoveLeftovers(directory);
        return std::nullopt;
    }
    // Syncing the directory makes the rename itself durable before older backups are deleted.
    SyncFile(directory);
    const std::vector<fs::path> all = List(dataDir);
    // The new backup is in this list and counts towards KEEP. A failed removal is ignored, since
    // the backup itself has succeeded.
    for (size_t i = KEEP; i < all.size(); ++i) {
        fs::remove(all[i], code);
    }
    return target;
}

}  // namespace pawtel
