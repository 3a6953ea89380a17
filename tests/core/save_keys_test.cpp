/*
 * Pins the exact texts under which values are saved, which the builders, the fixed constants and
 * IsCatalogueKey have to agree on. These texts are part of existing saves: if one changes, the
 * value stored under the old text is no longer found. The tests therefore compare with literal
 * strings and do not derive the expected text from the constants.
 */
#include "core/save_keys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace pawtel {
namespace {

TEST(SaveKeysTest, BuildersGiveTheSavedKeyTexts) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // The layouts are not uniform. The factory coin key has no underscore before its number, the
    // upgrade key puts the number first, and PRE_STEP_LEVEL has a text unlike its constant's name.
    // DogStateKey turns a second argument of 11 into 0 and 10 into 9, in line with (n - 1) % 10,
    // so only the first argument keeps such numbers apart across tens. A mission counter with
    // parameter 0 gets no suffix at all.
    const Case cases[] = {
        {SaveKeys::FloorKey(SaveKeys::FLOOR_LEVEL, 12, 2), "FLOOR_LEVEL_12_2"},
        {SaveKeys::FloorKey(SaveKeys::FLOOR_PRESTIGE_LEVEL, 1, 1), "FLOOR_PRESTIGE_LEVEL_1_1"},
        {SaveKeys::FloorKey(SaveKeys::FLOOR_UNLOCK_TIME, 20, 2), "FLOOR_UNLOCK_TIME_20_2"},
        {SaveKeys::FloorKey(SaveKeys::PRE_STEP_LEVEL, 3, 1), "PreStepLevel_3_1"},
        {SaveKeys::FactoryCoinKey(3), "Factory_FACTORY_COIN_KEY3"},
        {SaveKeys::FactoryCoinKey(12), "Factory_FACTORY_COIN_KEY12"},
        {SaveKeys::DogStateKey(2, 11, 1), "DogState2_0_1"},
        {SaveKeys::DogStateKey(1, 10, 4), "DogState1_9_4"},
        {SaveKeys::BoostBackpackKey(5), "BoostBackpack_5"},
        {SaveKeys::BoostTotalTimeKey("Boost_x2"), "BoostTotalTime_Boost_x2"},
        {SaveKeys::BoostLastTimeKey("Boost_x1000"), "BoostLastTime_Boost_x1000"},
        {SaveKeys::UpgradeLvKey(7), "7_UpgradeLv"},
        {SaveKeys::CEOLvKey(3), "CEOLv_3"},
        {SaveKeys::MissionStateKey(1001), "MissionState_1001"},
        {SaveKeys::MissionDataIDKey(0), "MissionDataID_0"},
        {SaveKeys::MissionCurKey(1), "MissionCur_1"},
        {SaveKeys::MissionTargetKey(2), "MissionTarget_2"},
        {SaveKeys::MissionRewardKey(2), "MissionReward_2"},
        {SaveKeys::MissionTypeKey(1), "MissionType_1"},
        {SaveKeys::MissionCounterKey(SaveKeys::REACH_FLOOR, 3), "ReachFloor_3"},
        {SaveKeys::MissionCounterKey(SaveKeys::REACH_FLOOR_ANY, 0), "ReachFloorAny"},
        {SaveKeys::MissionCounterKey(SaveKeys::UNLOCK_FACTORY, 0), "UnlockFactory"},
        {SaveKeys::AchievementCurValueKey(0), "AchievementCurValue_0"},
        {SaveKeys::AchievementStateKey(14), "AchievementState_14"},
        {SaveKeys::UnLockItemIdKey(5), "UnLockItemId5"},
        {SaveKeys::NewItemIdKey(5), "NewItemId5"},
    };
    for (const Case& c : cases) {
        // The built side is a std::string, so this compares texts and not pointers.
        EXPECT_EQ(c.built, c.expected);
    }
}

