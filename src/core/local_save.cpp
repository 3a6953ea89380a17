/*
 * Keeps the save as text in one in-memory map and writes changed entries to the store in batches.
 * The typed getters and setters convert between values and text, then go through one shared state
 * object. A setter that changes something puts the entry on a dirty list; Tick or Flush runs the
 * preparers, copies that list into a batch and commits it. Load has to come before the first
 * reads, because until then the map is empty and getters return their defaults.
 */
#include "core/local_save.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/singleton.hpp"
#include "core/util.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

// Measured on the UTC clock between commit attempts, whether they succeeded or not.
constexpr double COMMIT_INTERVAL_SECONDS = 1.0;

// Marked transparent, together with std::equal_to<>, so that find takes a string_view without
// building a std::string for each lookup.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The dirty flag is true exactly while the entry is on the dirty list, which keeps a key from
// being listed twice.
struct SavedValue {
    StoreKind kind = StoreKind::Text;
    std::string text;
    bool dirty = false;
};

using ValueMap = std::unordered_map<std::string, SavedValue, StringHash, std::equal_to<>>;

// The map lives in a singleton so that SingletonRegistry::ResetForTest gives every test a
// fresh, empty save as well as fresh managers.
class LocalSaveState : public Singleton<LocalSaveState> {
  public:
    // Creation counts as an attempt, so the first timed commit comes a full interval later.
    LocalSaveState() : lastCommitAttempt_(Services::GetClock().NowUtcSeconds()) {}

    // The dirty list points into the map, so both must be emptied together or the list would
    // dangle. The preparers and the reused batch stay.
    void Clear() {
        values_.clear();
        dirty_.clear();
        failedSince_ = -1.0;
        lastCommitAttempt_ = Services::GetClock().NowUtcSeconds();
    }

    void Load() {
        Clear();
        for (StoreEntry& entry : Services::GetStore().LoadAll()) {
            // Loaded entries start out not dirty, so loading alone writes nothing back. If a key
            // came twice, the later entry would win.
            values_[std::move(entry.key)] = SavedValue{entry.kind, std::move(entry.value), false};
        }
    }

    const SavedValue* Find(std::string_view key) const {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    // Compares the kind as well as the text, so the same digits stored under another kind count as
    // a change. An unchanged value returns before the dirty marking; a new key always passes on to
    // it.
    void Set(std::string_view key, StoreKind kind, std::string_view text) {
        auto found = values_.find(key);
        if (found == values_.end()) {
            found = values_.emplace(std::string(key), SavedValue{kind, std::string(text), false}).first;
        } else if (found->second.kind == kind && found->second.text == text) {
            return;
        } else {
            found->second.kind = kind;
            found->second.text.assign(text);
        }
        if (!found->second.dirty) {
            found->second.dirty = true;
            // Takes the address of the map's own key and value pair, so a later Set of the same
            // key before the commit updates what will be written without another listing.
            dirty_.push_back(&*found);
        }
    }

    int DirtyCount() const { return static_cast<int>(dirty_.size()); }
    bool Failing() const { return failedSince_ >= 0.0; }

    // Copies everything in the map's unspecified order, whether dirty or not.
    std::vector<StoreEntry> Entries() const {
        std::vector<StoreEntry> entries;
        entries.reserve(values_.size());
        for (const auto& [key, saved] : values_) {
            entries.push_back({key, saved.kind, saved.text});
        }
        return entries;
    }

    void AddPreparer(LocalSave::Preparer prepare) {
        if (std::find(preparers_.begin(), preparers_.end(), prepare) == preparers_.end()) {
            preparers_.push_back(prepare);
        }
    }

    void Tick() {
        const double now = Services::GetClock().NowUtcSeconds();
        // A clock set back would otherwise hold commits up until it caught up again. With the last
        // attempt at 100.0, a time of 100.5 waits, while 101.0 and 99.0 are both due.
        const bool due = now - lastCommitAttempt_ >= COMMIT_INTERVAL_SECONDS || now < lastCommitAttempt_;
        if (!due) {
            return;
        }
        // Has to run before the dirty check, because preparers may themselves set values. When
        // nothing is dirty afterwards, the attempt time stays as it was, so the next Tick is due
        // again and a new change goes out without a further wait.
        Prepare();
        if (!dirty_.empty()) {
            Write();
        }
    }

    bool Commit() {
        Prepare();
        return Write();
    }

  private:
    // A preparer must not register another one from here: growing the vector would invalidate the
    // loop walking it.
    void Prepare() {
        for (LocalSave::Preparer prepare : preparers_) {
            prepare();
        }
    }

    bool Write() {
        // Stamped before the outcome is known, so a refused commit also waits a full interval
        // before Tick tries again.
        lastCommitAttempt_ = Services::GetClock().NowUtcSeconds();
        if (dirty_.empty()) {
            return true;
        }
        const std::span<const StoreEntry> entries = FillBatch();
        if (!Services::GetStore().Commit(entries)) {
            // Only the first failure of a run sets the time and logs; later ones find it already
            // set and stay quiet.
            if (failedSince_ < 0.0) {
                failedSince_ = lastCommitAttempt_;
                Log::ErrorF(
                    "LocalSave: saving {} changed keys failed; they stay pending and are retried "
                    "every second",
                    entries.size());
            }
            return false;
        }
        if (failedSince_ >= 0.0) {
            Log::InfoF("LocalSave: saving works again after {:.0f} s of failed commits",
                       lastCommitAttempt_ - failedSince_);
            failedSince_ = -1.0;
        }
        // Reached only after the store took the batch. The flags are cleared before the list,
        // since the list is the only record of which entries carry them.
        for (ValueMap::value_type* item : dirty_) {
            item->second.dirty = false;
        }
        dirty_.clear();
        return true;
    }

    // Copies the dirty keys into the reused batch: its entries keep their strings' capacity
    // from one commit to the next, so a steady game commits without allocating.
    std::span<const StoreEntry> FillBatch() {
        // Grows but never shrinks. After a commit of 5 keys, one of 2 reuses the first two entries
        // and the returned span covers just those, leaving the stale three out.
        if (batch_.size() < dirty_.size()) {
            batch_.resize(dirty_.size());
        }
        for (size_t index = 0; index < dirty_.size(); ++index) {
            const ValueMap::value_type& item = *dirty_[index];
            StoreEntry& entry = batch_[index];
            entry.key.assign(item.first);
            entry.kind = item.second.kind;
            entry.value.assign(item.second.text);
        }
        return std::span<const StoreEntry>(batch_.data(), dirty_.size());
    }

    // Erasing a single entry would leave a dangling pointer if it were dirty; entries go only
    // through Clear.
    ValueMap values_;
    // Node pointers stay valid across rehashing, so the dirty list survives inserts.
    std::vector<ValueMap::value_type*> dirty_;
    std::vector<StoreEntry> batch_;
    double lastCommitAttempt_;
    // The clock time of the first commit of a run of failed ones; negative while saving works.
    double failedSince_ = -1.0;
    // Kept across Load: the managers that registered them live on.
    std::vector<LocalSave::Preparer> preparers_;
};

LocalSaveState& State() {
    return LocalSaveState::Instance();
}

// Succeeds only if the number uses up the whole text: "12" passes, while "12a" stops before the
// end and fails, as do empty text and a number out of range for T.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// An absent key gives the default silently; text that does not parse gives it with an error line.
// The stored text is left as it is.
template <class T>
T ReadNumber(std::string_view key, T defaultValue, const char* kindName) {
    const SavedValue* saved = State().Find(key);
    if (saved == nullptr) {
        return defaultValue;
    }
    T value{};
    if (ParseWhole(saved->text, value)) {
        return value;
    }
    Log::ErrorF("LocalSave: {} holds \"{}\", not {}; read as {}", key, saved->text, kindName, defaultValue);
    return defaultValue;
}

template <class T>
void WriteNumber(std::string_view key, StoreKind kind, T value) {
    // Ample for the int, float and 64-bit values written here; the longest int64_t takes 20
    // characters. Floats come out in the shortest form that reads back as the same value.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    State().Set(key, kind, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

}  // namespace

void LocalSave::Load() {
    State().Load();
}

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return ReadNumber(key, defaultValue, "an int");
}

