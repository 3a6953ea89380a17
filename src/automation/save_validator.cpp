/*
 * Judges each saved key and value against a rule chosen by the key, and says what a bad value
 * should become. Check first settles which world the save stands in, then has RuleFor pick a rule
 * for each entry and Judge apply it, which gives a finding or nothing. A second pass over the
 * floor levels reads those findings and may amend or add to them, so it has to come last. Check
 * leaves the entries as they are, while Correct writes the findings back into them. Rules for ids,
 * upgrades and factories look records up in the reference tables, so the tables must be loaded
 * before either is called.
 */
#include "automation/save_validator.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "core/level_mgr.hpp"
#include "core/save_keys.hpp"
#include "core/util.hpp"
#include "engine/services/rate_answer.hpp"
#include "model/floor_info.hpp"
#include "model/model_enums.hpp"
#include "model/number_notation.hpp"
#include "progression/ceo_info.hpp"
#include "progression/play_stats.hpp"
#include "progression/settings_mgr.hpp"
#include "refdata/enum_traits.hpp"
#include "refdata/ref_enums.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// Serves both as the default upper bound of a rule and as the mark beyond which JudgeInt treats a
// rule as 64 bits wide.
constexpr int64_t INT_MAX_VALUE = std::numeric_limits<int32_t>::max();

// Decides which Judge function runs and so which fields of Rule count: Int reads low and high, Id
// reads exists, fallback and missing, Name reads isName and fallback. The others use fixed limits
// and corrections.
enum class Form { Int, Id, Bool, Money, Stamp, Name };

// The defaults describe a whole number from 0 to the 32-bit maximum. A rule of form Id must have
// exists set and one of form Name must have isName set, because the judges call them without
// checking and an empty std::function throws.
struct Rule {
    Form form = Form::Int;
    int64_t low = 0;
    int64_t high = INT_MAX_VALUE;
    // Id: whether a record exists; Name: whether the text is a name of its kind.
    std::function<bool(int)> exists;
    std::function<bool(std::string_view)> isName;
    // What an id or a name that is no good becomes.
    std::string fallback;
    // Why an id is no good.
    std::string_view missing = "no such record in the tables";
};

Rule IntRule(int64_t low, int64_t high = INT_MAX_VALUE) {
    Rule rule;
    rule.low = low;
    rule.high = high;
    return rule;
}

Rule FormRule(Form form) {
    Rule rule;
    rule.form = form;
    return rule;
}

// The fallback is kept as text because a finding carries its replacement in the form in which the
// store holds values.
Rule IdRule(std::function<bool(int)> exists, int fallback) {
    Rule rule = FormRule(Form::Id);
    rule.exists = std::move(exists);
    rule.fallback = std::to_string(fallback);
    return rule;
}

// A whole number that must be one of a few values, as an id must name a record.
Rule StepRule(std::function<bool(int)> isStep, int fallback, std::string_view missing) {
    Rule rule = IdRule(std::move(isStep), fallback);
    rule.missing = missing;
    return rule;
}

Rule NameRule(std::function<bool(std::string_view)> isName, std::string_view fallback) {
    Rule rule = FormRule(Form::Name);
    rule.isName = std::move(isName);
    rule.fallback = std::string(fallback);
    return rule;
}

template <class E>
bool IsEnumName(std::string_view text) {
    return EnumFromName<E>(text).has_value();
}

// Succeeds only when the number takes up the whole text, so "12a", " 12" and an empty text give
// nothing, as does a number too large for T. std::from_chars accepts a leading minus but no
// leading plus, and does not depend on the locale.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The money text as the store reads it (blanks and a leading "+" allowed), without its log line.
std::optional<double> ParseMoney(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // For " +250 " the first kept character is at 1 and the last at 4, so four characters remain:
    // "+250". The plus is then dropped, since std::from_chars would refuse it.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::optional<double> amount = ParseWhole<double>(text);
    // std::from_chars also reads "inf" and "nan" as doubles. They are turned away here, because
    // the comparisons in JudgeMoney rely on a finite amount.
    return amount && std::isfinite(*amount) ? amount : std::nullopt;
}

