#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/msg_scope.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class MsgArgs;

// How the player's empire grows: cash earned and spent, time played, floors opened, prestiges,
// advertisements watched, and the income per second sampled every five minutes of play over the
// last six hours of play, each sample with the wall-clock time it was taken (play stops while the
// game is closed, so the samples may span much more than six hours). Everything is kept in the store under
// keys of its own, so the statistics go with the save (export, import, backups) and change no other key.
class PlayStats : public Singleton<PlayStats> {
  public:
    static constexpr std::string_view CASH_EARNED_KEY = "Stats_CashEarned";      // money text
    static constexpr std::string_view CASH_SPENT_KEY = "Stats_CashSpent";        // money text
    static constexpr std::string_view PLAY_SECONDS_KEY = "Stats_PlaySeconds";    // 64-bit text
    static constexpr std::string_view FLOORS_OPENED_KEY = "Stats_FloorsOpened";  // int
    static constexpr std::string_view PRESTIGES_KEY = "Stats_Prestiges";         // int
    // Decimal texts separated by ",", oldest first.
    static constexpr std::string_view INCOME_SAMPLES_KEY = "Stats_IncomeSamples";
    // UNIX seconds as 64-bit texts separated by ",", one per sample, oldest first. Saves from
    // before it have none: their samples' times are then counted back from the load, one
    // interval apart, as they were taken in play.
    static constexpr std::string_view INCOME_SAMPLE_TIMES_KEY = "Stats_IncomeSampleTimes";
    // The advertisement manager's own counters of rewarded and interstitial advertisements.
    static constexpr std::string_view REWARD_AD_COUNT_KEY = SaveKeys::REWARD_AD_COUNT;
    static constexpr std::string_view INTERSTITIAL_AD_COUNT_KEY = SaveKeys::INTERSTITIAL_AD_COUNT;

    static constexpr int64_t SAMPLE_INTERVAL_SECONDS = 300;
    static constexpr size_t SAMPLE_COUNT = 72;

    // Reads the stored values and listens for earnings, spending, openings and prestiges.
    void Init();
    // Every frame of play (not while the game is left): seconds of frame time, and the income
    // per second of every factory for the sample taken when a five-minute mark is passed.
    void Update(double seconds, double incomePerSecond);

    double CashEarned() const { return cashEarned_; }
    double CashSpent() const { return cashSpent_; }
    int64_t PlaySeconds() const { return playSeconds_; }
    int FloorsOpened() const { return floorsOpened_; }
    int Prestiges() const { return prestiges_; }
    int AdsWatched() const;
    // Oldest first; at most SAMPLE_COUNT.
    const std::deque<double>& IncomeSamples() const { return incomeSamples_; }
    // The UNIX seconds each sample was taken, as many as the samples, never decreasing.
    const std::deque<int64_t>& SampleTimes() const { return sampleTimes_; }
    // Grows at every change of the samples (a new one, a reload), so a chart of them is redrawn
    // only when it must be.
    uint64_t SampleRevision() const { return sampleRevision_; }

  private:
    void OnMissionValueAdd(MissionType type, double value, int32_t factoryId);
    void OnUnlockFloorSuccess();
    void OnFloorPrestigeUpgrade(const MsgArgs& args);
    void LoadSamples();
    void LoadSampleTimes();
    void AddSample(double incomePerSecond);
    void SaveSamples();

    MsgScope msgScope_;
    double cashEarned_ = 0.0;
    double cashSpent_ = 0.0;
    int64_t playSeconds_ = 0;
    // The part of a second played that is not yet in playSeconds_.
    double secondFraction_ = 0.0;
    int floorsOpened_ = 0;
    int prestiges_ = 0;
    std::deque<double> incomeSamples_;
    std::deque<int64_t> sampleTimes_;
    uint64_t sampleRevision_ = 0;
    // Keep the capacity of a full ring, so the texts of a sample taken in play allocate nothing.
    std::string samplesText_;
    std::string timesText_;
};

}  // namespace pawtel