void LocalSave::SetInt(std::string_view key, int value) {
    WriteNumber(key, StoreKind::Int, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    const SavedValue* saved = State().Find(key);
    return std::string(saved == nullptr ? defaultValue : std::string_view(saved->text));
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    State().Set(key, StoreKind::Text, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // The default travels as 1 or 0, so an absent key and unreadable text both end up at the
    // caller's default.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalSave::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return ReadNumber(key, defaultValue, "a float");
}

void LocalSave::SetFloat(std::string_view key, float value) {
    WriteNumber(key, StoreKind::Float, value);
}

double LocalSave::GetMoney(std::string_view key) {
    const SavedValue* saved = State().Find(key);
    double amount = 0.0;
    if (saved != nullptr) {
        Util::TryDoubleParse(saved->text, amount);
    }
    return amount;
}

void LocalSave::SetMoney(std::string_view key, double amount) {
    // Written into a stack buffer: the factories save their coin every second during play.
    char buffer[Util::MONEY_TEXT_CAPACITY];
    SetString(key, Util::MoneyText(amount, buffer));
}

int64_t LocalSave::GetStamp(std::string_view key, int64_t defaultValue) {
    const SavedValue* saved = State().Find(key);
    return saved == nullptr ? defaultValue : Util::ParseStamp(saved->text, defaultValue);
}

void LocalSave::SetStamp(std::string_view key, int64_t stamp) {
    // Stored under the Text kind although it holds digits, unlike SetInt, which uses the Int kind.
    WriteNumber(key, StoreKind::Text, stamp);
}

bool LocalSave::HasKey(std::string_view key) {
    return State().Find(key) != nullptr;
}

int LocalSave::DirtyCount() {
    return State().DirtyCount();
}

bool LocalSave::SavingFails() {
    return State().Failing();
}

std::vector<StoreEntry> LocalSave::Entries() {
    return State().Entries();
}

void LocalSave::Tick() {
    State().Tick();
}

void LocalSave::PrepareEachCommit(Preparer prepare) {
    State().AddPreparer(prepare);
}

bool LocalSave::Flush() {
    return State().Commit();
}

void LocalSave::ResetForTest() {
    // Skips the reset when no state exists yet, as there is nothing to clear.
    if (LocalSaveState::Exists()) {
        State().Clear();
    }
}

}  // namespace pawtel
