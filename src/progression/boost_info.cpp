/*
 * Keeps the number of items held for one boost, saved at each change, and turns used items into
 * time through BoostMgr.
 */
#include "progression/boost_info.hpp"

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "progression/boost_mgr.hpp"
#include "refdata/ref_boost.hpp"

namespace pawtel {

BoostInfo::BoostInfo(const RefBoost* record)
    : refBoost_(record), index_(record->Index), key_(SaveKeys::BoostBackpackKey(record->Index)) {
    boostBackpack_ = LocalSave::GetInt(key_, 0);
}

void BoostInfo::SetBoostBackpack(int count) {
    boostBackpack_ = count;
    LocalSave::SetInt(key_, count);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    // Refusing zero and negative counts also keeps Use from raising the backpack.
    if (count <= 0 || count > boostBackpack_) {
        Log::ErrorF("Not much boost_{}", index_);
        return;
    }
    SetBoostBackpack(boostBackpack_ - count);
    // Widened before multiplying: 3600 x 1000000 is beyond a 32-bit int.
    BoostMgr::Instance().AddTime(refBoost_->BoostType, static_cast<int64_t>(refBoost_->Time) * count);
}

void BoostInfo::Add(bool) {
    SetBoostBackpack(boostBackpack_ + 1);
}

}  // namespace pawtel
