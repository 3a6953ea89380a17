/*
 * Keeps running totals of play and a bounded history of income, mirrored in the store. Init loads
 * everything and subscribes to the messages that raise the totals; Update turns frame times into
 * whole seconds and takes a sample when an interval mark is passed. Each change is written at
 * once, so no separate save step exists.
 */
#include "progression/play_stats.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/local_save.hpp"
#include "core/util.hpp"
#include "model/money_math.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {
namespace {

// The longest shortest-text of a double, "-2.2250738585072014e-308", with room to spare.
constexpr size_t SAMPLE_TEXT_CAPACITY = 32;

}  // namespace

void PlayStats::Init() {
    cashEarned_ = LocalSave::GetMoney(CASH_EARNED_KEY);
    cashSpent_ = LocalSave::GetMoney(CASH_SPENT_KEY);
    playSeconds_ = std::max<int64_t>(LocalSave::GetStamp(PLAY_SECONDS_KEY, 0), 0);
    // The fraction is not stored, so a reload drops less than one second.
    secondFraction_ = 0.0;
    floorsOpened_ = LocalSave::GetInt(FLOORS_OPENED_KEY, 0);
    prestiges_ = LocalSave::GetInt(PRESTIGES_KEY, 0);
    incomeSamples_.clear();
    samplesText_.reserve(SAMPLE_COUNT * (SAMPLE_TEXT_CAPACITY + 1));
    const std::string samples = LocalSave::GetString(INCOME_SAMPLES_KEY, "");
    // Splits at commas: "1.5,2" is read as positions 0 to 3 and 4 to 5. With no comma left, the
    // end is clamped to the text's size, which ends the loop; an empty text gives no samples.
    for (size_t start = 0; start < samples.size();) {
        const size_t end = std::min(samples.find(',', start), samples.size());
        double sample = 0.0;
        Util::TryDoubleParse(std::string_view(samples).substr(start, end - start), sample);
        incomeSamples_.push_back(MoneyMath::Finite(sample));
        start = end + 1;
    }
    while (incomeSamples_.size() > SAMPLE_COUNT) {
        incomeSamples_.pop_front();
    }
    ++sampleRevision_;
    // Drops earlier registrations, so running Init again does not count each message twice.
    msgScope_.Clear();
    msgScope_.Register<&PlayStats::OnMissionValueAdd>(SendType::MissionValueAdd, this);
    msgScope_.Register<&PlayStats::OnUnlockFloorSuccess>(SendType::UnlockFloorSuccess, this);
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

void PlayStats::OnMissionValueAdd(const MsgArgs& args) {
    const auto type = args.Get<MissionType>(0);
    const auto value = args.Get<double>(1);
    if (!type || !value) {
        return;
    }
    if (*type == MissionType::Earn && *value > 0.0) {
        cashEarned_ = MoneyMath::Whole(cashEarned_ + *value);
        LocalSave::SetMoney(CASH_EARNED_KEY, cashEarned_);
    } else if (*type == MissionType::Spend && *value > 0.0) {
        cashSpent_ = MoneyMath::Whole(cashSpent_ + *value);
        LocalSave::SetMoney(CASH_SPENT_KEY, cashSpent_);
    }
}

void PlayStats::OnUnlockFloorSuccess(const MsgArgs&) {
    LocalSave::SetInt(FLOORS_OPENED_KEY, ++floorsOpened_);
}

void PlayStats::OnFloorPrestigeUpgrade(const MsgArgs&) {
    LocalSave::SetInt(PRESTIGES_KEY, ++prestiges_);
}

void PlayStats::AddSample(double incomePerSecond) {
    if (incomeSamples_.size() >= SAMPLE_COUNT) {
        incomeSamples_.pop_front();
    }
    ++sampleRevision_;
    incomeSamples_.push_back(MoneyMath::Finite(incomePerSecond));
    SaveSamples();
}

void PlayStats::SaveSamples() {
    samplesText_.clear();
    for (double sample : incomeSamples_) {
        if (!samplesText_.empty()) {
            samplesText_ += ',';
        }
        // Shortest text that reads back the same double: incomes per second may have fractions.
        char digits[SAMPLE_TEXT_CAPACITY];
        // The write is bounded by the buffer, and written.out marks its end; there is no
        // terminating zero to rely on.
        const auto written = fmt::format_to_n(digits, sizeof(digits), "{}", sample);
        samplesText_.append(digits, written.out);
    }
    LocalSave::SetString(INCOME_SAMPLES_KEY, samplesText_);
}

}  // namespace pawtel