// Two fixed keys with the same text would silently share one saved value.
TEST(SaveKeysTest, FixedKeysAreDistinct) {
    // Kept by hand: a new fixed key is checked for a clash only once it is added here.
    const std::string_view keys[] = {
        SaveKeys::LEVEL,
        SaveKeys::LOG_LEVEL,
        SaveKeys::COUNT_MINUTE,
        SaveKeys::GOLD,
        SaveKeys::DIAMOND,
        SaveKeys::CURRENT_FACTORY_ID_KEY,
        SaveKeys::CUR_WORLD_ID_KEY,
        SaveKeys::OFFLINE_DATE,
        SaveKeys::HIRE_CEO_COUNT,
        SaveKeys::UNLOCK_FACTORY,
        SaveKeys::REACH_FLOOR_ANY,
        SaveKeys::OPEN_MUSIC,
        SaveKeys::OPEN_VIRATE,
        SaveKeys::GRADE,
        SaveKeys::USE_ITEM_ID,
        SaveKeys::PLAY_CASH_UNCOUNTED,
        SaveKeys::PLAY_CASH_SPENDABLE,
    };
    // The set keeps equal texts once, so two keys with the same text make it smaller than the
    // array.
    EXPECT_EQ(std::set<std::string_view>(std::begin(keys), std::end(keys)).size(), std::size(keys));
}

// The invariant checker flags every stored key that this answers false for.
TEST(SaveKeysTest, RecognisesBuiltAndFixedKeysOnly) {
    struct Case {
        std::string key;
        bool known;
    };
    // The rows expected to be false are near misses. A number must look as a builder would write
    // it, so 12 passes but 012 and -1 do not, and neither does a missing number or a trailing
    // underscore. A fixed key must match as a whole, so "Gold2" is not accepted for starting with
    // "Gold". A boost key also needs a boost name that is known.
    const Case cases[] = {
        {SaveKeys::FloorKey(SaveKeys::FLOOR_LEVEL, 12, 2), true},
        {SaveKeys::FloorKey(SaveKeys::PRE_STEP_LEVEL, 3, 1), true},
        {SaveKeys::FactoryCoinKey(12), true},
        {SaveKeys::DogStateKey(2, 11, 1), true},
        {SaveKeys::BoostBackpackKey(5), true},
        {SaveKeys::BoostTotalTimeKey("Boost_x1000"), true},
        {SaveKeys::BoostLastTimeKey("Boost_x2"), true},
        {SaveKeys::UpgradeLvKey(7), true},
        {SaveKeys::CEOLvKey(3), true},
        {SaveKeys::MissionStateKey(1001), true},
        {SaveKeys::MissionTypeKey(1), true},
        {SaveKeys::MissionCounterKey(SaveKeys::REACH_FLOOR, 3), true},
        {SaveKeys::MissionCounterKey(SaveKeys::REACH_FLOOR_ANY, 0), true},
        {SaveKeys::AchievementStateKey(14), true},
        {SaveKeys::UnLockItemIdKey(5), true},
        {"Gold", true},
        {"PlayCashSpendable", true},
        {"UseItemID", true},
        {"PLAYER_AD_COUNT", true},
        {"Stats_CashEarned", true},
        {"", false},
        {"Gold2", false},
        {"FLOOR_LEVEL_12", false},
        {"FLOOR_LEVEL_012_2", false},
        {"FLOOR_LEVEL_12_2_", false},
        {"FLOOR_LEVEL_-1_2", false},
        {"DogState2_0", false},
        {"BoostTotalTime_Boost_y2", false},
        {"BoostBackpack_", false},
        {"07_UpgradeLv", false},
        {"ReachFloor_", false},
        {"Stats_", false},
        {"Factory_FACTORY_COIN_KEY", false},
    };
    for (const Case& c : cases) {
        // The key is streamed into the message because a failed row could not be told from the
        // others otherwise.
        EXPECT_EQ(SaveKeys::IsCatalogueKey(c.key), c.known) << c.key;
    }
}

}  // namespace
}  // namespace pawtel
