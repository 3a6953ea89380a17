#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store.hpp"

namespace pawtel {

// The game's view of the preference store. Every value lives in memory, loaded once from
// Services::GetStore() by Load(); reads and writes touch only that map. Changed keys are
// marked dirty and go to the store in one transaction:
//
//   event                    | effect on the store
//   -------------------------|--------------------------------------------------------------
//   Set* with a new value    | key marked dirty; nothing written yet
//   Set* with the same value | nothing
//   Tick(), >= 1 s since the | the preparers run, then every dirty key in one Store::Commit
//     last commit attempt    |
//   Flush() (SaveGame, quit) | the same at once
//   Commit fails             | keys stay dirty and are retried every second by Tick; the
//                            | first failure and the recovery are logged, not every retry
//
// So a killed process loses at most the last second of play.
class LocalSave {
  public:
    // Replaces the map with the store's contents; pending changes are dropped.
    static void Load();

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    // Only a stored 1 is true; an absent key reads the default.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    // Money text (Util::MoneyText); an absent key reads 0, a bad text reads 0 and is logged.
    static double GetMoney(std::string_view key);
    static void SetMoney(std::string_view key, double amount);
    // 64-bit time stamps as decimal text (Util::StampText).
    static int64_t GetStamp(std::string_view key, int64_t defaultValue);
    static void SetStamp(std::string_view key, int64_t stamp);

    static bool HasKey(std::string_view key);
    static int DirtyCount();
    // From a commit the store refused until one it takes (the disk is full, say): every change
    // is kept in memory meanwhile, so nothing played is lost while the game stays open.
    static bool SavingFails();
    // Every value as the game holds it, pending changes included: what an emergency copy of the
    // save must hold when the store cannot take it.
    static std::vector<StoreEntry> Entries();

    // Once per frame: commits the dirty keys when a second of clock time has passed since the
    // last attempt (or the clock went back).
    static void Tick();
    // Commits the dirty keys now; false when the store refused them (they stay dirty).
    static bool Flush();

    using Preparer = void (*)();
    // Runs `prepare` just before every commit from now on, so that a value that changes every
    // frame is written into the save only when the save goes out, yet never misses a commit.
    // Adding the same function again changes nothing; the list lives as long as the save.
    static void PrepareEachCommit(Preparer prepare);

    static void ResetForTest();
};

}  // namespace pawtel
