/*
 * Exports, imports, backs up and restores the whole save, and repairs bad values at start.
 * Configure must come first: the operations share one session and refuse without it, except
 * CheckStoreAtStart, which then works without backups. Import and restore read and check the new
 * entries, back up the current state, and then exchange the store's contents in Replace, so a
 * refusal on the way leaves the old state in place. Current entries are read after a flush, so
 * pending changes are included. What happened at start is kept in the session as a notice until it
 * is taken.
 */
#include "automation/save_transfer.hpp"

#include "automation/save_validator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/util.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/time_mgr.hpp"
#include "platform/save_file.hpp"
#include "platform/sqlite_store.hpp"
#include "platform/store_backup.hpp"
#include "platform/store_file.hpp"
#include "progression/play_stats.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

struct Session {
    fs::path dataDir;
    std::string gameVersion;
    // Seconds of play since the last automatic backup was tried; a manual backup does not reset
    // it.
    double playedSinceBackup = 0.0;
    std::optional<SaveTransfer::StartNotice> notice;
};

// Empty before Configure and after Clear, which is how the operations know that no store is open.
std::optional<Session>& Current() {
    static std::optional<Session> session;
    return session;
}

// The message is the whole sentence for the user, the reason the bare cause. The reason may be
// left empty, as Backup does.
SaveTransfer::Result Refused(std::string message, std::string reason = {}) {
    return {false, std::move(message), std::move(reason)};
}

SaveTransfer::Result NotRestored(const std::string& reason) {
    return Refused(fmt::format("the backup was not restored, nothing changed: {}", reason), reason);
}

SaveTransfer::Result NotConfigured() {
    const std::string reason = "saves are not available before the store is open";
    return Refused(reason, reason);
}

// Money may have any number of digits, Stamp must also fit 64 bits, and Free is not checked here
// at all.
enum class TextForm { Free, Money, Stamp };

// Keys whose texts the game parses as numbers; a prefix matches the keys built from it.
struct FormRule {
    std::string prefix;
    // True compares the whole key; false also accepts keys that continue after the prefix, such as
    // those numbered by factory or floor.
    bool exact;
    TextForm form;
};

// The first matching rule wins, so a prefix that covers another rule's key has to stand after it.
// A key that is missing here counts as free text, so a new numeric text key needs a row.
const std::vector<FormRule>& FormRules() {
    static const std::vector<FormRule> rules = {
        {std::string(SaveKeys::GOLD), true, TextForm::Money},
        {std::string(SaveKeys::DIAMOND), true, TextForm::Money},
        {SaveKeys::FactoryKey(SaveKeys::FACTORY_COIN_KEY), false, TextForm::Money},
        {std::string(SaveKeys::MISSION_CUR), false, TextForm::Money},
        {std::string(SaveKeys::MISSION_TARGET), false, TextForm::Money},
        {std::string(SaveKeys::UNLOCK_FACTORY), true, TextForm::Money},
        {std::string(SaveKeys::REACH_FLOOR), false, TextForm::Money},
        {std::string(PlayStats::CASH_EARNED_KEY), true, TextForm::Money},
        {std::string(PlayStats::CASH_SPENT_KEY), true, TextForm::Money},
        {std::string(SaveKeys::OFFLINE_DATE), true, TextForm::Stamp},
        {std::string(SaveKeys::FLOOR_UNLOCK_TIME), false, TextForm::Stamp},
        {std::string(SaveKeys::BOOST_TOTAL_TIME), false, TextForm::Stamp},
        {std::string(SaveKeys::BOOST_LAST_TIME), false, TextForm::Stamp},
        {std::string(PlayStats::PLAY_SECONDS_KEY), true, TextForm::Stamp},
    };
    return rules;
}

TextForm FormOf(std::string_view key) {
    for (const FormRule& rule : FormRules()) {
        if (rule.exact ? key == rule.prefix : key.starts_with(rule.prefix)) {
            return rule.form;
        }
    }
    return TextForm::Free;
}

// Accepts "-5" and "007"; refuses an empty text, a lone "-", "+5" and "1.5". The size is compared
// first because a search past the last digit finds nothing wrong in a text without digits.
bool IsWholeNumber(std::string_view text) {
    const size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string_view::npos;
}

