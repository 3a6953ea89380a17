/*
 * Starts and tears down a game for the benchmarks. The constructor installs the store and clock,
 * loads the save, lets the caller fill it, and then starts either the models alone or the whole
 * game. Services are shared by the process, so two of these objects alive at once would get in
 * each other's way.
 */
#include "headless_game.hpp"

#include <string>

#include "app/game_assembly.hpp"
#include "app/launch_order.hpp"
#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "engine/services/services.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "scene/factory_view_mgr.hpp"
#include "support/game_reset.hpp"

namespace pawtel {

namespace {

// The models' rows of the start-up list.
void BootModels() {
    // This path bypasses BootToMain, so the tables are loaded here, before any model starts.
    RefDataMgr::Instance().LoadAllNow();
    LaunchOrder::RunStartUpSteps({"CurrencyMgr", "MissionMgr", "CEOMgr", "UpgradeMgr", "AchievementMgr",
                                  "BoostMgr", "ShopMgr", "SpinMgr", "OfflineMgr", "FactoryMgr", "TimeMgr"});
}

}  // namespace

HeadlessGame::HeadlessGame(const std::function<void()>& prepareSave, Wiring wiring) {
    LocalAssetMgr::SetRoot(PAWTEL_SOURCE_RESOURCES);
    Services::SetStore(&store_);
    Services::SetClock(&clock_);
    LocalSave::Load();
    // The default argument is an empty function, and calling one would throw.
    if (prepareSave) {
        prepareSave();
    }
    // Built here and not with the other members, because the services and the save must be in
    // place first. ModelsOnly constructs it too but never boots it.
    game_.emplace(loop_, GameAssembly::Options{.views = wiring != Wiring::WithoutHotels, .shakeOffset = {}});
    if (wiring == Wiring::ModelsOnly) {
        BootModels();
        return;
    }
    game_->BootToMain();
}

HeadlessGame::~HeadlessGame() {
    testing::ResetGameForTest();
    // The flag lives in a singleton that outlasts this object, so it is put back for the next
    // game.
    FactoryViewMgr::Instance().SetViewsShown(true);
    Services::SetStore(nullptr);
    Services::SetClock(nullptr);
}

void SaveFloorLevels(int world, int firstFactory, int lastFactory, int level) {
    LocalSave::SetInt(SaveKeys::CUR_WORLD_ID_KEY, world);
    LocalSave::SetInt(SaveKeys::CURRENT_FACTORY_ID_KEY, lastFactory);
    for (int factory = firstFactory; factory <= lastFactory; ++factory) {
        // Floor numbers run on across factories, ten to each: factory 7 covers floors 61 to 70,
        // and its first key is FLOOR_LEVEL_61_7.
        for (int floor = (factory - 1) * 10 + 1; floor <= factory * 10; ++floor) {
            LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string(floor) + "_" + std::to_string(factory), level);
        }
    }
}

}  // namespace pawtel