// Consumes "<literal><number>" from the front of the key.
std::optional<int> TakeNumbered(std::string_view& key, std::string_view literal) {
    if (!key.starts_with(literal)) {
        return std::nullopt;
    }
    // From here on the key is shortened even if no number follows, so callers pass a copy they can
    // spoil and look at the results before using what is left.
    key.remove_prefix(literal.size());
    size_t digits = 0;
    // Only digits are counted, so a signed number in a key does not match. With no digits at all,
    // or too many for an int, ParseWhole gets a text it refuses and the result is empty.
    while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') {
        ++digits;
    }
    const std::optional<int> number = ParseWhole<int>(key.substr(0, digits));
    key.remove_prefix(digits);
    return number;
}

// The number of a key "<prefix><number>", nothing for another key.
std::optional<int> NumberedKey(std::string_view key, std::string_view prefix) {
    const std::optional<int> number = TakeNumbered(key, prefix);
    // Requiring an empty rest keeps a longer key that merely begins with the same prefix and
    // number from taking this rule.
    return number && key.empty() ? number : std::nullopt;
}

// The floor ID of a key "<name>_<floorId>_<factoryId>".
std::optional<int> FloorOfKey(std::string_view key, std::string_view name) {
    if (!key.starts_with(name)) {
        return std::nullopt;
    }
    key.remove_prefix(name.size());
    // The two calls must stay in this order, as each takes its part off the front: "_12_2" gives
    // floor 12 and leaves "_2", which gives factory 2 and leaves nothing.
    const std::optional<int> floor = TakeNumbered(key, "_");
    const std::optional<int> factory = TakeNumbered(key, "_");
    return floor && factory && key.empty() ? floor : std::nullopt;
}

// Accepts a mission type's name alone or followed by "_<number>". When the rest does not fit, the
// loop goes on, so a type whose name begins with another type's name is still found.
bool IsMissionCounter(std::string_view key) {
    for (const EnumEntry<MissionType>& type : EnumTraits<MissionType>::VALUES) {
        std::string_view rest = key;
        if (rest.starts_with(type.name) && type.value != MissionType::Null) {
            rest.remove_prefix(type.name.size());
            if (rest.empty() || NumberedKey(rest, "_")) {
                return true;
            }
        }
    }
    return false;
}

// Unlike IsMissionCounter this lets the Null type through, so a mission slot may hold that value.
bool IsMissionTypeValue(int value) {
    for (const EnumEntry<MissionType>& type : EnumTraits<MissionType>::VALUES) {
        if (static_cast<int>(type.value) == value) {
            return true;
        }
    }
    return false;
}

bool IsLanguage(std::string_view code) {
    return code == Localization::ENGLISH || code == Localization::CHINESE;
}

// A floor's prestige is bounded by its place in its hotel: the first floor once, the tenth ten times.
int PrestigeMax(int floorId) {
    // Floor ids run on from one hotel to the next, so the remainder gives the place within the
    // hotel: id MAX_FLOOR_COUNT gives MAX_FLOOR_COUNT, and the id after it gives 1 again. An id of
    // 0 allows no prestige at all.
    return floorId < 1 ? 0 : (floorId - 1) % FloorInfo::MAX_FLOOR_COUNT + 1;
}

// Each name must be followed directly by "_<floorId>_<factoryId>", so the order of the tests does
// not matter for names that share a beginning. Only the prestige limit depends on the floor; the
// factory number just has to be there.
std::optional<Rule> FloorRule(std::string_view key) {
    if (FloorOfKey(key, SaveKeys::FLOOR_LEVEL)) {
        return IntRule(0, FloorInfo::MAX_LEVEL);
    }
    if (const std::optional<int> floor = FloorOfKey(key, SaveKeys::FLOOR_PRESTIGE_LEVEL)) {
        return IntRule(0, PrestigeMax(*floor));
    }
    if (FloorOfKey(key, SaveKeys::FLOOR_UNLOCK_TIME)) {
        return FormRule(Form::Stamp);
    }
    if (FloorOfKey(key, SaveKeys::PRE_STEP_LEVEL)) {
        return IntRule(0);
    }
    return std::nullopt;
}

