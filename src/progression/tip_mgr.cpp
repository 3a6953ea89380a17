/*
 * Updates the tip groups and carries a shown tip from the HUD list through its window to payment
 * and back to its group. The usual path is OnShowTip, TapTip, OpenTip, then CollectTip or
 * GrantTipAd, and finally CloseTip, which calls Recycle. Each opening gets a ticket, which ties an
 * advertisement to the reward it was asked for even if the window has closed or shows another tip
 * since.
 */
#include "progression/tip_mgr.hpp"

#include <algorithm>

#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "model/money_math.hpp"

namespace pawtel {

TipMgr::TipMgr() {
    shownTips_.reserve(MAX_SHOWN);
}

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    tipNews.Init();
}

void TipMgr::Update() {
    const float dt = Time::DeltaTime();
    tipGift.m_Update(dt);
    tipGuide.m_Update(dt);
    // With news last, CanShowNews already counts a gift or guide shown in this frame.
    tipNews.m_Update(dt);
}

void TipMgr::OnShowTip(TipInfo* tip) {
    // The groups cap the column at five; the cap here only keeps the list off the heap.
    if (shownTips_.size() < MAX_SHOWN) {
        shownTips_.push_back(tip);
    }
    Send::Post<SendType::ShowTip>(tip);
}

// A tip that is not in the list is ignored, so tapping a button that has already left opens
// nothing.
void TipMgr::TapTip(TipInfo* tip, int factoryID) {
    const auto found = std::find(shownTips_.begin(), shownTips_.end(), tip);
    if (found == shownTips_.end()) {
        return;
    }
    shownTips_.erase(found);
    Send::Post<SendType::HideTip>(tip);
    if (const std::optional<TipWindowKind> kind = WindowFor(*tip)) {
        OpenTip(*kind, tip, factoryID);
    }
}

std::optional<TipWindowKind> TipMgr::WindowFor(const TipInfo& tip) {
    switch (tip.tipType) {
        case TipType::Guide:
            return TipWindowKind::TipGuide;
        case TipType::News:
            return TipWindowKind::TipNews;
        case TipType::Gift:
            break;
    }
    // Guides and news have returned above, which makes the cast to TipGiftInfo valid.
    switch (static_cast<const TipGiftInfo&>(tip).GiftType()) {
        case TipGiftType::GoldProduct:
            return TipWindowKind::GoldItem;
        case TipGiftType::Cash:
            return TipWindowKind::TipGift;
        case TipGiftType::None:
            break;
    }
    return std::nullopt;
}

bool TipMgr::OpenTip(TipWindowKind kind, TipInfo* tip, int factoryID) {
    if (tip == nullptr) {
        Log::Error(kind == TipWindowKind::TipGuide ? "tipGuideInfo cant be null"
                                                   : "tipGiftInfo cant be null");
        return false;
    }
    // This check protects the cast to TipGiftInfo below.
    const bool paysCash = kind == TipWindowKind::TipGift || kind == TipWindowKind::GoldItem;
    if (paysCash && tip->tipType != TipType::Gift) {
        Log::Error("tipGiftInfo cant be null");
        return false;
    }
    // Closing first also takes the kind out of openOrder_, so a kind is listed at most once and
    // the array, sized to COUNT, cannot overflow.
    CloseTip(kind);
    TipOpening& opening = openings_[static_cast<size_t>(kind)];
    opening.tip = tip;
    opening.factoryID = factoryID;
    opening.ticket = ++nextTicket_;
    // Drawn once and stored, because GetRewardCount gives a different amount on each call.
    opening.reward = paysCash ? static_cast<TipGiftInfo*>(tip)->GetRewardCount() : 0.0;
    openOrder_[openCount_++] = kind;
    return true;
}

double TipMgr::CollectTip(TipWindowKind kind, double mul) {
    TipOpening& opening = openings_[static_cast<size_t>(kind)];
    if (opening.tip == nullptr) {
        return 0.0;
    }
    double paid = 0.0;
    if (kind == TipWindowKind::TipGift || kind == TipWindowKind::GoldItem) {
        // Collecting by hand cancels an advertisement reward still on its way for this opening.
        if (pendingAd_.active && pendingAd_.ticket == opening.ticket) {
            pendingAd_.active = false;
        }
        paid = Pay(opening.reward * mul);
    }
    CloseTip(kind);
    return paid;
}

bool TipMgr::RequestTipAd(uint32_t& ticket) {
    const TipOpening& opening = Opening(TipWindowKind::TipGift);
    if (opening.tip == nullptr || pendingAd_.active) {
        return false;
    }
    // The amount is copied because CloseTip clears the opening. A reward of 500 is remembered as
    // 5000 and can still be paid after the window has closed. One request can be pending at a
    // time.
    pendingAd_ = {opening.ticket, opening.reward * adMul, true};
    ticket = opening.ticket;
    return true;
}

double TipMgr::GrantTipAd(uint32_t ticket) {
    if (!pendingAd_.active || pendingAd_.ticket != ticket) {
        Log::Info("gift advertisement reward ignored: already paid or not asked for");
        return 0.0;
    }
    // Cleared before paying, so a repeated callback with the same ticket pays nothing.
    pendingAd_.active = false;
    const double paid = Pay(pendingAd_.amount);
    // If the advertisement belongs to ticket 4 but the window now shows ticket 6, ticket 4 is paid
    // and the newer gift stays open.
    if (Opening(TipWindowKind::TipGift).ticket == ticket) {
        CloseTip(TipWindowKind::TipGift);
    }
    return paid;
}

void TipMgr::FailedTipAd(uint32_t ticket) {
    if (pendingAd_.active && pendingAd_.ticket == ticket) {
        pendingAd_.active = false;
    }
}

void TipMgr::CloseTip(TipWindowKind kind) {
    TipOpening& opening = openings_[static_cast<size_t>(kind)];
    if (opening.tip == nullptr) {
        return;
    }
    TipInfo* tip = opening.tip;
    // The slot is emptied before Recycle, so a second close finds no tip and the place is returned
    // once.
    opening = TipOpening{};
    const auto end = openOrder_.begin() + static_cast<std::ptrdiff_t>(openCount_);
    // Removal keeps the opening order that TopWindow relies on: closing the middle one of three
    // windows leaves the other two in sequence and openCount_ at 2.
    openCount_ = static_cast<size_t>(std::remove(openOrder_.begin(), end, kind) - openOrder_.begin());
    tip->Recycle();
}

std::optional<TipWindowKind> TipMgr::TopWindow() const {
    if (openCount_ == 0) {
        return std::nullopt;
    }
    return openOrder_[openCount_ - 1];
}

double TipMgr::Pay(double amount) {
    const double cash = MoneyMath::Whole(amount);
    CurrencyMgr::Instance().AddCoin(cash);
    return cash;
}

}  // namespace pawtel
