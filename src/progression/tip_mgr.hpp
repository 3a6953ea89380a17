#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/singleton.hpp"
#include "progression/tip_gift.hpp"
#include "progression/tip_guide.hpp"
#include "progression/tip_news.hpp"

namespace pawtel {

// The windows a tip opens.
enum class TipWindowKind { TipGift, GoldItem, TipGuide, TipNews, COUNT };

// A tip window's model: the tip it shows and, for a gift or chest, the reward computed when it
// opened. Collected once: the OK button, the advertisement and a late advertisement report
// together pay a single time.
struct TipOpening {
    TipInfo* tip = nullptr;
    int factoryID = 0;
    double reward = 0.0;
    uint32_t ticket = 0;
};

// The three tip groups, the tips on show in the HUD column, and the tip windows' state.
//
//   a gift window  | OK (CollectTip)   | ad requested         | ad reward (GrantTipAd)
//   ---------------|-------------------|----------------------|-------------------------------
//   open           | pays x1, closes   | remembers reward x10 | pays x10 once, closes
//   closed         | -                 | -                    | pays x10 once if not yet paid
class TipMgr : public Singleton<TipMgr> {
  public:
    static constexpr double adMul = 10.0;
    static constexpr size_t MAX_SHOWN = 8;

    TipMgr();

    void Init();
    // Every frame while play runs: the gift, guide and news groups.
    void Update();
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }

    // A group shows a tip: it joins the HUD column and ShowTip is published.
    void OnShowTip(TipInfo* tip);
    // The tips on show as HUD buttons, oldest first.
    const std::vector<TipInfo*>& ShownTips() const { return shownTips_; }
    // The HUD button: leaves the column and opens its window (a tip without window only leaves).
    void TapTip(TipInfo* tip, int factoryID);

    // The window a tip opens; none for a gift of kind None.
    static std::optional<TipWindowKind> WindowFor(const TipInfo& tip);
    // Opens a window on the tip; a tip already in that window is handed back first. Without a tip
    // the window's error line is logged and it stays closed.
    bool OpenTip(TipWindowKind kind, TipInfo* tip, int factoryID);
    // The OK (or sell) button: a gift or chest pays its reward x mul, then the window closes.
    // Returns the cash paid.
    double CollectTip(TipWindowKind kind, double mul);
    // The gift window's advertisement button was pressed and an advertisement asked for; ticket
    // names it in GrantTipAd. False when no gift window is open.
    bool RequestTipAd(uint32_t& ticket);
    // The advertisement's reward: reward x adMul, paid once per request; the window closes.
    double GrantTipAd(uint32_t ticket);
    void FailedTipAd(uint32_t ticket);
    // Every way of closing a tip window hands the tip back to its group.
    void CloseTip(TipWindowKind kind);

    const TipOpening& Opening(TipWindowKind kind) const { return openings_[static_cast<size_t>(kind)]; }
    // The window opened last that is still open, if any.
    std::optional<TipWindowKind> TopWindow() const;

    TipGift tipGift;
    TipGuide tipGuide;
    TipNews tipNews;

  private:
    struct PendingAd {
        uint32_t ticket = 0;
        double amount = 0.0;
        bool active = false;
    };

    double Pay(double amount);

    std::vector<TipInfo*> shownTips_;
    std::array<TipOpening, static_cast<size_t>(TipWindowKind::COUNT)> openings_{};
    std::array<TipWindowKind, static_cast<size_t>(TipWindowKind::COUNT)> openOrder_{};
    size_t openCount_ = 0;
    PendingAd pendingAd_;
    uint32_t nextTicket_ = 0;
};

}  // namespace pawtel
