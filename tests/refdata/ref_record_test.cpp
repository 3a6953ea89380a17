/*
 * Parses small tab-separated tables from strings and checks that each column reaches the right
 * field of its record class, including fields whose column has a different name. It also fixes
 * what happens on bad input: a bad cell or an absent column is logged and replaced by a default
 * while the record stays, and an unknown key gives null and an error. Records are kept in one
 * static cache per class, so the fixture clears them around each test.
 */
#include "refdata/ref_record.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/log.hpp"
#include "refdata/d2_table_mgr.hpp"
#include "refdata/ref_achievement.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_product.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_spin.hpp"
#include "refdata/ref_tip_gift.hpp"
#include "refdata/ref_tip_guide.hpp"
#include "refdata/ref_tip_news.hpp"
#include "refdata/ref_units.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"

namespace pawtel {
namespace {

class RefRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { RefDataMgr::ClearAll(); }
    void TearDown() override { RefDataMgr::ClearAll(); }

    template <class V>
    void LoadText(const std::string& text) {
        D2TableMgr::LoadByTable(V::cacheMap, D2TableMgr::LoadTableByText(V::TYPE_NAME, text, 2, 3));
    }

    RecordingLogSink sink_;
    ScopedLogSink scope_{&sink_};
};

TEST_F(RefRecordTest, FloorColumns) {
    // Adjacent string literals are joined, so the split heading reads "ProductType". The second
    // row gives its enum cells as numbers, the first as names.
    LoadText<RefFloor>(
        "floors\nFloorID\tFloorName\tFactory\tGrindRate\tTier\tUnlockTime\tFactoryType\tProductID\tProductTyp"
        "e"
        "\tTipModel\n"
        "11\tNAP ROOM\t2\t3\t6.5\t1.5\tdog\t4\tMoney\t1\n"
        "12\tSALON\t2\t4\t7\t30\t0\t5\t1\t0\n");
    const RefFloor* floor = RefFloor::GetRef(11);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->FloorID, 11);
    EXPECT_EQ(floor->FloorName, "NAP ROOM");
    EXPECT_EQ(floor->Factory, 2);
    EXPECT_EQ(floor->GrindRate, 3);
    EXPECT_EQ(floor->Tier, 6.5f) << "a room's scale may lie between two decades";
    EXPECT_EQ(floor->UnlockTime, 0.0f) << "minutes are whole: 1.5 reads as 0";
    EXPECT_EQ(floor->FactoryType, FactoryType::Dog);
    EXPECT_EQ(floor->ProductID, 4);
    EXPECT_EQ(floor->ProductType, ProductType::Money);
    EXPECT_EQ(floor->TipModel, 1);
    EXPECT_EQ(RefFloor::GetRef(12)->UnlockTime, 30.0f);
    // The cell holds "1", which must select the same value as the name "Money" in the row before.
    EXPECT_EQ(RefFloor::GetRef(12)->ProductType, ProductType::Money);
    // This word is part of the bad-cell messages, so its absence shows that every cell was
    // accepted, even the 1.5 minutes that read as 0.
    EXPECT_FALSE(sink_.Contains("错误"));
}

TEST_F(RefRecordTest, WorldNameComesFromMapName) {
    LoadText<RefWorld>(
        "worlds\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tPuppy Park\t1\t3\n");
    ASSERT_NE(RefWorld::GetRef(100), nullptr);
    // The field is called WorldName but is filled from the MapName column.
    EXPECT_EQ(RefWorld::GetRef(100)->WorldName, "Puppy Park");
    EXPECT_EQ(RefWorld::GetRef(100)->EndFactory, 3);
}

TEST_F(RefRecordTest, WorldTableWithoutMapNameLogsEachRow) {
    LoadText<RefWorld>("worlds\nIndex\tWorldID\tStartFactory\tEndFactory\n100\t1\t1\t3\n101\t2\t4\t6\n");
    // A missing column costs only the field it feeds: both rows are stored and their other cells
    // are read.
    EXPECT_EQ(RefWorld::cacheMap.size(), 2u);
    EXPECT_EQ(RefWorld::GetRef(101)->WorldName, "");
    EXPECT_EQ(RefWorld::GetRef(101)->StartFactory, 4);
    EXPECT_EQ(sink_.Count("列数据填写错误"), 2u);
    EXPECT_TRUE(sink_.Contains("表\"RefWorld\"：第4行第MapName列数据填写错误: "));
}

