#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/launch_order.hpp"
#include "core/co_delegator.hpp"
#include "core/local_save.hpp"
#include "core/msg_scope.hpp"
#include "core/send.hpp"
#include "core/singleton.hpp"
#include "core/window_requests.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/services/services.hpp"
#include "engine/services/store.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/offline_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/upgrade_info.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/d2_table_mgr.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_product.hpp"
#include "refdata/ref_units.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"
#include "support/failing_log_sink.hpp"

namespace pawtel {

// Records the kinds of the messages published, in order.
class MessageLog {
  public:
    void Listen(SendType kind) { scope_.Register<&MessageLog::OnMessage>(kind, this); }
    void OnMessage(const MsgArgs& args) { kinds.push_back(args.Kind()); }
    size_t Count(SendType kind) const {
        return static_cast<size_t>(std::count(kinds.begin(), kinds.end(), kind));
    }

    std::vector<SendType> kinds;

  private:
    MsgScope scope_;
};

// A small world on a memory store and a manual clock: world 100 holds factory 1 (ten floors),
// world 101 factory 2 (two floors). Floors 1 and 2 open at once, floor 3 after 10 minutes,
// factory 2's first floor after 5. Floor N is 10^(N-1) in scale. Every product level has speed 1, so
// ProductTime = 2 x dogs; level L gains 10 + 7 (L - 1) a cycle and its next level costs L times the
// first.
// Research: a dog speed upgrade for each world (+5% a level) and one for all worlds (+10%); an
// efficiency row for the first world (+50%); for all worlds, a minute more of automatic collection
// and of speed boost a level and half an hour more of away time.
class EconomyTest : public ::testing::Test {
  protected:
    static constexpr double START = 1'000'000.0;

    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        Time::ResetForTest();
        Services::SetStore(&store_);
        Services::SetClock(&clock_);
        Services::SetRandom(&random_);
        Log::SetSink(&log_);
        // No interface here: the windows the models ask for are only recorded.
        WindowRequests::SetHandler(&windows_);
        LoadTables();
    }

    void TearDown() override {
        RefDataMgr::ClearAll();
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        Time::ResetForTest();
        Log::SetSink(nullptr);
        WindowRequests::SetHandler(nullptr);
        Services::SetStore(nullptr);
        Services::SetClock(nullptr);
        Services::SetRandom(nullptr);
    }

    template <class V>
    static void LoadTable(std::string_view name, const std::string& text) {
        V::cacheMap.clear();
        D2TableMgr::LoadByTable(V::cacheMap, D2TableMgr::LoadTableByText(name, text, 2, 3));
    }

    void LoadTables() {
        std::string floors =
            "floors\nFloorID\tFloorName\tFactory\tGrindRate\tTier\tUnlockTime\tFactoryType\tProductID"
            "\tProductType\tTipModel\n";
        for (int id = 1; id <= 12; ++id) {
            const int minutes = id == 3 ? 10 : id == 11 ? 5 : 0;
            floors += std::to_string(id) + "\tROOM\t" + (id <= 10 ? "1" : "2") + "\t1\t" +
                      std::to_string(id - 1) + "\t" + std::to_string(minutes) + "\tDog\t1\tMoney\t0\n";
        }
        LoadTable<RefFloor>("floor", floors);
        std::string products = "speed\nLv\tSpeed\tGain\tCost\n";
        for (int level = 1; level <= 25; ++level) {
            products += std::to_string(level) + "\t1\t" + std::to_string(10 + 7 * (level - 1)) + "\t" +
                        std::to_string(level) + "\n";
        }
        LoadTable<RefProduct>("product", products);
        LoadTable<RefUnits>("units", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n3\tT\n");
        LoadTable<RefWorld>(
            "world",
            "worlds\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tA\t1\t1\n101\t2\tB\t2\t2\n");
        LoadTable<RefMap>(
            "map", "maps\nIndex\tMapName\tShowZoo\tFactoryType\n1\tF1\tTrue\tDog\n2\tF2\tFalse\tDog\n");
        LoadTable<RefUpgrade>(
            "upgrade",
            "research\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\t利润\tProfitType"
            "\tMax\tGrindRate\n"
            "1\t100\tCommon\tA\ta\t{0}\t100\t0.05\tConveyorSpeed\t20\t1.5\n"
            "2\t101\tCommon\tB\tb\t{0}\t100\t0.05\tConveyorSpeed\t20\t1.5\n"
            "3\t0\tEpic\tC\tc\t{0}\t10\t0.1\tConveyorSpeed\t10\t5\n"
            "4\t100\tCommon\tD\td\t{0}\t100\t0.5\tEfficiency\t10\t1.5\n"
            "5\t0\tEpic\tE\te\t{0}\t10\t1\tAutoCollectTime\t10\t5\n"
            "6\t0\tEpic\tF\tf\t{0}\t10\t1\tBoostTime\t10\t5\n"
            "7\t0\tEpic\tG\tg\t{0}\t10\t30\tAwayTime\t10\t5\n");
        LoadTable<RefBoost>("boost",
                            "boosts\nIndex\tBoostType\tMultiple\tTime\tIconStr\n1\tBoost_"
                            "x2\t2\t300\ta\n2\tBoost_x4\t4\t900\tb\n"
                            "3\tBoost_x10\t10\t600\tc\n");
    }

    // The managers of the economy, as the game starts them.
    void StartGame() {
        LaunchOrder::RunStartUpSteps({"CurrencyMgr", "UpgradeMgr", "BoostMgr", "OfflineMgr", "FactoryMgr"});
    }

    // Levels of a research row, given free.
    static void BuyResearch(int index, int levels) {
        for (int level = 0; level < levels; ++level) {
            UpgradeMgr::Instance().GetInfo(index)->Upgrade(true);
        }
    }

    // A new game with money to spare and its first floor bought.
    void StartWithFirstFloor() {
        StartGame();
        Wallet().SetGold(1e9);
        Floor(1).TryUnlock(false, false);
    }

    // An orderly quit: the leave is recorded, SaveGame published, the store committed.
    void Quit() {
        OfflineMgr::Instance().OnPause(true);
        Send::SendMsg(SendType::SaveGame);
        LocalSave::Flush();
    }

    // What the next start sees: only what the store holds (without Quit, as after a kill).
    void Restart() {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        LocalSave::Load();
        StartGame();
    }

    // Frames of play of 1/60 s each, with the clock moving along.
    void Play(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(1.0f / 60.0f);
            clock_.Advance(1.0 / 60.0);
            LaunchOrder::RunFrameSteps({"FactoryMgr", "OfflineMgr", "BoostMgr"});
            CoDelegator::Instance().TickRoutines(Time::DeltaTime(), Time::UnscaledDeltaTime());
            LocalSave::Tick();
        }
    }

    FactoryInfo& Factory(int id) { return *FactoryMgr::Instance().GetFacotryInfoFromID(id); }
    FloorInfo& Floor(int id) { return *Factory(id <= 10 ? 1 : 2).GetFloorInfoFromID(id); }
    CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }

    std::string Stored(const std::string& key) {
        for (const StoreEntry& entry : store_.LoadAll()) {
            if (entry.key == key) {
                return entry.value;
            }
        }
        return "(absent)";
    }

    MemoryStore store_;
    ManualClock clock_{START};
    SeededRandom random_{7};
    testing::StrictRecordingLogSink log_;
    RecordedWindows windows_;
};

}  // namespace pawtel
