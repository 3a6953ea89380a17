/*
 * Gives the tip groups their common behaviour: picks a usable tip at random, counts it as shown
 * and passes it to TipMgr.
 */
#include "progression/tip_group.hpp"

#include <algorithm>

#include "engine/services/services.hpp"
#include "progression/tip_mgr.hpp"

namespace pawtel {

void TipGroup::RandomTip() {
    int count = 0;
    for (const auto& tip : infoList_) {
        count += tip->canUse ? 1 : 0;
    }
    if (count == 0) {
        return;
    }
    int pick = Services::GetRandom().RangeInt(0, count);
    for (const auto& tip : infoList_) {
        // pick only falls on usable tips: with three of them and a draw of 2, two are passed over
        // and the third is shown.
        if (tip->canUse && pick-- == 0) {
            tip->Use();
            ChangeShowCount(1);
            Show(tip.get());
            return;
        }
    }
}

void TipGroup::ChangeShowCount(int count) {
    curShowCount = std::max(0, curShowCount + count);
}

void TipGroup::Show(TipInfo* tip) {
    TipMgr::Instance().OnShowTip(tip);
}

}  // namespace pawtel