bool FitsStamp(std::string_view text) {
    int64_t stamp = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // Both tests are needed: the error code catches numbers beyond 64 bits, such as
    // 9223372036854775808, and the end pointer catches trailing characters, as in "12x".
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int64_t Now() {
    return TimeMgr::Instance().GetTimeStamp(true);
}

fs::path StoreFilePath(const Session& session) {
    return session.dataDir / SqliteStore::FILE_NAME;
}

// The state the store holds right now, pending changes included.
std::vector<StoreEntry> CurrentEntries() {
    LocalSave::Flush();
    return Services::GetStore().LoadAll();
}

// Time away is measured from "OfflineDate": an imported one from before now would pay the time
// between the export and the import as earnings away.
void StartTimeAwayNow(std::vector<StoreEntry>& entries) {
    const int64_t now = Now();
    for (StoreEntry& entry : entries) {
        if (entry.key == SaveKeys::OFFLINE_DATE) {
            // The later of the two times is kept: a saved 100 with now at 500 becomes 500, while a
            // saved 900 stays 900.
            entry.value = Util::StampText(std::max(now, Util::ParseStamp(entry.value, 0)));
            return;
        }
    }
    // A save without the key gets one, so time away is counted from now in that case too.
    entries.push_back({std::string(SaveKeys::OFFLINE_DATE), StoreKind::Text, Util::StampText(now)});
}

// The one place where import and restore change the store. The error it returns says that the
// saved state is unchanged, so callers pass it on as it is.
SaveTransfer::Result Replace(const Session& session, const std::vector<StoreEntry>& entries,
                             std::string_view what) {
    std::string error;
    if (!StoreFile::ReplaceAll(StoreFilePath(session), entries, error)) {
        return Refused(fmt::format("{} failed, the saved state is unchanged: {}", what, error),
                       fmt::format("{} failed: {}", what, error));
    }
    // LocalSave still holds values of the state just replaced; without loading again the game
    // would read them, and a later flush could write them over the new store.
    LocalSave::Load();
    return {true, {}, {}};
}

// The tail of a message after an import or restore.
std::string WhereTheOldStateIs(const SaveTransfer::Result& backup) {
    // A successful backup without a file name means that the store was empty and there was nothing
    // to keep.
    return backup.message.empty() ? std::string(" into an empty store")
                                  : "; the state before is in " + backup.message;
}

std::string Described(const std::vector<SaveValidator::Finding>& findings) {
    std::string text;
    for (const SaveValidator::Finding& finding : findings) {
        text += (text.empty() ? "" : "; ") + finding.Describe();
    }
    return text;
}

void StoreCorrected(const SaveValidator::Finding& finding) {
    if (finding.kind == StoreKind::Int) {
        // stoi throws on a text that is no number or does not fit an int, so a finding of kind Int
        // must carry such a number in `becomes`.
        LocalSave::SetInt(finding.key, std::stoi(finding.becomes));
    } else {
        LocalSave::SetString(finding.key, finding.becomes);
    }
}

// A value that could not even be read takes the value of the newest backup that holds a good
// one; those findings are stored, logged and taken off the list. The backup that gave the first.
std::optional<fs::path> TakeUnreadableFromBackups(const Session& session,
                                                  std::vector<SaveValidator::Finding>& findings) {
    std::optional<fs::path> source;
    std::string error;
    for (const fs::path& backup : StoreBackup::List(session.dataDir)) {
        // Stops as soon as no unreadable value is left, so older backups are not opened without
        // need.
        if (std::none_of(findings.begin(), findings.end(), [](const auto& f) { return f.unreadable; })) {
            break;
        }
        const std::optional<std::vector<StoreEntry>> entries = StoreFile::ReadEntries(backup, error);
        if (!entries) {
            continue;
        }
        // The backup is validated too, because its value for the same key may be just as bad; then
        // the next older backup gets its turn.
        const std::vector<SaveValidator::Finding> bad = SaveValidator::Check(*entries, Now());
        const auto isBad = [&bad](const std::string& key) {
            return std::any_of(bad.begin(), bad.end(),
                               [&key](const auto& finding) { return finding.key == key; });
        };
        // The predicate does the repair as well as the choice: it stores the good value and
        // returns true, which takes the finding off the list so that the caller does not correct
        // it a second time. Findings that could be read do not match and stay.
        std::erase_if(findings, [&](SaveValidator::Finding& finding) {
            const auto good = std::find_if(entries->begin(), entries->end(), [&](const StoreEntry& entry) {
                return finding.unreadable && entry.key == finding.key && !isBad(entry.key);
            });
            if (good == entries->end()) {
                return false;
            }
            Log::ErrorF("SaveTransfer: {} holds \"{}\" ({}); took \"{}\" from the backup {}", finding.key,
                        finding.value, finding.reason, good->value, backup.string());
            finding.becomes = good->value;
            finding.kind = good->kind;
            StoreCorrected(finding);
            // Keeps the first backup that helped, even if older ones supply further values.
            source = source.value_or(backup);
            return true;
        });
    }
    return source;
}

// "2026-01-01 00:00 UTC" from a backup's name (prefs-000003-20260101-000000.sqlite).
std::string BackupTime(const fs::path& backup) {
    const std::string name = backup.filename().string();
    // Finds the character after the second dash. In the example the dashes are at 5 and 12, so the
    // date starts at 13 and the time nine places later, at 22. If there is no second dash, npos +
    // 1 wraps to 0.
    const size_t date = name.find('-', name.find('-') + 1) + 1;
    // The date, dash and time take 15 characters; a name too short for them is shown unchanged,
    // which also keeps substr within range.
    if (date == 0 || date + 15 > name.size()) {
        return name;
    }
    return fmt::format("{}-{}-{} {}:{} UTC", name.substr(date, 4), name.substr(date + 4, 2),
                       name.substr(date + 6, 2), name.substr(date + 9, 2), name.substr(date + 11, 2));
}

SaveTransfer::StartNotice Restored(const fs::path& backup) {
    return {SaveTransfer::StartNotice::Kind::RestoredFromBackup, BackupTime(backup)};
}

fs::path ResolveBackup(const Session& session, std::string_view which) {
    const fs::path given(which);
    std::error_code code;
    // A bare name that does not exist as given is looked for in the backup folder. A file of that
    // name in the current directory therefore comes first, and a path with a folder is taken as it
    // stands.
    if (!fs::exists(given, code) && !given.has_parent_path()) {
        return session.dataDir / StoreBackup::DIR_NAME / given;
    }
    return given;
}

// An export or backup cut short leaves its ".partial" file, as large as the save, behind; the
// finished file never has that name, so whatever holds it is a leftover.
void RemovePartialFiles(const fs::path& dataDir) {
    for (const fs::path& directory :
         {dataDir, dataDir / StoreBackup::DIR_NAME, dataDir / SaveTransfer::EXPORT_DIR_NAME}) {
        std::error_code code;
        // Collected first and deleted afterwards, because it is unspecified whether a directory
        // iterator notices files removed while it is walking.
        std::vector<fs::path> leftovers;
        // A folder that does not exist yet sets the code and gives an empty walk instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::directory_iterator(directory, code)) {
            if (entry.path().extension() == ".partial") {
                leftovers.push_back(entry.path());
            }
        }
        for (const fs::path& leftover : leftovers) {
            Log::InfoF("SaveTransfer: removed {}, left by an interrupted export or backup",
                       leftover.string());
            fs::remove(leftover, code);
        }
    }
}

}  // namespace

