#pragma once

#include <deque>
#include <string>

#include "core/local_save.hpp"
#include "model/economy_fixture.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/shop_mgr.hpp"
#include "progression/spin_mgr.hpp"
#include "progression/tip_mgr.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_spin.hpp"
#include "refdata/ref_tip_gift.hpp"
#include "refdata/ref_tip_guide.hpp"
#include "refdata/ref_tip_news.hpp"

namespace pawtel {

// Answers the queued bits first, then those of a seeded generator.
class ScriptedRandom : public Random {
  public:
    uint64_t NextBits() override {
        if (queued.empty()) {
            return fallback_.NextBits();
        }
        const uint64_t bits = queued.front();
        queued.pop_front();
        return bits;
    }
    // Bits that Uniform01 reads as (about) the given fraction.
    static uint64_t Fraction(double x) { return static_cast<uint64_t>(x * 0x1.0p53) << 11; }

    std::deque<uint64_t> queued;

  private:
    SeededRandom fallback_{11};
};

// The economy world of EconomyTest plus the tables of missions, shop, spin wheel and tips.
class RewardTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Services::SetRandom(&scripted_);
        LoadMissions(
            "1\tUnlockFactory\tGlobal\t0\t1\tOpen your first hotel\tDiamond\t5\n"
            "2\tReachFloor\tSingle\t1\t3\tOpen floor {1} in hotel {0}\tDiamond\t4\n");
        LoadTable<RefShop>("shop",
                           "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n"
                           "101\tDiamond\tTimeWarp\t10\t1800\t30 MIN\n"
                           "201\tDiamond\tBoost\t10\t1\tx2 for 5 min\n");
        LoadSpins("1\tCoin\t300\t1\n2\tDiamond\t5\t1\n3\tItem\t2\t2\n");
        LoadTable<RefTipGift>("tipgift",
                              "gift\nIndex\tTipGiftType\tDesc\n1\tCash\tA tip\n2\tGoldProduct\tA chest\n");
        LoadTable<RefTipGuide>("tipguide",
                               "guide\nIndex\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime\n"
                               "1\tFarm\tfarm\tFarm\tRandom\t10\n");
        LoadTable<RefTipNews>("tipnews", "news\nIndex\tTitle\tDesc\n1\tA\tFirst\n2\tB\tSecond\n");
    }

    void TearDown() override {
        for (auto* clear : {+[] { RefMission::cacheMap.clear(); }, +[] { RefShop::cacheMap.clear(); },
                            +[] { RefSpin::cacheMap.clear(); }, +[] { RefTipGift::cacheMap.clear(); },
                            +[] { RefTipGuide::cacheMap.clear(); }, +[] { RefTipNews::cacheMap.clear(); }}) {
            clear();
        }
        EconomyTest::TearDown();
    }

    static void LoadMissions(const std::string& rows) {
        LoadTable<RefMission>(
            "mission",
            "missions\nMissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType"
            "\tRewardValue\n" +
                rows);
    }
    static void LoadSpins(const std::string& rows) {
        LoadTable<RefSpin>("spin", "spin\nIndex\tRewardType\tValue\tProbability\n" + rows);
    }

    // The economy and these managers, as the game starts them.
    void StartAll() {
        LaunchOrder::RunStartUpSteps({"CurrencyMgr", "MissionMgr", "BoostMgr", "ShopMgr", "SpinMgr",
                                      "OfflineMgr", "FactoryMgr", "TipMgr"});
    }

    // What the next start sees: only what the store committed.
    void RestartAll() {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        LocalSave::Load();
        StartAll();
    }

    // Frames of 1/60 s with the clock moving along, ticking what these managers need.
    void PlayTips(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(1.0f / 60.0f);
            clock_.Advance(1.0 / 60.0);
            LaunchOrder::RunFrameSteps({"TipMgr", "SpinMgr"});
        }
    }

    // Opens floor 1 so that the factories earn; returns the total income per second.
    double OpenFirstFloor() {
        Wallet().SetGold(1e9);
        Floor(1).TryUnlock(false, false);
        Wallet().SetGold(0);
        return FactoryMgr::Instance().FactorysPerSecondIncome();
    }

    ScriptedRandom scripted_;
};

}  // namespace pawtel
