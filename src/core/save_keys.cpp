/*
 * Builds the names under which values are saved and decides whether a given name is one of them.
 * The builders join a fixed name with ids. IsCatalogueKey goes the other way: small helpers
 * consume a key from the front, piece by piece, and it counts only if nothing is left over.
 * Builders and recognisers share the name constants but not the layout, so a new key or a changed
 * separator has to be made on both sides.
 */
#include "core/save_keys.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace pawtel::SaveKeys {
namespace {

// Puts no separator between the two, so a prefix "Ab" with 7 gives "Ab7".
std::string Suffixed(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

// Consumes a plain decimal number (no sign, no leading zero) from the front of text.
bool TakeNumber(std::string_view& text) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    // Accepts "0" and "10" but refuses "07", so each number has just one spelling, the one the
    // builders produce. On failure the text is left untouched.
    if (digits == 0 || (digits > 1 && text[0] == '0')) {
        return false;
    }
    text.remove_prefix(digits);
    return true;
}

// Moves the view past the literal only on a match; a mismatch leaves it where it was.
bool TakeText(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

// The key is literal followed by one number.
bool IsNumbered(std::string_view key, std::string_view literal) {
    // The key is a by-value view, so consuming it does not affect the caller. The final check
    // refuses trailing characters, as in "Ab7x".
    return TakeText(key, literal) && TakeNumber(key) && key.empty();
}

// "<name>_<floorId>_<factoryId>".
bool IsFloorKey(std::string_view key, std::string_view name) {
    // The order of the steps is the layout itself: each one starts where the previous stopped, and
    // the first mismatch ends the test.
    return TakeText(key, name) && TakeText(key, "_") && TakeNumber(key) && TakeText(key, "_") &&
           TakeNumber(key) && key.empty();
}

bool IsDogStateKey(std::string_view key) {
    // The first number follows the name directly, and only the later two have an underscore before
    // them, matching DogStateKey.
    return TakeText(key, DOG_STATE) && TakeNumber(key) && TakeText(key, "_") && TakeNumber(key) &&
           TakeText(key, "_") && TakeNumber(key) && key.empty();
}

// "<prefix>Boost_x<multiple>".
bool IsBoostTimeKey(std::string_view key, std::string_view prefix) {
    return TakeText(key, prefix) && IsNumbered(key, "Boost_x");
}

bool IsUpgradeLvKey(std::string_view key) {
    // Here the number leads, so what remains after it has to equal the name exactly.
    return TakeNumber(key) && key == UPGRADE_LV;
}

// The MissionType names that name the shared counters.
constexpr std::array<std::string_view, 6> MISSION_COUNTERS{UNLOCK_FACTORY, REACH_FLOOR, REACH_FLOOR_ANY,
                                                           "PlayTime",     "Earn",      "Spend"};

bool IsMissionCounterKey(std::string_view key) {
    return std::any_of(MISSION_COUNTERS.begin(), MISSION_COUNTERS.end(), [key](std::string_view name) {
        // Each name starts from a fresh copy, since a partial match consumes text and would spoil
        // the test of the next name. "Earn" and "Earn_3" are accepted; "Earn_" and "Earnx" are
        // not.
        std::string_view rest = key;
        return TakeText(rest, name) &&
               (rest.empty() || (TakeText(rest, "_") && TakeNumber(rest) && rest.empty()));
    });
}

// Keys that must match in full, with no number added.
constexpr std::array<std::string_view, 16> LITERAL_KEYS{LEVEL,
                                                        LOG_LEVEL,
                                                        COUNT_MINUTE,
                                                        GOLD,
                                                        DIAMOND,
                                                        CURRENT_FACTORY_ID_KEY,
                                                        CUR_WORLD_ID_KEY,
                                                        OFFLINE_DATE,
                                                        HIRE_CEO_COUNT,
                                                        OPEN_MUSIC,
                                                        OPEN_VIRATE,
                                                        GRADE,
                                                        USE_ITEM_ID,
                                                        SPIN_FREE_AT,
                                                        PLAY_CASH_UNCOUNTED,
                                                        PLAY_CASH_SPENDABLE};

// Names used with FloorKey, so each is followed by a floor id and a factory id.
constexpr std::array<std::string_view, 4> FLOOR_FIELDS{FLOOR_LEVEL, FLOOR_PRESTIGE_LEVEL, FLOOR_UNLOCK_TIME,
                                                       PRE_STEP_LEVEL};

// Names followed directly by one number. A new key built with Suffixed alone belongs here, or
// IsCatalogueKey will not know it.
constexpr std::array<std::string_view, 12> NUMBERED_PREFIXES{
    BOOST_BACKPACK, CEO_LV,       MISSION_STATE,  MISSION_DATA_ID, MISSION_CUR,       MISSION_TARGET,
    MISSION_REWARD, MISSION_TYPE, UNLOCK_ITEM_ID, NEW_ITEM_ID,     ACHIEVEMENT_STATE, ACHIEVEMENT_CUR_VALUE};

}  // namespace

std::string FactoryKey(std::string_view nameWithFactoryId) {
    return fmt::format("Factory_{}", nameWithFactoryId);
}

std::string FactoryCoinKey(int factoryId) {
    // The number is added before the wrapping, so it still ends the key; that lets IsCatalogueKey
    // wrap the bare name and test for a trailing number.
    return FactoryKey(Suffixed(FACTORY_COIN_KEY, factoryId));
}

// The floor comes before the factory: name "Ab", floor 12 and factory 2 give "Ab_12_2".
std::string FloorKey(std::string_view name, int floorId, int factoryId) {
    return fmt::format("{}_{}_{}", name, floorId, factoryId);
}

std::string DogStateKey(int factoryId, int floorId, int dogIndex) {
    // Stores the floor's place within its group of ten, not its id: floors 1, 10, 11 and 23 become
    // 0, 9, 0 and 2. Floors ten apart share a number, so the factory id has to tell them apart.
    // Floor ids start at 1; a 0 would give -1, which the recogniser refuses because of its sign.
    return fmt::format("{}{}_{}_{}", DOG_STATE, factoryId, (floorId - 1) % 10, dogIndex);
}

std::string BoostBackpackKey(int boostIndex) {
    return Suffixed(BOOST_BACKPACK, boostIndex);
}

// The type name must have the form "Boost_x2" for IsCatalogueKey to recognise the result; the same
// holds for BoostLastTimeKey.
std::string BoostTotalTimeKey(std::string_view boostTypeName) {
    return fmt::format("{}{}", BOOST_TOTAL_TIME, boostTypeName);
}

std::string BoostLastTimeKey(std::string_view boostTypeName) {
    return fmt::format("{}{}", BOOST_LAST_TIME, boostTypeName);
}

std::string UpgradeLvKey(int upgradeIndex) {
    return fmt::format("{}{}", upgradeIndex, UPGRADE_LV);
}

std::string CEOLvKey(int ceoIndex) {
    return Suffixed(CEO_LV, ceoIndex);
}

std::string MissionStateKey(int missionId) {
    return Suffixed(MISSION_STATE, missionId);
}
std::string MissionDataIDKey(int slot) {
    return Suffixed(MISSION_DATA_ID, slot);
}
std::string MissionCurKey(int slot) {
    return Suffixed(MISSION_CUR, slot);
}
std::string MissionTargetKey(int slot) {
    return Suffixed(MISSION_TARGET, slot);
}
std::string MissionRewardKey(int slot) {
    return Suffixed(MISSION_REWARD, slot);
}
std::string MissionTypeKey(int slot) {
    return Suffixed(MISSION_TYPE, slot);
}

std::string MissionCounterKey(std::string_view missionTypeName, int subjectId) {
    // Subject 0 means the counter has no subject and uses the bare name: "PlayTime" with 0 stays
    // "PlayTime", and with 4 becomes "PlayTime_4".
    if (subjectId == 0) {
        return std::string(missionTypeName);
    }
    return fmt::format("{}_{}", missionTypeName, subjectId);
}

std::string AchievementCurValueKey(int achievementIndex) {
    return Suffixed(ACHIEVEMENT_CUR_VALUE, achievementIndex);
}
std::string AchievementStateKey(int achievementIndex) {
    return Suffixed(ACHIEVEMENT_STATE, achievementIndex);
}

std::string UnLockItemIdKey(int itemId) {
    return Suffixed(UNLOCK_ITEM_ID, itemId);
}
std::string NewItemIdKey(int itemId) {
    return Suffixed(NEW_ITEM_ID, itemId);
}

// True when at least one known form fits the whole key. The statistics and ad prefixes are looser
// than the rest: whatever follows them is accepted, but the bare prefix is not. Keys built from
// negative ids fail the numbered forms, as those take digits only.
bool IsCatalogueKey(std::string_view key) {
    const auto equals = [key](std::string_view literal) { return key == literal; };
    const auto numbered = [key](std::string_view prefix) { return IsNumbered(key, prefix); };
    const auto floorField = [key](std::string_view name) { return IsFloorKey(key, name); };
    return std::any_of(LITERAL_KEYS.begin(), LITERAL_KEYS.end(), equals) ||
           std::any_of(std::begin(SIDE_KEYS), std::end(SIDE_KEYS), equals) ||
           (key.starts_with(STATS_PREFIX) && key.size() > STATS_PREFIX.size()) ||
           (key.starts_with(AD_SHOWN_PREFIX) && key.size() > AD_SHOWN_PREFIX.size()) ||
           IsNumbered(key, FactoryKey(FACTORY_COIN_KEY)) ||
           std::any_of(FLOOR_FIELDS.begin(), FLOOR_FIELDS.end(), floorField) || IsDogStateKey(key) ||
           IsBoostTimeKey(key, BOOST_TOTAL_TIME) || IsBoostTimeKey(key, BOOST_LAST_TIME) ||
           IsUpgradeLvKey(key) || std::any_of(NUMBERED_PREFIXES.begin(), NUMBERED_PREFIXES.end(), numbered) ||
           IsMissionCounterKey(key);
}

}  // namespace pawtel::SaveKeys