std::optional<Rule> ProgressionRule(std::string_view key) {
    // This key has its number in front and the name behind, so NumberedKey cannot read it. If the
    // front is not a whole number, the key goes on to the tests below.
    if (key.ends_with(SaveKeys::UPGRADE_LV)) {
        const std::optional<int> index =
            ParseWhole<int>(key.substr(0, key.size() - SaveKeys::UPGRADE_LV.size()));
        if (index) {
            const RefUpgrade* record = RefUpgrade::cacheMap.Find(*index);
            // The limit comes from the upgrade's own record. An index without a record gets the
            // range 0 to 0, so any level stored for it is put back to 0.
            return IntRule(0, record != nullptr ? record->Max : 0);
        }
    }
    if (NumberedKey(key, SaveKeys::CEO_LV)) {
        return IntRule(0, CEOInfo::MAX_LV);
    }
    if (NumberedKey(key, SaveKeys::MISSION_STATE)) {
        return IntRule(0, 2);
    }
    if (NumberedKey(key, SaveKeys::MISSION_DATA_ID)) {
        // An id of 0 passes without a record and is also the fallback, so a mission id that is no
        // longer in the tables becomes 0.
        return IdRule([](int id) { return id == 0 || RefMission::cacheMap.Find(id) != nullptr; }, 0);
    }
    if (NumberedKey(key, SaveKeys::MISSION_CUR) || NumberedKey(key, SaveKeys::MISSION_TARGET) ||
        IsMissionCounter(key)) {
        return FormRule(Form::Money);
    }
    if (NumberedKey(key, SaveKeys::MISSION_REWARD) || NumberedKey(key, SaveKeys::BOOST_BACKPACK) ||
        NumberedKey(key, SaveKeys::ACHIEVEMENT_CUR_VALUE)) {
        return IntRule(0);
    }
    if (NumberedKey(key, SaveKeys::MISSION_TYPE)) {
        return IdRule(IsMissionTypeValue, 0);
    }
    if (NumberedKey(key, SaveKeys::ACHIEVEMENT_STATE)) {
        // The range starts at 1, so an unreadable state becomes 1 and not 0, as JudgeInt does not
        // go below the lower bound.
        return IntRule(1, 3);
    }
    // Only the beginning of the key is compared here, so whatever follows these names is accepted,
    // a number or not.
    if (key.starts_with(SaveKeys::BOOST_TOTAL_TIME) || key.starts_with(SaveKeys::BOOST_LAST_TIME)) {
        return FormRule(Form::Stamp);
    }
    if (NumberedKey(key, SaveKeys::UNLOCK_ITEM_ID) || NumberedKey(key, SaveKeys::NEW_ITEM_ID)) {
        return FormRule(Form::Bool);
    }
    return std::nullopt;
}

std::optional<Rule> StatsRule(std::string_view key) {
    if (key == PlayStats::CASH_EARNED_KEY || key == PlayStats::CASH_SPENT_KEY) {
        return FormRule(Form::Money);
    }
    if (key == PlayStats::PLAY_SECONDS_KEY || key == PlayStats::FLOORS_OPENED_KEY ||
        key == PlayStats::PRESTIGES_KEY) {
        // Play seconds get the full 64-bit range, which also makes JudgeInt report them as a Text
        // entry. The two counts stay within 32 bits and are reported as Int.
        return IntRule(
            0, key == PlayStats::PLAY_SECONDS_KEY ? std::numeric_limits<int64_t>::max() : INT_MAX_VALUE);
    }
    return std::nullopt;
}

