#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "bot/balance_report.hpp"
#include "bot/bot_actions.hpp"
#include "bot/play_style.hpp"

namespace pawtel {

class FactoryInfo;
class GameLoop;

// A fixed player of one play style. It looks at what the screens show (the models, read only) and acts only
// through its actions (the model-level commands, or input on the screen), so it can do nothing a
// player cannot. Once a second of game time (or as soon as its actions on screen have taken that):
//   1. claims finished missions and achievements, hires and levels CEOs, finishes countdowns
//   2. uses a boost from the backpack when none of its kind runs, spins the wheel, takes gifts
//   3. collects when the coin buys the next thing, is worth a good part of the cash, or has waited
//   4. buys the purchase that pays for itself soonest (time to afford it plus its payback time),
//      or the cheapest one when its style says so
//   5. goes to the next factory or world when it opens
// After each sitting of its style it leaves for a while (the game suspended, the clock moved on)
// and comes back. Advertisements its style does not watch, and actions its way of playing lacks,
// are skipped.
class BotPlayer {
  public:
    // A countdown is finished with diamonds only when at least this much of it is left.
    static constexpr double FINISH_WHEN_LEFT = 90.0;

    BotPlayer(GameLoop& loop, BotActions& actions, const PlayStyle& style);

    // Plays until `hours` of game time have passed since the call (or the game quit).
    void Play(double hours);
    const BalanceReport& Report() const { return report_; }

  private:
    struct Purchase;

    CommandResult Act(const std::string& line, std::string_view purpose);
    // Acts on an offer and, when it was taken, counts it in the report under its name.
    bool TakeOffer(const std::string& line, std::string_view offer);
    // The style watches advertisements and the placement's caps allow one now.
    bool AdAllowed(std::string_view placement) const;
    bool Has(std::string_view verb) const { return actions_.Has(verb); }
    double Elapsed() const;
    void RunSeconds(double seconds);
    void Decide();

    void ClaimRewards();
    void ManageCeos();
    void FinishCountdowns();
    void UseBoosts();
    void SpinAndGifts();
    void SpendDiamonds();
    void TakeOfflineBonus();
    void Prestige();
    void BuyBest();
    // What to buy next and, when asked for, what came second.
    Purchase BestPurchase(Purchase* runnerUp = nullptr) const;
    static Purchase Ranked(Purchase best, Purchase second, Purchase* runnerUp);
    // Logs which of the two the bot took and why, over the first hours of play.
    void NoteChoice(const Purchase& took, const Purchase& over);
    void CollectAll();
    bool ShouldCollect(const Purchase& best) const;
    bool GoToFactory(int factoryId);
    void MoveOn();
    void TripAway(double seconds);

    // Tells the report what the run can buy (the last floor, the permanent diamond purchases'
    // price) and notes the levels it starts from; at the end, what it bought of each.
    void NoteWhatIsForSale();
    void NoteWhatWasBought();
    void Observe();
    // What a milestone is about; with its hotel's, floor's or world's number it is noted once.
    enum class Milestone { World, HotelOpen, FloorOpen, FirstPrestige, HotelComplete, FirstCeo };
    // Notes a milestone the first time it is reached; its text is written only then, since every
    // open floor is looked at once a second.
    template <class MakeText>
    void NoteMilestone(Milestone kind, int id, MakeText&& makeText, MilestoneRank rank);
    void Sample(bool away);
    double WorldIncome() const;
    double WorldCoin() const;

    GameLoop& loop_;
    BotActions& actions_;
    const PlayStyle& style_;
    BalanceReport report_;
    double start_ = 0.0;
    bool playing_ = false;
    double lastCollect_ = 0.0;
    double lastSpin_;
    double nextTrip_;
    double nextSample_ = 0.0;
    double diamonds_ = 0.0;
    std::string pendingAd_;
    std::set<std::pair<Milestone, int>> reached_;
    // Levels when the run began, by research and CEO index, and shop purchases by item.
    std::map<int, int> researchLevels_;
    std::map<int, int> ceoLevels_;
    std::map<int, int> shopBought_;
};

}  // namespace pawtel