TEST_F(RefRecordTest, ProfitComesFromTheChineseColumn) {
    // The Profit field is read from the column headed 利润, so renaming that heading in the table
    // would leave the field at its default.
    LoadText<RefUpgrade>(
        "upgrades\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\t利润\tProfitType\tMax\tGrindRate"
        "\n"
        "7\t100\tepic\tBeds\tbed\tEarn {0}\t1,000\t0.25\tRevenue\t10\t1.5\n");
    const RefUpgrade* upgrade = RefUpgrade::GetRef(7);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->UpgradeType, UpgradeType::Epic);
    // Exact comparison works because 0.25 has an exact binary form, as does the 1.5 below.
    EXPECT_EQ(upgrade->Profit, 0.25f);
    EXPECT_EQ(upgrade->ProfitType, ProfitType::Revenue);
    EXPECT_EQ(upgrade->BaseCost, 0) << "integers take no group separators";
    EXPECT_EQ(upgrade->GrindRate, 1.5);
}

TEST_F(RefRecordTest, BadEnumerationCellKeepsTheRecord) {
    LoadText<RefMission>(
        "missions\nMissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue"
        "\n"
        "5\tEarnMore\tSingle\t0\t100\tEarn {0}\tDiamond\t20\n");
    const RefMission* mission = RefMission::GetRef(5);
    ASSERT_NE(mission, nullptr);
    // "EarnMore" names no MissionType, so the field falls back to Null, while the cells after it
    // are still read.
    EXPECT_EQ(mission->MissionType, MissionType::Null);
    EXPECT_EQ(mission->MissionMethod, MissionMethod::Single);
    EXPECT_EQ(mission->RewardValue, 20);
    EXPECT_TRUE(
        sink_.Contains("字段名MissionType:填写错误 MissionType枚举不存在EarnMore这个值, 将返回一个默认值"));
}

// Looks up key 999 in each given record class and returns the logged lines in the order of the
// template arguments. It uses a sink of its own, so only messages from these lookups are
// collected.
template <class... Records>
std::vector<std::string> MissMessages() {
    RecordingLogSink sink;
    ScopedLogSink scope(&sink);
    // The fold runs from left to right and stops at the first class that does find a record; the
    // classes after it then log nothing and the returned list is too short.
    const bool allMissing = ((Records::GetRef(999) == nullptr) && ...);
    EXPECT_TRUE(allMissing);
    std::vector<std::string> lines;
    for (const RecordingLogSink::Entry& entry : sink.entries) {
        EXPECT_EQ(entry.level, LogLevel::Error);
        lines.push_back(entry.line);
    }
    return lines;
}

TEST_F(RefRecordTest, LookupOfAMissingKeyLogsTheClassMessage) {
    // The extra parentheses keep the macro from splitting its argument at the commas of the
    // template list. The expected lines follow the same order as the classes, so a new class needs
    // an entry at the same position in both lists.
    EXPECT_THAT((MissMessages<RefFloor, RefProduct, RefUnits, RefWorld, RefMap, RefCEO, RefCEOSkill, RefBoost,
                              RefShop, RefMission, RefSpin, RefUpgrade, RefAchievement, RefTipGift,
                              RefTipGuide, RefTipNews>()),
                ::testing::ElementsAre(
                    "error RefFloor key:999", "error RefProduct key:999", "error RefUnits key:999",
                    "error RefWorld key:999", "error RefMap key:999", "error RefCEO key:999",
                    "error RefCEOSkill key:999", "error RefBoost key:999", "error RefShop key:999",
                    "error RefMission key:999", "error RefSpin key:999", "error RefUpgrade key:999",
                    "error RefAchievement key:999", "error RefTipGift key:999", "error RefTipGuide key:999",
                    "error RefTipNews key:999"));
}

}  // namespace
}  // namespace pawtel