// Covers keys that stand alone without a number, so each is compared whole. A name setting gets
// the test that turns its text into a value, together with a default that replaces any text the
// test refuses.
std::optional<Rule> SideRule(std::string_view key) {
    if (key == SaveKeys::OPEN_MUSIC || key == SaveKeys::OPEN_VIRATE || key == SaveKeys::OPEN_SOUND ||
        key == SaveKeys::FULL_SCREEN || key == SaveKeys::POINTER_COLLECT_DONE ||
        key == SaveKeys::POINTER_ROOM_DONE || key == SaveKeys::REDUCED_MOTION) {
        return FormRule(Form::Bool);
    }
    if (key == SaveKeys::REWARD_AD_COUNT || key == SaveKeys::INTERSTITIAL_AD_COUNT ||
        key == SaveKeys::COUNT_MINUTE || key == SaveKeys::HIRE_CEO_COUNT || key == SaveKeys::GRADE ||
        key == SaveKeys::LOG_LEVEL) {
        return IntRule(0);
    }
    if (key == SaveKeys::LEVEL) {
        return IntRule(1, LevelMgr::MAX_LEVEL);
    }
    if (key == SaveKeys::SPIN_FREE_AT) {
        return FormRule(Form::Stamp);
    }
    if (key == SaveKeys::USE_ITEM_ID) {
        return IdRule([](int id) { return id == 0 || RefShop::cacheMap.Find(id) != nullptr; }, 0);
    }
    if (key == RATE_ANSWER_KEY) {
        return NameRule([](std::string_view name) { return RateAnswerFromName(name).has_value(); }, "None");
    }
    if (key == SaveKeys::NUMBER_NOTATION) {
        return NameRule([](std::string_view name) { return NumberNotation::FromName(name).has_value(); },
                        NumberNotation::Name(Notation::Abbreviated));
    }
    if (key == SaveKeys::SECONDARY_TEXT_SIZE) {
        return NameRule([](std::string_view name) { return SettingsMgr::TextSizeFromName(name).has_value(); },
                        SettingsMgr::TextSizeName(TextSize::Normal));
    }
    if (key == SaveKeys::GAME_LANGUAGE) {
        return NameRule(IsLanguage, Localization::ENGLISH);
    }
    if (key == SaveKeys::INTERFACE_SCALE) {
        return StepRule(SettingsMgr::IsScalePercent, SaveKeys::INTERFACE_SCALE_DEFAULT,
                        "not a step of the interface scale (80 to 150 by 10)");
    }
    return std::nullopt;
}

// Gives null for an id that is not in the table, which the callers use as the test for a valid
// world.
const RefWorld* WorldOf(int worldId) {
    return RefWorld::cacheMap.Find(worldId);
}

// The rule of a key; the hotel on show is judged against the world the save stands in.
std::optional<Rule> RuleFor(std::string_view key, int worldId) {
    // A key that none of the rules below covers gets no rule, and Check then passes over its entry
    // without a finding.
    if (key == SaveKeys::GOLD || key == SaveKeys::DIAMOND || key == SaveKeys::PLAY_CASH_UNCOUNTED ||
        key == SaveKeys::PLAY_CASH_SPENDABLE ||
        NumberedKey(key, SaveKeys::FactoryKey(SaveKeys::FACTORY_COIN_KEY))) {
        return FormRule(Form::Money);
    }
    if (key == SaveKeys::OFFLINE_DATE) {
        return FormRule(Form::Stamp);
    }
    if (key == SaveKeys::CUR_WORLD_ID_KEY) {
        return IdRule([](int id) { return WorldOf(id) != nullptr; }, SaveKeys::CUR_WORLD_ID_DEFAULT);
    }
    if (key == SaveKeys::CURRENT_FACTORY_ID_KEY) {
        const RefWorld* world = WorldOf(worldId);
        // The fallback is the first factory of the save's world, so the corrected id lies in the
        // range tested below. Without a world record every factory id is refused and the fixed
        // default is used.
        const int first = world != nullptr ? world->StartFactory : SaveKeys::CURRENT_FACTORY_ID_DEFAULT;
        return IdRule(
            [world](int id) {
                // The rule holds a plain pointer into the world table, so it must not outlive the
                // loaded table. Check uses each rule at once and drops it.
                return world != nullptr && id >= world->StartFactory && id <= world->EndFactory;
            },
            first);
    }
    if (key.starts_with(SaveKeys::DOG_STATE)) {
        return NameRule(IsEnumName<DogState>, SaveKeys::DOG_STATE_DEFAULT);
    }
    // All four functions run before the loop starts, and the first one with a rule wins, so their
    // order here is their precedence for a key that more than one would accept.
    for (auto rule : {FloorRule(key), ProgressionRule(key), StatsRule(key), SideRule(key)}) {
        if (rule) {
            return rule;
        }
    }
    return std::nullopt;
}