// Unreadable values are first sought in the backups, as a real older value is better than a
// default. What remains is set to the validator's replacement, and the flush at the end writes
// both kinds of repair to the store.
void SaveTransfer::CheckStoreAtStart() {
    std::vector<SaveValidator::Finding> findings = SaveValidator::Check(CurrentEntries(), Now());
    if (std::optional<Session>& session = Current()) {
        if (const std::optional<fs::path> backup = TakeUnreadableFromBackups(*session, findings)) {
            // A notice already set, for instance by RestoreNewestGoodBackup, is kept, since it
            // tells of the larger event.
            session->notice = session->notice.value_or(Restored(*backup));
        }
    }
    for (const SaveValidator::Finding& finding : findings) {
        Log::Error("SaveValidator: " + finding.Describe());
        StoreCorrected(finding);
    }
    LocalSave::Flush();
}

void SaveTransfer::Configure(const fs::path& dataDir, std::string gameVersion) {
    // Replaces an earlier session completely, together with its play time and any notice not yet
    // taken.
    Current() = Session{dataDir, std::move(gameVersion), 0.0, std::nullopt};
    RemovePartialFiles(dataDir);
}

std::optional<SaveTransfer::StartNotice> SaveTransfer::TakeStartNotice() {
    std::optional<Session>& session = Current();
    // Taking the notice empties it, so a second call returns nothing and the player is not told
    // twice.
    return session ? std::exchange(session->notice, std::nullopt) : std::nullopt;
}

void SaveTransfer::Clear() {
    Current().reset();
}

