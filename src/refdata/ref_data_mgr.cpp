/*
 * Loads and clears the reference tables through one constexpr list, TABLES, with an entry of plain
 * functions per record class. Init walks it as a coroutine and LoadAllNow walks it in one call;
 * both fill the same static cacheMap of each class. A record class left out of the list is neither
 * loaded nor cleared here.
 */
#include "refdata/ref_data_mgr.hpp"

#include <array>

#include "core/co_delegator.hpp"
#include "refdata/ref_achievement.hpp"
#include "refdata/ref_ad_cap.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_product.hpp"
#include "refdata/ref_room_kind.hpp"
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

struct TableLoader {
    Routine (*loadRoutine)();
    void (*loadNow)();
    void (*clear)();
};

template <class V>
constexpr TableLoader LoaderOf() {
    // The lambdas capture nothing, so they convert to function pointers and the list can be
    // constexpr.
    return {[] { return RefDataMgr::Co_LoadGeneric(V::cacheMap); },
            [] { RefDataMgr::LoadGeneric(V::cacheMap); }, [] { V::cacheMap.clear(); }};
}

// Load order: later tables are free to assume the earlier ones are there.
constexpr std::array TABLES = {
    LoaderOf<RefFloor>(),       LoaderOf<RefProduct>(),  LoaderOf<RefUnits>(),    LoaderOf<RefWorld>(),
    LoaderOf<RefMap>(),         LoaderOf<RefCEO>(),      LoaderOf<RefCEOSkill>(), LoaderOf<RefBoost>(),
    LoaderOf<RefShop>(),        LoaderOf<RefMission>(),  LoaderOf<RefSpin>(),     LoaderOf<RefUpgrade>(),
    LoaderOf<RefAchievement>(), LoaderOf<RefTipGift>(),  LoaderOf<RefTipGuide>(), LoaderOf<RefTipNews>(),
    LoaderOf<RefAdCap>(),       LoaderOf<RefRoomKind>(),
};

}  // namespace

Routine RefDataMgr::Init() {
    Log::Info("RefDataMgr Init Start!!!");
    for (const TableLoader& table : TABLES) {
        const RoutineId id = CoDelegator::Instance().StartRoutine(table.loadRoutine());
        // Waiting before the next start keeps the order of TABLES even though the load is spread
        // over steps.
        co_await CoDelegator::WaitFor(id);
    }
    Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::LoadAllNow() {
    for (const TableLoader& table : TABLES) {
        table.loadNow();
    }
}

// Each cacheMap owns its records, so pointers obtained from GetRef dangle after this.
void RefDataMgr::ClearAll() {
    for (const TableLoader& table : TABLES) {
        table.clear();
    }
}

}  // namespace pawtel