using Verdict = std::optional<SaveValidator::Finding>;

SaveValidator::Finding Found(const StoreEntry& entry, StoreKind kind, std::string becomes, bool unreadable,
                             std::string reason) {
    return {entry.key, entry.value, kind, std::move(becomes), unreadable, std::move(reason)};
}

// A number beyond the rule's width counts as unreadable, while one that merely lies outside the
// limits is moved to the nearest limit. With the default rule, "-5" becomes "0" as a readable
// value, but "3000000000" does not fit 32 bits and becomes "0" as an unreadable one, not the upper
// limit.
Verdict JudgeInt(const StoreEntry& entry, const Rule& rule) {
    const bool wide = rule.high > INT_MAX_VALUE;
    // Both widths are read as 64 bits first, so that a narrow rule can be checked against the
    // 32-bit range below with the same parse.
    std::optional<int64_t> value = ParseWhole<int64_t>(entry.value);
    if (!wide && value && (*value < std::numeric_limits<int32_t>::min() || *value > INT_MAX_VALUE)) {
        value.reset();
    }
    const StoreKind kind = wide ? StoreKind::Text : StoreKind::Int;
    if (!value) {
        const char* what = kind == StoreKind::Int ? "a whole number of 32 bits" : "a whole number of 64 bits";
        // There is no number to move to a limit, so the replacement is 0, or the lower bound where
        // that is above 0: "abc" under a range of 1 to 3 becomes "1".
        return Found(entry, kind, std::to_string(rule.low > 0 ? rule.low : 0), true,
                     fmt::format("not {}", what));
    }
    if (*value < rule.low) {
        return Found(entry, kind, std::to_string(rule.low), false, fmt::format("below {}", rule.low));
    }
    if (*value > rule.high) {
        return Found(entry, kind, std::to_string(rule.high), false, fmt::format("above {}", rule.high));
    }
    return std::nullopt;
}

// Text that is no number is marked unreadable, while a number without a record is not. Both become
// the rule's fallback, since no nearest valid id can be worked out.
Verdict JudgeId(const StoreEntry& entry, const Rule& rule) {
    const std::optional<int> id = ParseWhole<int>(entry.value);
    if (!id) {
        return Found(entry, StoreKind::Int, rule.fallback, true, "not a whole number of 32 bits");
    }
    if (!rule.exists(*id)) {
        return Found(entry, StoreKind::Int, rule.fallback, false, std::string(rule.missing));
    }
    return std::nullopt;
}

Verdict JudgeBool(const StoreEntry& entry) {
    const std::optional<int> value = ParseWhole<int>(entry.value);
    if (!value) {
        return Found(entry, StoreKind::Int, "0", true, "not a whole number of 32 bits");
    }
    // Any other number becomes 0, so a stored 2 ends up as off, not on.
    if (*value != 0 && *value != 1) {
        return Found(entry, StoreKind::Int, "0", false, "neither 0 nor 1");
    }
    return std::nullopt;
}

Verdict JudgeMoney(const StoreEntry& entry) {
    const std::optional<double> amount = ParseMoney(entry.value);
    if (!amount) {
        return Found(entry, StoreKind::Text, "0", true, "not an amount of money (a finite decimal number)");
    }
    // The sign is tested before the fraction, so -0.5 becomes "0" and does not reach the rounding.
    // An amount of 12.5 differs from its floor of 12 and is replaced by the text MoneyText makes
    // of it.
    if (*amount < 0.0) {
        return Found(entry, StoreKind::Text, "0", false, "below 0");
    }
    if (*amount != std::floor(*amount)) {
        return Found(entry, StoreKind::Text, Util::MoneyText(*amount), false, "not a whole amount");
    }
    return std::nullopt;
}

