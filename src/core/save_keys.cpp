#include "core/save_keys.hpp"

#include <fmt/format.h>

namespace pawtel::SaveKeys {
namespace {

std::string Suffixed(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

}  // namespace

std::string FactoryKey(std::string_view nameWithFactoryId) {
    return fmt::format("Factory_{}", nameWithFactoryId);
}

std::string FactoryCoinKey(int factoryId) {
    return FactoryKey(Suffixed(FACTORY_COIN_KEY, factoryId));
}

std::string FloorKey(std::string_view name, int floorId, int factoryId) {
    return fmt::format("{}_{}_{}", name, floorId, factoryId);
}

std::string DogStateKey(int factoryId, int floorId, int dogIndex) {
    return fmt::format("{}{}_{}_{}", DOG_STATE, factoryId, (floorId - 1) % 10, dogIndex);
}

std::string BoostBackpackKey(int boostIndex) {
    return Suffixed(BOOST_BACKPACK, boostIndex);
}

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

}  // namespace pawtel::SaveKeys
