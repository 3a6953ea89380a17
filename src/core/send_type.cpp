/*
 * Maps a message kind to its name through a constant table that must stay in the order of the
 * enumeration's values. A name inserted or removed in the middle shifts the names of all later
 * kinds. The array's size comes from SEND_TYPE_COUNT, so one name too many does not compile, while
 * a missing one goes unnoticed and leaves an empty name at the end.
 */
#include "core/send_type.hpp"

#include <array>

namespace pawtel {
namespace {

// Indexed by value; slot 0 stands for the missing value 0.
constexpr std::array<std::string_view, SEND_TYPE_COUNT + 1> NAMES = {
    "Unknown",
    "TimeUpdate",
    "LoadingProgress",
    "SignChane",
    "GradeChange",
    "ExpChange",
    "GoldChange",
    "ScoreChange",
    "RoleChange",
    "SignDayChange",
    "TryUnLockItem",
    "UnLockItemSuccess",
    "UseItemChange",
    "TaskComplete",
    "TaskValueChange",
    "ProductProgressChange",
    "FactoryChange",
    "FloorEarnCoin",
    "DiamondChange",
    "TrySetTotalSecondIncome",
    "MissionValueAdd",
    "FloorUnlock",
    "FloorUpgrade",
    "ProductMoveComplete",
    "ShowRate",
    "CheckUnlockTimeChange",
    "FactoryCoinChange",
    "ProductInfoChange",
    "CameraToLastLockFloor",
    "CEOUpgrade",
    "TotalBoostMulChange",
    "BoostBackpackChange",
    "BoostTime",
    "ShowTopClose",
    "ShowFlyCoin",
    "MissionComplete",
    "MissionValueChange",
    "MissionTip",
    "FactoryCoinCollect",
    "OpenAutoCollect",
    "OpenBoost",
    "AutoCollectOpen",
    "SpeedBoostOpen",
    "OfflineTimeGain",
    "SaveGame",
    "ShowFlyReward",
    "HideFlyReward",
    "HidePortal",
    "RefreshNewWorld",
    "WorldChange",
    "ShowPortal",
    "HideTopPanel",
    "ShowTopPanel",
    "CameraClosetChange",
    "NextFactory",
    "PreFactory",
    "ShowNewFloor",
    "RefreshFloorView",
    "UnlockFloorSuccess",
    "UnlockAllView",
    "FloorPrestigeUpgrade",
    "ResearchRefresh",
    "AchievementProfitChange",
    "AchievementCanComplete",
    "AddAchievement",
    "ShowTip",
    "LangChange",
    "CameraShake",
    "ClearOneEnemy",
    "LevelUp",
    "Replay",
    "LevelOver",
    "DestroyPlayer",
    "CreatePlayer",
    "ClickScreen",
    "OnCtrlUp",
    "CameraToAreaPos",
    "ReturnCameraPos",
    "CreateSeller",
    "ClearSeller",
    "SellerGetMoney",
    "TryGetMoney",
    "CheckButton",
    "CheckFloorSignShow",
    "HideTip",
};

}  // namespace

// Value 2 gives "LoadingProgress", while 0, -1 or SEND_TYPE_COUNT + 1 gives "Unknown". The views
// refer to string literals, so callers may keep them as long as they like.
std::string_view SendTypeName(SendType kind) {
    const int32_t value = static_cast<int32_t>(kind);
    // The test is made on the signed value, because a negative one converted to size_t would
    // become a huge index.
    if (value < 1 || value > SEND_TYPE_COUNT) {
        return NAMES[0];
    }
    return NAMES[static_cast<size_t>(value)];
}

}  // namespace pawtel