// Every correction here is the current time, so no span measured from a corrected stamp starts in
// the distant past or future. With now at 1700000000, a stamp of 1700000000000 is out of the
// window and becomes 1700000000.
Verdict JudgeStamp(const StoreEntry& entry, int64_t now) {
    const std::optional<int64_t> stamp = ParseWhole<int64_t>(entry.value);
    if (!stamp) {
        return Found(entry, StoreKind::Text, std::to_string(now), true, "not a time stamp of 64 bits");
    }
    // A stamp of 0 lies outside the window for present-day clocks but is let through as it is, so
    // it has to be tested apart from the window.
    const bool none = *stamp == 0;
    const bool near = *stamp >= now - SaveValidator::STAMP_WINDOW_SECONDS &&
                      *stamp <= now + SaveValidator::STAMP_WINDOW_SECONDS;
    if (!none && !near) {
        return Found(entry, StoreKind::Text, std::to_string(now), false, "more than 50 years from now");
    }
    return std::nullopt;
}

Verdict JudgeName(const StoreEntry& entry, const Rule& rule) {
    // A wrong name is marked unreadable, unlike an id without a record, because the text itself
    // yields no value.
    if (!rule.isName(entry.value)) {
        return Found(entry, StoreKind::Text, rule.fallback, true, "not a name of its kind");
    }
    return std::nullopt;
}

// `now` is held within the clock's range, so the stamp window cannot overflow.
Verdict Judge(const StoreEntry& entry, const Rule& rule, int64_t now) {
    switch (rule.form) {
        case Form::Int:
            return JudgeInt(entry, rule);
        case Form::Id:
            return JudgeId(entry, rule);
        case Form::Bool:
            return JudgeBool(entry);
        case Form::Money:
            return JudgeMoney(entry);
        case Form::Stamp:
            return JudgeStamp(entry, now);
        case Form::Name:
            return JudgeName(entry, rule);
    }
    // Reached only if the form holds a value outside the enum, as every case above returns.
    return std::nullopt;
}

// The world the save stands in, once its own value is judged.
int WorldOfEntries(std::span<const StoreEntry> entries) {
    // Follows the same rule as the world entry itself: a value that is unreadable or names no
    // world counts as the default. The factory id is thus judged against the world the save will
    // have after correction. The first entry with the key decides.
    for (const StoreEntry& entry : entries) {
        if (entry.key == SaveKeys::CUR_WORLD_ID_KEY) {
            const std::optional<int> id = ParseWhole<int>(entry.value);
            return id && WorldOf(*id) != nullptr ? *id : SaveKeys::CUR_WORLD_ID_DEFAULT;
        }
    }
    return SaveKeys::CUR_WORLD_ID_DEFAULT;
}

// The floor and factory of a key "FLOOR_LEVEL_<floorId>_<factoryId>".
std::optional<std::pair<int, int>> FloorAndFactory(std::string_view key) {
    // Differs from FloorOfKey in giving both numbers, since floors have to be grouped by their
    // factory.
    if (!key.starts_with(SaveKeys::FLOOR_LEVEL)) {
        return std::nullopt;
    }
    key.remove_prefix(SaveKeys::FLOOR_LEVEL.size());
    const std::optional<int> floor = TakeNumbered(key, "_");
    const std::optional<int> factory = TakeNumbered(key, "_");
    if (!floor || !factory || !key.empty()) {
        return std::nullopt;
    }
    return std::pair{*floor, *factory};
}

