#pragma once

#include <string>
#include <string_view>

#include "engine/services/rate_answer.hpp"

// Every key of the saved state, with its default, in one place. Changing a text here orphans
// the players' saved values under the old key: these texts are the save format.
//
// Index
//   [KINDS]       how each kind of value is stored
//   [START-UP]    level, log level, play minutes
//   [WALLET]      cash and diamonds
//   [FACTORIES]   current factory and world, uncollected coin, floors, dogs, offline time
//   [BOOSTS]      backpack counts, end and last-left time stamps
//   [UPGRADES]    upgrade levels, CEOs, missions and their shared counters, achievements
//   [SETTINGS]    music, vibration, grade, shop items
//   [SIDE]        keys other layers keep in the same store, outside the game state
//   [RECOGNISE]   whether a stored key belongs here

namespace pawtel::SaveKeys {

// [KINDS]
// int: LocalSave::GetInt/SetInt. bool: LocalSave::GetBool/SetBool (1/0, only 1 reads true).
// money text: Util::MoneyText / Util::TryDoubleParse. 64-bit text: Util::StampText /
// Util::ParseStamp. enumeration name: the value's name as text. An absent key reads as 0
// (or "0") unless a _DEFAULT constant beside it says otherwise.

// [START-UP]
inline constexpr std::string_view LEVEL = "LEVEL";  // int, clamped to 1, rewritten at start
inline constexpr int LEVEL_DEFAULT = 1;
inline constexpr std::string_view LOG_LEVEL = "LogLevel";  // int, rewritten at start
inline constexpr int LOG_LEVEL_DEFAULT = 1;
inline constexpr std::string_view COUNT_MINUTE = "CountMinute";  // int, minutes with income running
inline constexpr int COUNT_MINUTE_DEFAULT = 0;

// [WALLET]
inline constexpr std::string_view GOLD = "Gold";        // money text
inline constexpr std::string_view DIAMOND = "Diamond";  // money text
inline constexpr std::string_view MONEY_DEFAULT = "0";

// [FACTORIES]
inline constexpr std::string_view CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";  // int
inline constexpr int CURRENT_FACTORY_ID_DEFAULT = 1;
inline constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";  // int
inline constexpr int CUR_WORLD_ID_DEFAULT = 100;

// Uncollected coin of a factory, money text: FactoryKey(name) = "Factory_" + name, where the
// name already ends in the factory ID; FactoryCoinKey(3) = "Factory_FACTORY_COIN_KEY3".
inline constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
std::string FactoryKey(std::string_view nameWithFactoryId);
std::string FactoryCoinKey(int factoryId);

// Floor fields: FloorKey(name, floorId, factoryId) = "<name>_<floorId>_<factoryId>", so two
// factories with the same floor IDs keep separate keys (FLOOR_LEVEL_12_2).
inline constexpr std::string_view FLOOR_LEVEL = "FLOOR_LEVEL";                    // int, 0 = locked
inline constexpr std::string_view FLOOR_PRESTIGE_LEVEL = "FLOOR_PRESTIGE_LEVEL";  // int, default 0
inline constexpr std::string_view FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";        // 64-bit text, 0 = none
inline constexpr std::string_view PRE_STEP_LEVEL = "PreStepLevel";                // int, default 0
std::string FloorKey(std::string_view name, int floorId, int factoryId);

// A dog's DogState name: "DogState<factoryId>_<(floorId - 1) mod 10>_<dogIndex>"
// (factory 2, first floor, dog 1: DogState2_0_1).
inline constexpr std::string_view DOG_STATE = "DogState";
inline constexpr std::string_view DOG_STATE_DEFAULT = "None";
std::string DogStateKey(int factoryId, int floorId, int dogIndex);

inline constexpr std::string_view OFFLINE_DATE = "OfflineDate";  // 64-bit text, last focus change
inline constexpr std::string_view STAMP_DEFAULT = "0";

// [BOOSTS]
inline constexpr std::string_view BOOST_BACKPACK = "BoostBackpack_";     // + boost Index; int
inline constexpr std::string_view BOOST_TOTAL_TIME = "BoostTotalTime_";  // + BoostType name; 64-bit
inline constexpr std::string_view BOOST_LAST_TIME = "BoostLastTime_";    // + BoostType name; 64-bit
std::string BoostBackpackKey(int boostIndex);
std::string BoostTotalTimeKey(std::string_view boostTypeName);
std::string BoostLastTimeKey(std::string_view boostTypeName);

// [UPGRADES]
inline constexpr std::string_view UPGRADE_LV = "_UpgradeLv";  // "<Index>_UpgradeLv"; int
std::string UpgradeLvKey(int upgradeIndex);

inline constexpr std::string_view CEO_LV = "CEOLv_";  // + CEO Index; int, 0 = not hired
std::string CEOLvKey(int ceoIndex);
inline constexpr std::string_view HIRE_CEO_COUNT = "HireCEOCount";  // int

inline constexpr std::string_view MISSION_STATE = "MissionState_";  // + MissionId; int 0/1/2
std::string MissionStateKey(int missionId);
// Per slot: + slot number.
inline constexpr std::string_view MISSION_DATA_ID = "MissionDataID_";  // int, 0 = none
inline constexpr std::string_view MISSION_CUR = "MissionCur_";         // money text
inline constexpr std::string_view MISSION_TARGET = "MissionTarget_";   // money text, 0 = empty
inline constexpr std::string_view MISSION_REWARD = "MissionReward_";   // int
inline constexpr std::string_view MISSION_TYPE = "MissionType_";       // int MissionType value
std::string MissionDataIDKey(int slot);
std::string MissionCurKey(int slot);
std::string MissionTargetKey(int slot);
std::string MissionRewardKey(int slot);
std::string MissionTypeKey(int slot);

// Shared mission counters, money text, named after the MissionType value; "_" and the subject
// ID are appended when the subject ID is not 0 (ReachFloor_3, but ReachFloorAny).
inline constexpr std::string_view UNLOCK_FACTORY = "UnlockFactory";
inline constexpr std::string_view REACH_FLOOR_ANY = "ReachFloorAny";
inline constexpr std::string_view REACH_FLOOR = "ReachFloor";
std::string MissionCounterKey(std::string_view missionTypeName, int subjectId);

// What the earn and spend missions may still count, money text: the dogs' earnings in play at
// their own rate not yet met by a cash addition, and the part of those additions not yet spent.
inline constexpr std::string_view PLAY_CASH_UNCOUNTED = "PlayCashUncounted";
inline constexpr std::string_view PLAY_CASH_SPENDABLE = "PlayCashSpendable";

inline constexpr std::string_view ACHIEVEMENT_CUR_VALUE = "AchievementCurValue_";  // + Index; int
inline constexpr std::string_view ACHIEVEMENT_STATE = "AchievementState_";         // + Index; int
inline constexpr int ACHIEVEMENT_STATE_DEFAULT = 1;                                // Doing
std::string AchievementCurValueKey(int achievementIndex);
std::string AchievementStateKey(int achievementIndex);

// [SETTINGS]
inline constexpr std::string_view OPEN_MUSIC = "OpenMusic";    // bool
inline constexpr std::string_view OPEN_VIRATE = "OpenVirate";  // bool
inline constexpr bool OPEN_MUSIC_DEFAULT = true;
inline constexpr bool OPEN_VIRATE_DEFAULT = true;
inline constexpr std::string_view GRADE = "Grade";  // int, read at start only
inline constexpr int GRADE_DEFAULT = 1;
inline constexpr std::string_view USE_ITEM_ID = "UseItemID";        // int, read only
inline constexpr std::string_view SPIN_FREE_AT = "SpinFreeAt";      // stamp of the last free spin
inline constexpr std::string_view UNLOCK_ITEM_ID = "UnLockItemId";  // + ItemId; bool, read only
inline constexpr std::string_view NEW_ITEM_ID = "NewItemId";        // + ItemId
std::string UnLockItemIdKey(int itemId);
std::string NewItemIdKey(int itemId);

// [SIDE]
// Kept by the advertising layer, the desktop services and the interface; no game rule reads them.
// Their owners name them through these constants, so the catalogue cannot drift from what is
// written.
inline constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";                     // int
inline constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";  // int
inline constexpr std::string_view NUMBER_NOTATION = "NumberNotation";                      // enumeration name
inline constexpr std::string_view GAME_LANGUAGE = "GAME_LANGUAGE";  // language code text
inline constexpr std::string_view OPEN_SOUND = "OpenSound";         // bool
inline constexpr bool OPEN_SOUND_DEFAULT = true;
inline constexpr std::string_view FULL_SCREEN = "FullScreen";  // bool
// A new game's pointers, each shown once: bool, 1 once done. Written on the first start with
// them, so that an absent key always means a save from before they existed.
inline constexpr std::string_view POINTER_COLLECT_DONE = "PointerCollectDone";
inline constexpr std::string_view POINTER_ROOM_DONE = "PointerRoomDone";
inline constexpr std::string_view REDUCED_MOTION = "ReducedMotion";           // bool
inline constexpr std::string_view SECONDARY_TEXT_SIZE = "SecondaryTextSize";  // "normal" or "large"
inline constexpr bool REDUCED_MOTION_DEFAULT = false;
inline constexpr std::string_view INTERFACE_SCALE = "InterfaceScale";  // int, percent: 80 to 150 by 10
inline constexpr int INTERFACE_SCALE_DEFAULT = 100;
inline constexpr std::string_view SIDE_KEYS[] = {
    REWARD_AD_COUNT,     INTERSTITIAL_AD_COUNT, RATE_ANSWER_KEY,      NUMBER_NOTATION,   GAME_LANGUAGE,
    OPEN_SOUND,          FULL_SCREEN,           POINTER_COLLECT_DONE, POINTER_ROOM_DONE, REDUCED_MOTION,
    SECONDARY_TEXT_SIZE, INTERFACE_SCALE,
};
// When each rewarded placement last paid: "AdShown_" + the placement, the UNIX seconds of the
// shows of the last day, comma-separated.
inline constexpr std::string_view AD_SHOWN_PREFIX = "AdShown_";
// Play statistics: "Stats_" + the statistic's name.
inline constexpr std::string_view STATS_PREFIX = "Stats_";

// [RECOGNISE]
// True when the key is one of the texts above or is built by one of the builders above (numbers
// in plain decimal without leading zeros). A stored key that is not is a stray write.
bool IsCatalogueKey(std::string_view key);

}  // namespace pawtel::SaveKeys