// Returns what is wrong with the entry, or nothing when it is acceptable. ImportSave passes it to
// SaveFile::Read, so the form is checked while the file is parsed.
std::optional<std::string> SaveTransfer::CheckValue(const StoreEntry& entry) {
    const TextForm form = FormOf(entry.key);
    if (form == TextForm::Free) {
        return std::nullopt;
    }
    const char* what = form == TextForm::Money ? "an amount of money" : "a time stamp";
    if (entry.kind != StoreKind::Text) {
        return fmt::format("{} is kept as text, not as a number of kind {}", what,
                           entry.kind == StoreKind::Int ? "int" : "float");
    }
    // A Money text of 30 digits passes, while the same text under a Stamp key is refused because
    // it does not fit 64 bits.
    if (!IsWholeNumber(entry.value) || (form == TextForm::Stamp && !FitsStamp(entry.value))) {
        return fmt::format("{} must be a whole decimal number, found \"{}\"", what, entry.value);
    }
    return std::nullopt;
}

SaveTransfer::Result SaveTransfer::ExportSave(const fs::path& file) {
    const std::optional<Session>& session = Current();
    if (!session) {
        return NotConfigured();
    }
    const int64_t now = Now();
    // An empty path selects the export folder in the data directory and a name made from the
    // present time.
    const fs::path target =
        file.empty() ? session->dataDir / EXPORT_DIR_NAME / SaveFile::DefaultFileName(now) : file;
    std::string error;
    const std::optional<std::string> text =
        SaveFile::Write(CurrentEntries(), session->gameVersion, now, error);
    // Nothing is written when the text could not be made; both steps report through the same error
    // string.
    if (!text || !SaveFile::WriteFileAtomically(target, *text, error)) {
        return Refused(fmt::format("the save was not exported: {}", error), error);
    }
    Log::InfoF("SaveTransfer: exported the save to {}", target.string());
    return {true, target.string(), {}};
}

SaveTransfer::Result SaveTransfer::ImportSave(const fs::path& file) {
    const std::optional<Session>& session = Current();
    if (!session) {
        return NotConfigured();
    }
    const auto notImported = [&file](const std::string& reason) {
        return Refused(fmt::format("{} was not imported, nothing changed: {}", file.string(), reason),
                       reason);
    };
    std::string error;
    std::error_code sizeError;
    // Checked before a byte is read: a file of any size would otherwise be parsed whole.
    const uintmax_t size = fs::file_size(file, sizeError);
    // A size that cannot be read is not refused here: ReadFile then meets the same file and
    // supplies the error.
    if (!sizeError && size > MAX_IMPORT_BYTES) {
        return notImported(fmt::format("it is {} bytes, more than the {} bytes (4 MB) a save can hold", size,
                                       MAX_IMPORT_BYTES));
    }
    const std::optional<std::string> text = SaveFile::ReadFile(file, error);
    std::optional<SaveFile::Contents> contents;
    if (text) {
        contents = SaveFile::Read(*text, &SaveTransfer::CheckValue, error);
    }
    if (contents) {
        // Unlike a restore, an import does not correct bad values. Dropping the contents sends the
        // file to the shared refusal below, with the findings as the reason.
        if (const std::vector<SaveValidator::Finding> bad = SaveValidator::Check(contents->entries, Now());
            !bad.empty()) {
            error = "it holds values the game cannot use: " + Described(bad);
            contents.reset();
        }
    }
    if (!contents) {
        return notImported(error);
    }
    // Made only after the file has proved usable, so a bad file leaves no needless backup. If the
    // backup fails the import stops, because the present state would otherwise be lost. Its
    // message is used as the reason, since Backup may leave the reason empty.
    const Result backup = Backup();
    if (!backup.ok) {
        return notImported(backup.message);
    }
    StartTimeAwayNow(contents->entries);
    Result replaced = Replace(*session, contents->entries, "the import");
    if (replaced.ok) {
        replaced.message =
            fmt::format("imported {} ({} keys, written by version {}){}", file.string(),
                        contents->entries.size(), contents->gameVersion, WhereTheOldStateIs(backup));
        Log::Info("SaveTransfer: " + replaced.message);
    }
    return replaced;
}