// Rooms open from the bottom up: a closed floor below an open one of its hotel (a level put
// back to 0 by its own rule, say) would leave the open ones unreachable, so it opens at level 1.
void OpenFloorsBelowOpenOnes(std::span<const StoreEntry> entries,
                             std::vector<SaveValidator::Finding>& findings) {
    // Points into the caller's entries, which must stay in place while the hotels are being worked
    // through.
    struct Floor {
        const StoreEntry* entry;
        int floorId;
        int level;
    };
    // Keyed by factory id, so an open floor in one hotel has no effect on the floors of another.
    std::map<int, std::vector<Floor>> hotels;
    for (const StoreEntry& entry : entries) {
        if (const auto place = FloorAndFactory(entry.key)) {
            // A level that was already judged bad is taken at its corrected value, because that is
            // what the store will hold. A stored "-2" therefore counts as 0 here, a closed floor.
            const auto corrected =
                std::find_if(findings.begin(), findings.end(),
                             [&entry](const auto& finding) { return finding.key == entry.key; });
            const std::optional<int> level =
                ParseWhole<int>(corrected != findings.end() ? std::string_view(corrected->becomes)
                                                            : std::string_view(entry.value));
            hotels[place->second].push_back({&entry, place->first, level.value_or(0)});
        }
    }
    for (auto& [factory, floors] : hotels) {
        // The highest open floor has to be known before any floor is judged, as entries may come
        // in any order. With levels 3, 0, 5, 0 on floors 1 to 4 it is 3, so floor 2 is opened and
        // floor 4 stays closed.
        int highestOpen = 0;
        for (const Floor& floor : floors) {
            highestOpen = floor.level >= 1 ? std::max(highestOpen, floor.floorId) : highestOpen;
        }
        for (const Floor& floor : floors) {
            if (floor.level >= 1 || floor.floorId > highestOpen) {
                continue;
            }
            const auto corrected =
                std::find_if(findings.begin(), findings.end(),
                             [&floor](const auto& finding) { return finding.key == floor.entry->key; });
            // An existing finding is changed in place, so that the key keeps one finding with one
            // final value. A level of "-2" below an open floor then becomes "1" with the reason
            // "below 0, below an open floor".
            if (corrected != findings.end()) {
                corrected->becomes = "1";
                corrected->reason += ", below an open floor";
            } else {
                findings.push_back(
                    Found(*floor.entry, StoreKind::Int, "1", false, "closed below an open floor"));
            }
        }
    }
}

}  // namespace

std::string SaveValidator::Finding::Describe() const {
    // Gives one line for a log, such as: FLOOR_LEVEL_2_1 holds "-2" (below 0); it becomes "0".
    return fmt::format("{} holds \"{}\" ({}); it becomes \"{}\"", key, value, reason, becomes);
}

std::vector<SaveValidator::Finding> SaveValidator::Check(std::span<const StoreEntry> entries, int64_t now) {
    // Found before the loop, so the factory id is judged correctly even when its entry comes
    // before the world's.
    const int worldId = WorldOfEntries(entries);
    std::vector<Finding> findings;
    for (const StoreEntry& entry : entries) {
        if (const std::optional<Rule> rule = RuleFor(entry.key, worldId)) {
            if (Verdict finding = Judge(entry, *rule, now)) {
                findings.push_back(std::move(*finding));
            }
        }
    }
    // Must follow the loop, since it needs the corrected levels, and a level that was fine on its
    // own may still gain a finding here.
    OpenFloorsBelowOpenOnes(entries, findings);
    return findings;
}

// Changes the entries in place and returns the findings, so the caller can still report the old
// values. With no findings the entries stay untouched.
std::vector<SaveValidator::Finding> SaveValidator::Correct(std::vector<StoreEntry>& entries, int64_t now) {
    std::vector<Finding> findings = Check(entries, now);
    for (const Finding& finding : findings) {
        for (StoreEntry& entry : entries) {
            if (entry.key == finding.key) {
                // The kind is set along with the value, so an entry stored under the wrong kind is
                // put right too, but only if its value also had a finding. If a key occurs more
                // than once, each of its entries gets the correction.
                entry.kind = finding.kind;
                entry.value = finding.becomes;
            }
        }
    }
    return findings;
}

}  // namespace pawtel
