#include "automation/save_validator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_data_mgr.hpp"

namespace pawtel {
namespace {

constexpr int64_t NOW = 1767225600;
constexpr int64_t YEAR = 31557600;

// The shipped tables: world 100 holds hotels 1 to 3, world 101 hotels 4 to 6; research 1 goes
// to level 25, research 3 to 10; there are 45 scripted missions.
class SaveValidatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
        RefDataMgr::Instance().LoadAllNow();
    }
    void TearDown() override {
        RefDataMgr::ClearAll();
        SingletonRegistry::ResetForTest();
    }
};

struct ValueCase {
    std::string key;
    std::string value;
    // Empty: the value is good and nothing is found.
    std::string becomes;
    bool unreadable = false;
};

// Each kind of key, in range, below, above and unreadable, and what the game uses instead.
TEST_F(SaveValidatorTest, EachKindOfValueInRangeBelowAboveAndUnreadable) {
    const std::string now = std::to_string(NOW);
    const ValueCase cases[] = {
        // floor level 0..25
        {"FLOOR_LEVEL_1_1", "25", ""},
        {"FLOOR_LEVEL_1_1", "-1", "0"},
        {"FLOOR_LEVEL_12_2", "26", "25"},
        {"FLOOR_LEVEL_1_1", "x", "0", true},
        // prestige 0..the floor's place in its hotel
        {"FLOOR_PRESTIGE_LEVEL_10_1", "10", ""},
        {"FLOOR_PRESTIGE_LEVEL_10_1", "-3", "0"},
        {"FLOOR_PRESTIGE_LEVEL_10_1", "11", "10"},
        {"FLOOR_PRESTIGE_LEVEL_21_3", "2", "1"},
        {"FLOOR_PRESTIGE_LEVEL_1_1", "2147483648", "0", true},
        // CEO level 0..5
        {"CEOLv_1", "5", ""},
        {"CEOLv_1", "-1", "0"},
        {"CEOLv_1", "1000", "5"},
        {"CEOLv_1", "1e3", "0", true},
        // research level 0..the record's maximum
        {"1_UpgradeLv", "25", ""},
        {"3_UpgradeLv", "11", "10"},
        {"1_UpgradeLv", "1000000", "25"},
        {"1_UpgradeLv", "-2", "0"},
        {"1_UpgradeLv", "", "0", true},
        {"999_UpgradeLv", "1", "0"},
        // counts 0 or more
        {"BoostBackpack_1", "3", ""},
        {"BoostBackpack_1", "-4", "0"},
        {"HireCEOCount", "99999999999", "0", true},
        {"Stats_PlaySeconds", "5000000000", ""},
        {"Stats_PlaySeconds", "-1", "0"},
        // small enumerations by number
        {"MissionState_3", "2", ""},
        {"MissionState_3", "3", "2"},
        {"AchievementState_1", "0", "1"},
        {"AchievementState_1", "4", "3"},
        {"LEVEL", "5", "1"},
        // ids that exist in the tables (or 0 for none)
        {"CUR_WORLD_ID_KEY", "101", ""},
        {"CUR_WORLD_ID_KEY", "99", "100"},
        {"CUR_WORLD_ID_KEY", "999", "100"},
        {"CUR_WORLD_ID_KEY", "abc", "100", true},
        {"CURRENT_FACTORY_ID_KEY", "3", ""},
        {"CURRENT_FACTORY_ID_KEY", "0", "1"},
        {"CURRENT_FACTORY_ID_KEY", "4", "1"},
        {"MissionDataID_0", "45", ""},
        {"MissionDataID_0", "0", ""},
        {"MissionDataID_0", "46", "0"},
        {"MissionType_1", "200", ""},
        {"MissionType_1", "7", "0"},
        {"UseItemID", "12345", "0"},
        // booleans 0 or 1
        {"OpenMusic", "1", ""},
        {"OpenMusic", "-1", "0"},
        {"OpenVirate", "2", "0"},
        {"FullScreen", "yes", "0", true},
        // money: finite, whole, not negative
        {"Gold", "1500", ""},
        {"Gold", "-5", "0"},
        {"Diamond", "2.5", "2"},
        {"Factory_FACTORY_COIN_KEY3", "1q00", "0", true},
        {"Gold", std::string(400, '9'), "0", true},
        {"MissionTarget_2", "-1", "0"},
        {"ReachFloor_3", "nan", "0", true},
        // time stamps: 0 (none) or within 50 years of now
        {"OfflineDate", "0", ""},
        {"OfflineDate", std::to_string(NOW + 49 * YEAR), ""},
        {"FLOOR_UNLOCK_TIME_4_1", std::to_string(NOW - 51 * YEAR), now},
        {"BoostTotalTime_Boost_x2", std::to_string(NOW + 51 * YEAR), now},
        {"BoostLastTime_Boost_x2", "-9223372036854775808", now},
        {"OfflineDate", "12.5", now, true},
        // names of a kind
        {"DogState1_0_0", "InPoint", ""},
        {"DogState1_0_0", "Flying", "None", true},
        {"GAME_LANGUAGE", "zh", ""},
        {"GAME_LANGUAGE", "fr", "en", true},
        {"NumberNotation", "Roman", "abbreviated", true},
        {"SecondaryTextSize", "large", ""},
        {"SecondaryTextSize", "huge", "normal", true},
        {"ReducedMotion", "1", ""},
        {"ReducedMotion", "maybe", "0", true},
        // the interface scale's steps, in percent
        {"InterfaceScale", "80", ""},
        {"InterfaceScale", "150", ""},
        {"InterfaceScale", "160", "100"},
        {"InterfaceScale", "85", "100"},
        {"InterfaceScale", "big", "100", true},
        // keys outside the catalogue are not judged here
        {"SomethingElse", "-1", ""},
    };
    for (const ValueCase& c : cases) {
        const std::vector<StoreEntry> entries = {{c.key, StoreKind::Text, c.value}};
        const std::vector<SaveValidator::Finding> findings = SaveValidator::Check(entries, NOW);
        if (c.becomes.empty()) {
            EXPECT_TRUE(findings.empty()) << c.key << "=" << c.value << ": " << findings.front().Describe();
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << c.key << "=" << c.value;
        EXPECT_EQ(findings[0].becomes, c.becomes) << findings[0].Describe();
        EXPECT_EQ(findings[0].unreadable, c.unreadable) << findings[0].Describe();
        EXPECT_EQ(findings[0].value, c.value);
    }
}

// The hotel on show must lie in the world the save stands in, as that world is once judged.
TEST_F(SaveValidatorTest, TheHotelOnShowIsJudgedAgainstTheWorld) {
    const std::vector<StoreEntry> laterWorld = {{"CUR_WORLD_ID_KEY", StoreKind::Int, "101"},
                                                {"CURRENT_FACTORY_ID_KEY", StoreKind::Int, "4"}};
    EXPECT_TRUE(SaveValidator::Check(laterWorld, NOW).empty());
    std::vector<StoreEntry> mixed = {{"CURRENT_FACTORY_ID_KEY", StoreKind::Int, "1"},
                                     {"CUR_WORLD_ID_KEY", StoreKind::Int, "101"}};
    const std::vector<SaveValidator::Finding> findings = SaveValidator::Correct(mixed, NOW);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(mixed[0].value, "4");
    EXPECT_EQ(mixed[0].kind, StoreKind::Int);
    std::vector<StoreEntry> unknownWorld = {{"CUR_WORLD_ID_KEY", StoreKind::Int, "0"},
                                            {"CURRENT_FACTORY_ID_KEY", StoreKind::Int, "5"}};
    SaveValidator::Correct(unknownWorld, NOW);
    EXPECT_EQ(unknownWorld[0].value, "100");
    EXPECT_EQ(unknownWorld[1].value, "1");
}

// A level put back to 0 below open floors would leave them unreachable: it opens at level 1.
TEST_F(SaveValidatorTest, AFloorBelowAnOpenFloorIsOpen) {
    std::vector<StoreEntry> hotel = {{"FLOOR_LEVEL_1_1", StoreKind::Int, "-1"},
                                     {"FLOOR_LEVEL_2_2", StoreKind::Int, "0"},
                                     {"FLOOR_LEVEL_2_1", StoreKind::Int, "0"},
                                     {"FLOOR_LEVEL_3_1", StoreKind::Int, "7"},
                                     {"FLOOR_LEVEL_4_1", StoreKind::Int, "0"}};
    const std::vector<SaveValidator::Finding> findings = SaveValidator::Correct(hotel, NOW);
    EXPECT_EQ(findings.size(), 2u);
    EXPECT_EQ(hotel[0].value, "1");
    EXPECT_EQ(hotel[1].value, "0") << "another hotel";
    EXPECT_EQ(hotel[2].value, "1");
    EXPECT_EQ(hotel[3].value, "7");
    EXPECT_EQ(hotel[4].value, "0") << "above the open floors";
}

TEST_F(SaveValidatorTest, AFindingNamesTheKeyTheValueAndWhatItBecomes) {
    const std::vector<StoreEntry> entries = {{"CEOLv_2", StoreKind::Int, "1000"}};
    EXPECT_EQ(SaveValidator::Check(entries, NOW).at(0).Describe(),
              "CEOLv_2 holds \"1000\" (above 5); it becomes \"5\"");
}

}  // namespace
}  // namespace pawtel