// Takes LATEST, a name in the backup folder or a path. LATEST passes over backups that cannot be
// read; a backup named by the caller is not exchanged for another one.
SaveTransfer::Result SaveTransfer::RestoreBackup(std::string_view which) {
    const std::optional<Session>& session = Current();
    if (!session) {
        return NotConfigured();
    }
    std::string error;
    fs::path source;
    std::optional<std::vector<StoreEntry>> entries;
    if (which == LATEST) {
        for (const fs::path& candidate : StoreBackup::List(session->dataDir)) {
            entries = StoreFile::ReadEntries(candidate, error);
            if (entries) {
                source = candidate;
                break;
            }
            Log::WarningF("SaveTransfer: skipped the backup {}: {}", candidate.string(), error);
        }
        if (!entries) {
            return NotRestored(fmt::format("there is no good backup in {}",
                                           (session->dataDir / StoreBackup::DIR_NAME).string()));
        }
    } else {
        source = ResolveBackup(*session, which);
        entries = StoreFile::ReadEntries(source, error);
        if (!entries) {
            return NotRestored(error);
        }
    }
    // Has to come after the source was chosen and read: the backup made here is the newest, so
    // LATEST would otherwise find the very state that is to be replaced.
    const Result backup = Backup();
    if (!backup.ok) {
        return NotRestored(backup.message);
    }
    // A backup is corrected and not refused, since repaired values still serve the player better
    // than no restore.
    for (const SaveValidator::Finding& finding : SaveValidator::Correct(*entries, Now())) {
        Log::Error("SaveValidator: " + finding.Describe());
    }
    Result replaced = Replace(*session, *entries, "restoring the backup");
    if (replaced.ok) {
        replaced.message = fmt::format("restored {}{}", source.string(), WhereTheOldStateIs(backup));
        Log::Info("SaveTransfer: " + replaced.message);
    }
    return replaced;
}

// For a store that was moved aside: no backup of the current state is made first, and the notice
// tells the player which of the two outcomes happened.
SaveTransfer::Result SaveTransfer::RestoreNewestGoodBackup(const fs::path& movedAsideAs) {
    std::optional<Session>& session = Current();
    if (!session) {
        return NotConfigured();
    }
    std::string error;
    for (const fs::path& candidate : StoreBackup::List(session->dataDir)) {
        const std::optional<std::vector<StoreEntry>> entries = StoreFile::ReadEntries(candidate, error);
        if (!entries) {
            Log::WarningF("SaveTransfer: skipped the backup {}: {}", candidate.string(), error);
            // Only an unreadable backup leads on to the next one; once one has been read, the
            // result of Replace is final, good or bad.
            continue;
        }
        Result replaced = Replace(*session, *entries, "restoring the backup");
        // The player is given the file name of the store moved aside, without its folder.
        const StartNotice fresh{StartNotice::Kind::StartedFresh, movedAsideAs.filename().string()};
        session->notice = replaced.ok ? Restored(candidate) : fresh;
        if (replaced.ok) {
            replaced.message = fmt::format("restored the newest good backup {}", candidate.string());
            Log::Warning("SaveTransfer: " + replaced.message);
        }
        return replaced;
    }
    session->notice = StartNotice{StartNotice::Kind::StartedFresh, movedAsideAs.filename().string()};
    return Refused("no good backup to restore; the game starts from a fresh save");
}

// Success carries the file's path, or an empty message when the store had nothing to back up;
// callers use that to word their own message.
SaveTransfer::Result SaveTransfer::Backup() {
    const std::optional<Session>& session = Current();
    if (!session) {
        return NotConfigured();
    }
    const std::vector<StoreEntry> entries = CurrentEntries();
    if (entries.empty()) {
        return {true, {}, {}};
    }
    std::string error;
    // A store with bad values is not backed up, so that it does not become the newest backup, the
    // one a later restore looks at first.
    if (const std::vector<SaveValidator::Finding> bad = SaveValidator::Check(entries, Now()); !bad.empty()) {
        error = "the store was not backed up: it holds values the game cannot use: " + Described(bad);
        Log::Error("SaveTransfer: " + error);
        return Refused(error);
    }
    const std::optional<fs::path> file = StoreBackup::Create(session->dataDir, Now(), error);
    if (!file) {
        Log::Error("SaveTransfer: " + error);
        return Refused(error);
    }
    Log::InfoF("SaveTransfer: backed up the store to {}", file->string());
    return {true, file->string(), {}};
}

void SaveTransfer::Played(double seconds) {
    std::optional<Session>& session = Current();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times; added once, NaN would keep the sum from ever reaching the interval.
    if (!session || !(seconds > 0.0)) {
        return;
    }
    session->playedSinceBackup += seconds;
    if (session->playedSinceBackup >= BACKUP_INTERVAL_SECONDS) {
        // Reset before the backup and whatever its result, so a failing backup is tried again
        // after another full interval and not on the next call.
        session->playedSinceBackup = 0.0;
        Backup();
    }
}

}  // namespace pawtel
