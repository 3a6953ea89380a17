/*
 * Builds one CEOInfo per CEO record and keeps, for each skill kind, the bounded sum of what their
 * skills bring. Init fills the list before it computes the sums, and the CEOUpgrade message has
 * them computed again from zero. Hiring takes a CEO from level 0 through its own Upgrade, while
 * the stored hire count sets the price of the next paid hire.
 */
#include "progression/ceo_mgr.hpp"

#include <cstdint>

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "progression/desc_text.hpp"
#include "refdata/ref_ceo.hpp"
#include "refdata/ref_ceo_skill.hpp"

namespace pawtel {

// Defined here, where CEOInfo is a complete type: the header only declares it, and destroying the
// unique_ptr list needs the full class.
CEOMgr::CEOMgr() = default;
CEOMgr::~CEOMgr() = default;

void CEOMgr::Init() {
    hireCount_ = LocalSave::GetInt(HIRE_CEO_COUNT_KEY, 0);
    // A repeated Init destroys the old CEOInfo objects, so pointers from GetInfo or RandomHire
    // must not be kept across it.
    infoList_.clear();
    for (const auto& [index, record] : RefCEO::cacheMap) {
        infoList_.push_back(std::make_unique<CEOInfo>(record.get()));
    }
    for (const auto& [index, skill] : RefCEOSkill::cacheMap) {
        DescText::CheckOnePlaceholder("CEOMgr: skill", index, skill->Desc);
    }
    RefreshAddition();
    msgScope_.Register<&CEOMgr::OnCEOUpgrade>(SendType::CEOUpgrade, this);
}

void CEOMgr::SetHireCount(int count) {
    hireCount_ = count;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, count);
}

double CEOMgr::GetTypeAddition(CEOSkillType type) const {
    const auto kind = static_cast<size_t>(type);
    // The cast to size_t turns a negative kind into a huge number, so the one comparison guards
    // both ends of the array.
    return kind < KIND_COUNT && hasAddition_[kind] ? addition_[kind] : 0.0;
}

void CEOMgr::RefreshAddition() {
    addition_.fill(0.0);
    for (const auto& info : infoList_) {
        for (const RefCEOSkill* skill : info->skillList()) {
            const auto kind = static_cast<size_t>(skill->CEOSkillType);
            if (kind < KIND_COUNT) {
                hasAddition_[kind] = true;
                addition_[kind] += info->GetSkillAddition(*skill);
            }
        }
    }
    // Every kind but the away time is read as a factor 1 + A on a price, a time or a gain.
    for (size_t kind = 0; kind < KIND_COUNT; ++kind) {
        const bool isAwayTime = static_cast<CEOSkillType>(kind) == CEOSkillType::AwayTime;
        // The lower bound is -0.9 for a factor: a sum of -1.2 becomes -0.9, and 1 + A stays at
        // 0.1. The away time is no factor, so it only has to stay at 0 or above.
        const double floor = isAwayTime ? 0.0 : MIN_FACTOR - 1.0;
        if (addition_[kind] < floor) {
            Log::WarningF("CEOMgr: skill sum {} of {} is below {}; {} is used", addition_[kind],
                          EnumName(static_cast<CEOSkillType>(kind)), floor, floor);
            addition_[kind] = floor;
        }
    }
}

double CEOMgr::GetHireCost(int n) const {
    // With 3 hires counted, n = 0 costs 20 x 3 = 60 diamonds. At a count of 0 the price is 0,
    // which is what makes the first hire free.
    return static_cast<double>(HIRE_COST_STEP) * static_cast<double>(n == 0 ? hireCount_ : n);
}

bool CEOMgr::CanHire(int n) const {
    return GetHireCost(n) <= CurrencyMgr::Instance().Diamond();
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList_) {
        if (info->Lv() < 1) {
            return true;
        }
    }
    return false;
}

CEOInfo* CEOMgr::RandomHire(bool fix) {
    // With fix set, the price is neither checked nor charged, and the hire count stays as it is.
    if (!CanHire(0) && !fix) {
        return nullptr;
    }
    std::vector<CEOInfo*> candidates;
    int64_t weightSum = 0;
    for (const auto& info : infoList_) {
        if (info->Lv() < 1) {
            candidates.push_back(info.get());
            weightSum += std::max(info->refCEO().Probability, 0);
        }
    }
    // Leaving before the charge keeps the diamonds when everyone is hired. It also guarantees that
    // back() and front() below have an element.
    if (candidates.empty()) {
        return nullptr;
    }
    if (!fix) {
        CurrencyMgr& wallet = CurrencyMgr::Instance();
        // Charge first, count second: GetHireCost(0) reads hireCount_, so the other order would
        // take 20 diamonds too many.
        wallet.SetDiamond(wallet.Diamond() - GetHireCost(0));
        SetHireCount(hireCount_ + 1);
    }
    // The fallback when no running sum reaches the draw, as when all the weights are 0 or
    // negative.
    CEOInfo* chosen = candidates.back();
    // The first hire always gives the table's first CEO, unless that one is somehow hired already.
    if (hireCount_ == 1 && candidates.front() == infoList_.front().get()) {
        chosen = candidates.front();
    } else {
        // The draw starts at 1 so that a candidate of weight 0 at the front is not picked by a
        // draw of 0. With weights 10 and 30 and a random 0.5, the draw is 1 + 20 = 21; the running
        // sum goes 10, 40, and the second candidate is chosen.
        const int64_t draw =
            weightSum > 0
                ? 1 + static_cast<int64_t>(Services::GetRandom().Uniform01() * static_cast<double>(weightSum))
                : 1;
        int64_t running = 0;
        for (CEOInfo* candidate : candidates) {
            running += std::max(candidate->refCEO().Probability, 0);
            if (running >= draw) {
                chosen = candidate;
                break;
            }
        }
    }
    chosen->Upgrade(true);
    return chosen;
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList_) {
        if (info->Index() == index) {
            return info.get();
        }
    }
    return nullptr;
}

}  // namespace pawtel
