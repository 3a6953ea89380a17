#pragma once

#include <string>

#include "model/economy_fixture.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_achievement.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"
#include "refdata/ref_upgrade.hpp"
#include "support/expected_errors.hpp"

namespace pawtel {

// The economy's small world with upgrade, CEO and achievement tables whose rows each show one
// rule or one table fault:
//   upgrades      1 world 100 cash, 2 world 101 cash (locked in 100), 3 research discount 0.5 a
//                 level, 4 and 5 diamonds for every world, 6 cash of world 0 (no world record),
//                 7 an absurd growth
//   CEOs          1 first of the table, 2 two skills of one kind, 3 a bad and a missing skill ID
//                 and a cost cut that can pass -100 %
//   achievements  1 condition 3 x 0.5, 2 condition 7 x 1.3, 3 only for product 5 with an extra
//                 placeholder, 4 of world 101, 5 a condition that truncates to 0
class GrowthTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        LoadProgressionTables();
        StartAll();
    }

    void TearDown() override {
        RefUpgrade::cacheMap.clear();
        RefCEO::cacheMap.clear();
        RefCEOSkill::cacheMap.clear();
        RefAchievement::cacheMap.clear();
        EconomyTest::TearDown();
    }

    void LoadProgressionTables() {
        LoadTable<RefUpgrade>(
            "upgrade",
            "upgrades\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\t利润\tProfitType\tMax\tGrindR"
            "ate\n"
            "1\t100\tCommon\tBeds\ti\tAll rooms earn {0} more\t100\t0.1\tProductPrice\t3\t1\n"
            "2\t101\tCommon\tSpa\ti\tAll rooms earn {0} more\t100\t0.1\tProductPrice\t3\t1\n"
            "3\t100\tCommon\tLean\ti\tResearch costs {0}\t100\t0.5\tResearchCost\t3\t1\n"
            "4\t0\tEpic\tBowls\ti\tAll rooms earn {0} more\t10\t0.25\tProductPrice\t2\t5\n"
            "5\t0\tEpic\tSnacks\ti\tBoost time {0}\t10\t5\tBoostTime\t10\t5\n"
            "6\t0\tCommon\tNowhere\ti\t{0}\t100\t0.1\tConveyorSpeed\t3\t1\n"
            "7\t100\tCommon\tHuge\ti\t{0}\t100\t0.1\tFreeCash\t3\t1000\n");
        LoadTable<RefCEOSkill>("ceoskill",
                               "skills\nIndex\tCEOSkillType\tDesc\tAdd\n"
                               "1\tProfits\tRoom earnings {0}%\t0.1\n"
                               "2\tProfits\tTips {0}%\t0.05\n"
                               "3\tUpgradePrice1\tUpgrade cost {0}% {1}\t-0.5\n"
                               "4\tAwayTime\tAway time {0} min\t2\n");
        LoadTable<RefCEO>(
            "ceo",
            "ceos\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
            "1\tBiscuit\t1,4\t1\t10\ti\td\t1\tb\n"
            "2\tDuchess\t1,2\t20\t15\ti\td\t2\tb\n"
            "3\tPepper\t3,x,99\t50\t20\ti\td\t3\tb\n");
        LoadTable<RefAchievement>(
            "achievement",
            "achievements\nIndex\tWorldID\tAchievementType\tDesc\tProductID\tCondition\t利润\tDifficulty\n"
            "1\t100\tProduct\tAdd {0} furnishings\t0\t3\t1.5\t0.5\n"
            "2\t100\tProduct\tAdd {0} furnishings\t0\t7\t1\t1.3\n"
            "3\t100\tProduct\tAdd {0} of {1}\t5\t2\t1\t1\n"
            "4\t101\tProduct\tAdd {0} furnishings\t0\t10\t2\t1\n"
            "5\t100\tProduct\tAdd {0} furnishings\t0\t0\t1\t1\n");
    }

    // The progression managers before the factories, in start-up order, so that the CEO sums are
    // fresh before the floors refresh on CEOUpgrade.
    void StartAll() {
        LaunchOrder::RunStartUpSteps({"CurrencyMgr", "CEOMgr", "UpgradeMgr", "AchievementMgr", "BoostMgr",
                                      "OfflineMgr", "FactoryMgr"});
    }

    // What the next start sees: only what the store holds.
    void RestartAll() {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        LocalSave::Load();
        StartAll();
    }

    // Floor 1 open at level 1, with money left for nothing else.
    FloorInfo& OpenFirstFloor() {
        Wallet().SetGold(1e30);
        FloorInfo& floor = Floor(1);
        floor.TryUnlock(false, false);
        Wallet().SetGold(0);
        return floor;
    }

    static void Steps(int count) {
        for (int step = 0; step < count; ++step) {
            Send::SendMsg(SendType::AddAchievement, AchievementType::Product, int32_t{0}, int32_t{1});
        }
    }

    // On purpose the tables hold a CEO whose skills name one that is no skill and one that is not
    // there, and an upgrade of no world: every test starts with their lines.
    const testing::ExpectedErrors badRows_{
        {"CEOInfo 3: skill \"x\" in \"3,x,99\" is not a skill ID; skipped", "error RefCEOSkill key:99",
         "UpgradeMgr: upgrade 6 names world 0, which is not in the world table"}};
};

}  // namespace pawtel
