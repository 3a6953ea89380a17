/*
 * Gives each guide its own cooldown and, at a fixed interval, shows one guide picked at random
 * among those ready and useful now. A guide goes from cooldown to canUse, then through Use to
 * onShow, and Recycle starts the cooldown again. Use and Recycle also take and return the group's
 * place.
 */
#include "progression/tip_guide.hpp"

#include "engine/services/services.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_tip_guide.hpp"

namespace pawtel {

TipGuideInfo::TipGuideInfo(TipGuide* group, const RefTipGuide* record)
    : TipInfo(TipType::Guide), tipGuide(group), refTipGuide(record), curTime(record->Time) {
    // A new guide starts in cooldown, so it waits its table time before its first showing.
    canUse = false;
}

TipGuideType TipGuideInfo::GuideType() const {
    return refTipGuide->TipGuideType;
}

void TipGuideInfo::Use() {
    canUse = false;
    onShow = true;
    tipGuide->ChangeShowCount(1);
    TipGroup::Show(this);
}

// canUse stays false here; m_Update sets it once the restarted cooldown has run out.
void TipGuideInfo::Recycle() {
    onShow = false;
    curTime = refTipGuide->Time;
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update(float dt) {
    // A guide on show is not offered a second time: its cooldown starts when it is handed back.
    if (canUse || onShow) {
        return;
    }
    curTime -= dt;
    if (!(curTime > 0.0f)) {
        canUse = true;
        curTime = 0.0f;
    }
}

std::string_view TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    return isBtnIcon ? std::string_view("tip!03") : std::string_view(refTipGuide->IconStr);
}

bool TipGuideInfo::CheckCanUse() const {
    switch (GuideType()) {
        case TipGuideType::Upgrade: {
            const FactoryMgr& factories = FactoryMgr::Instance();
            const auto found = factories.FactoryDic().find(factories.CurFactoryID());
            return found != factories.FactoryDic().end() && found->second->GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Research:
            return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        case TipGuideType::Farm:
            return false;
        default:
            return true;
    }
}

void TipGuide::InitDic() {
    infoList_.clear();
    for (const auto& [index, record] : RefTipGuide::cacheMap) {
        infoList_.push_back(std::make_unique<TipGuideInfo>(this, record.get()));
    }
}

void TipGuide::m_Update(float dt) {
    // While the places are full, the cooldowns and the interval timer pause and keep their values.
    if (curShowCount >= maxShowCount) {
        return;
    }
    for (const auto& tip : infoList_) {
        tip->m_Update(dt);
    }
    curRandomTime += dt;
    if (curRandomTime < randomTime) {
        return;
    }
    // Reset before the search, so an interval without a candidate costs a full new wait.
    curRandomTime = 0.0f;
    int count = 0;
    for (const auto& tip : infoList_) {
        count += tip->canUse && static_cast<TipGuideInfo*>(tip.get())->CheckCanUse() ? 1 : 0;
    }
    if (count == 0) {
        return;
    }
    // The second pass must see the same candidates as the count. With three candidates and pick =
    // 1, the first lowers pick to 0 and the second is used; tips that fail the test leave pick
    // alone.
    int pick = Services::GetRandom().RangeInt(0, count);
    for (const auto& tip : infoList_) {
        if (tip->canUse && static_cast<TipGuideInfo*>(tip.get())->CheckCanUse() && pick-- == 0) {
            tip->Use();
            return;
        }
    }
}

}  // namespace pawtel
