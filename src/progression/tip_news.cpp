/*
 * Shows news one at a time while no gift or guide is out. The timer in m_Update keeps its value
 * while it is blocked and goes on afterwards.
 */
#include "progression/tip_news.hpp"

#include "progression/tip_mgr.hpp"
#include "refdata/ref_tip_news.hpp"

namespace pawtel {

TipNewsInfo::TipNewsInfo(TipNews* group, const RefTipNews* record)
    : TipInfo(TipType::News), tipNews(group), refTipNews(record) {}

void TipNewsInfo::Recycle() {
    // canUse stays false after TipGroup::RandomTip has used the tip; InitDic makes the news
    // available again by rebuilding the list.
    tipNews->ChangeShowCount(-1);
}

void TipNews::InitDic() {
    infoList_.clear();
    for (const auto& [index, record] : RefTipNews::cacheMap) {
        infoList_.push_back(std::make_unique<TipNewsInfo>(this, record.get()));
    }
    maxShowCount = 1;
}

void TipNews::m_Update(float dt) {
    if (!TipMgr::Instance().CanShowNews() || curShowCount >= 1) {
        return;
    }
    curTime += dt;
    if (curTime >= spawnTime) {
        curTime = 0.0f;
        RandomTip();
    }
}

}  // namespace pawtel
