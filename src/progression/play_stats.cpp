#include "progression/play_stats.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/local_save.hpp"
#include "core/util.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/services.hpp"
#include "model/money_math.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {
namespace {

// The longest shortest-text of a double, "-2.2250738585072014e-308", with room to spare; a 64-bit
// number's is shorter.
constexpr size_t SAMPLE_TEXT_CAPACITY = 32;

// Calls each(part) for every ","-separated part of a stored list.
template <class Each>
void ForEachPart(std::string_view list, Each each) {
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        each(list.substr(start, end - start));
        start = end + 1;
    }
}

// Rewrites text as the values separated by ",", each in its shortest form that reads back the same
// (incomes per second may have fractions); text keeps its capacity.
template <class Values>
void WriteList(const Values& values, std::string& text) {
    text.clear();
    for (const auto value : values) {
        if (!text.empty()) {
            text += ',';
        }
        char digits[SAMPLE_TEXT_CAPACITY];
        const auto written = fmt::format_to_n(digits, sizeof(digits), "{}", value);
        text.append(digits, written.out);
    }
}

}  // namespace

void PlayStats::Init() {
    cashEarned_ = LocalSave::GetMoney(CASH_EARNED_KEY);
    cashSpent_ = LocalSave::GetMoney(CASH_SPENT_KEY);
    playSeconds_ = std::max<int64_t>(LocalSave::GetStamp(PLAY_SECONDS_KEY, 0), 0);
    secondFraction_ = 0.0;
    floorsOpened_ = LocalSave::GetInt(FLOORS_OPENED_KEY, 0);
    prestiges_ = LocalSave::GetInt(PRESTIGES_KEY, 0);
    LoadSamples();
    LoadSampleTimes();
    ++sampleRevision_;
    msgScope_.Clear();
    msgScope_.Listen<SendType::MissionValueAdd, &PlayStats::OnMissionValueAdd>(this);
    msgScope_.Listen<SendType::UnlockFloorSuccess, &PlayStats::OnUnlockFloorSuccess>(this);
    msgScope_.Register<&PlayStats::OnFloorPrestigeUpgrade>(SendType::FloorPrestigeUpgrade, this);
}

void PlayStats::Update(double seconds, double incomePerSecond) {
    // The negated comparison also rejects NaN; an infinite value could not be converted to whole
    // seconds below.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        return;
    }
    secondFraction_ += seconds;
    const double whole = std::floor(secondFraction_);
    // The store is written only when a full second has gathered. A fraction of 0.75 plus a frame
    // of 0.5 adds one second and carries 0.25.
    if (whole < 1.0) {
        return;
    }
    secondFraction_ -= whole;
    const int64_t before = playSeconds_;
    playSeconds_ += static_cast<int64_t>(whole);
    LocalSave::SetStamp(PLAY_SECONDS_KEY, playSeconds_);
    // Compares interval numbers before and after: 299 to 301 goes from 0 to 1 and samples. A long
    // frame that passes several marks still adds one sample.
    if (playSeconds_ / SAMPLE_INTERVAL_SECONDS > before / SAMPLE_INTERVAL_SECONDS) {
        AddSample(incomePerSecond);
    }
}

// Read from the store at each call, as these counters are kept elsewhere and no copy is held here.
int PlayStats::AdsWatched() const {
    return LocalSave::GetInt(REWARD_AD_COUNT_KEY, 0) + LocalSave::GetInt(INTERSTITIAL_AD_COUNT_KEY, 0);
}

void PlayStats::OnMissionValueAdd(MissionType type, double value, int32_t) {
    if (type == MissionType::Earn && value > 0.0) {
        cashEarned_ = MoneyMath::Whole(cashEarned_ + value);
        LocalSave::SetMoney(CASH_EARNED_KEY, cashEarned_);
    } else if (type == MissionType::Spend && value > 0.0) {
        cashSpent_ = MoneyMath::Whole(cashSpent_ + value);
        LocalSave::SetMoney(CASH_SPENT_KEY, cashSpent_);
    }
}

void PlayStats::OnUnlockFloorSuccess() {
    LocalSave::SetInt(FLOORS_OPENED_KEY, ++floorsOpened_);
}

void PlayStats::OnFloorPrestigeUpgrade(const MsgArgs&) {
    LocalSave::SetInt(PRESTIGES_KEY, ++prestiges_);
}

void PlayStats::LoadSamples() {
    incomeSamples_.clear();
    samplesText_.reserve(SAMPLE_COUNT * (SAMPLE_TEXT_CAPACITY + 1));
    ForEachPart(LocalSave::GetString(INCOME_SAMPLES_KEY, ""), [this](std::string_view part) {
        double sample = 0.0;
        Util::TryDoubleParse(part, sample);
        incomeSamples_.push_back(MoneyMath::Finite(sample));
    });
    while (incomeSamples_.size() > SAMPLE_COUNT) {
        incomeSamples_.pop_front();
    }
}

// The stored times belong to the newest samples. A sample without one (taken before times were
// kept, or with a damaged text) is put an interval of play before the next sample, the newest at
// the load; a time later than the next sample's, or than now, is held to it, so the times never
// decrease and none lies ahead.
void PlayStats::LoadSampleTimes() {
    sampleTimes_.clear();
    timesText_.reserve(SAMPLE_COUNT * (SAMPLE_TEXT_CAPACITY + 1));
    ForEachPart(LocalSave::GetString(INCOME_SAMPLE_TIMES_KEY, ""),
                [this](std::string_view part) { sampleTimes_.push_back(Util::ParseStamp(part, 0)); });
    while (sampleTimes_.size() > incomeSamples_.size()) {
        sampleTimes_.pop_front();
    }
    while (sampleTimes_.size() < incomeSamples_.size()) {
        sampleTimes_.push_front(0);
    }
    int64_t next = Services::GetClock().NowWholeSeconds();
    for (auto time = sampleTimes_.rbegin(); time != sampleTimes_.rend(); ++time) {
        const bool newest = time == sampleTimes_.rbegin();
        *time = *time > 0 ? std::min(*time, next) : next - (newest ? 0 : SAMPLE_INTERVAL_SECONDS);
        next = *time;
    }
}

void PlayStats::AddSample(double incomePerSecond) {
    if (incomeSamples_.size() >= SAMPLE_COUNT) {
        incomeSamples_.pop_front();
        sampleTimes_.pop_front();
    }
    ++sampleRevision_;
    incomeSamples_.push_back(MoneyMath::Finite(incomePerSecond));
    const int64_t now = Services::GetClock().NowWholeSeconds();
    sampleTimes_.push_back(sampleTimes_.empty() ? now : std::max(now, sampleTimes_.back()));
    SaveSamples();
}

void PlayStats::SaveSamples() {
    WriteList(incomeSamples_, samplesText_);
    LocalSave::SetString(INCOME_SAMPLES_KEY, samplesText_);
    WriteList(sampleTimes_, timesText_);
    LocalSave::SetString(INCOME_SAMPLE_TIMES_KEY, timesText_);
}

}  // namespace pawtel
