#pragma once

#include <map>
#include <string>
#include <vector>

namespace pawtel {

// One minute of a bot's game: what the player had and earned.
struct BalanceSample {
    double seconds = 0.0;
    double cash = 0.0;
    double diamonds = 0.0;
    // Of the current world's factories, per second, without boosts.
    double income = 0.0;
    double boost = 1.0;
    int world = 0;
    int factory = 0;
    int floorsOpen = 0;
    bool away = false;
};

// Floors are minor marks; hotels get a labelled line; worlds and the first prestige are the
// headlines a crowded chart labels first.
enum class MilestoneRank { Floor, Hotel, Headline };

struct BalanceMilestone {
    double seconds = 0.0;
    std::string text;
    MilestoneRank rank = MilestoneRank::Floor;
};

// A stretch of play without news: its length (time away left out) and the game time it began.
struct QuietStretch {
    double seconds = 0.0;
    double from = 0.0;
};

// The pacing of one bot run: the minute-by-minute timeline, the milestones, the diamonds and the
// advertisements. Written as DIR/report.md, DIR/timeline.csv and DIR/income.svg.
class BalanceReport {
  public:
    void SetTitle(std::string title) { title_ = std::move(title); }
    void AddSample(const BalanceSample& sample) { samples_.push_back(sample); }
    // Seconds below 0 mark a milestone the save had already reached when the run began.
    void AddMilestone(double seconds, std::string text, MilestoneRank rank) {
        milestones_.push_back({seconds, std::move(text), rank});
    }
    void AddDiamonds(const std::string& source, double amount);
    void CountAdvertisement(const std::string& purpose) { ++advertisements_[purpose]; }
    void CountAction(const std::string& action) { ++actions_[action]; }
    // An offer taken: the free spin, an advertisement's reward, a diamond purchase.
    void CountOffer(const std::string& offer) { ++offers_[offer]; }

    const std::vector<BalanceSample>& Samples() const { return samples_; }
    const std::vector<BalanceMilestone>& Milestones() const { return milestones_; }
    const std::string& Title() const { return title_; }
    // The longest stretch of play (time away left out) up to `until` seconds without a milestone
    // or a purchase.
    QuietStretch LongestStretchWithoutNews(double until) const;
    void MarkNews(double seconds) { news_.push_back(seconds); }
    double LastMilestoneSeconds() const;

    std::string Markdown() const;
    std::string Csv() const;
    // Writes the three files into dir (created when missing); false with the reason in error.
    bool Write(const std::string& dir, std::string& error) const;

    // h:mm:ss
    static std::string Clock(double seconds);

  private:
    double AwaySecondsBetween(double from, double to) const;

    std::string title_;
    std::vector<BalanceSample> samples_;
    std::vector<BalanceMilestone> milestones_;
    std::vector<double> news_;
    std::map<std::string, double> diamondsEarned_;
    std::map<std::string, double> diamondsSpent_;
    std::map<std::string, int> advertisements_;
    std::map<std::string, int> actions_;
    std::map<std::string, int> offers_;
};

}  // namespace pawtel
