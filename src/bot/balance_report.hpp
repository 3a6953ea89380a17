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
    // The floor that opened, for a floor's milestone; 0 for the others.
    int floor = 0;
};

// Two purchases on offer at once and the one the bot took: its price and its payback seconds
// beside those of the runner-up, and why.
struct BalanceChoice {
    double seconds = 0.0;
    std::string took;
    double tookCost = 0.0;
    double tookPayback = 0.0;
    std::string over;
    double overCost = 0.0;
    double overPayback = 0.0;
    std::string why;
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
    void AddMilestone(double seconds, std::string text, MilestoneRank rank, int floor = 0) {
        milestones_.push_back({seconds, std::move(text), rank, floor});
    }
    void AddDiamonds(const std::string& source, double amount);
    void CountAdvertisement(const std::string& purpose) { ++advertisements_[purpose]; }
    void CountAction(const std::string& action) { ++actions_[action]; }
    // An offer taken: the free spin, an advertisement's reward, a diamond purchase.
    void CountOffer(const std::string& offer) { ++offers_[offer]; }
    // How often the run bought one thing of a kind ("research", "CEO", "shop"); 0 lists it unbought.
    void CountBought(const std::string& kind, const std::string& name, int times) {
        bought_[kind][name] += times;
    }
    void AddChoice(BalanceChoice choice) { choices_.push_back(std::move(choice)); }
    // The floor whose opening ends the content, and the diamonds every permanent purchase (epic
    // research, CEOs and their levels) still cost when the run began.
    void SetLastFloor(int floor) { lastFloor_ = floor; }
    void SetPermanentDiamondPrice(double diamonds) { permanentPrice_ = diamonds; }

    const std::vector<BalanceSample>& Samples() const { return samples_; }
    const std::vector<BalanceMilestone>& Milestones() const { return milestones_; }
    const std::string& Title() const { return title_; }
    const std::vector<double>& News() const { return news_; }
    const std::vector<BalanceChoice>& Choices() const { return choices_; }
    double DiamondsEarned() const;
    // Seconds from `from` to `to` minus the minutes away in between.
    double PlayedSecondsBetween(double from, double to) const {
        return to - from - AwaySecondsBetween(from, to);
    }
    // The longest stretch of play (time away left out) up to `until` seconds without a milestone
    // or a purchase.
    QuietStretch LongestStretchWithoutNews(double until) const;
    void MarkNews(double seconds) { news_.push_back(seconds); }
    double LastMilestoneSeconds() const;

    std::string Markdown() const;
    std::string Csv() const;
    // One line per choice: time, took, its price and payback, over, its price and payback, why.
    std::string ChoicesCsv() const;
    // Writes report.md, timeline.csv, income.svg and choices.csv into dir (created when missing); false with
    // the reason in error.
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
    std::map<std::string, std::map<std::string, int>> bought_;
    std::vector<BalanceChoice> choices_;
    int lastFloor_ = 0;
    double permanentPrice_ = 0.0;

    std::string MeasurementsMarkdown() const;
    std::string BoughtMarkdown() const;
};

}  // namespace pawtel
