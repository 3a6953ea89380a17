/*
 * Groups the achievement table by world and routes game messages to the groups. Init builds the
 * groups, which also loads their saved progress, and then registers the handlers. AddAchievement
 * events reach the current world only, a world change skips what is open in worlds with lower IDs,
 * and SaveGame writes the progress of all worlds. The lookups return pointers owned by the groups,
 * so running InitDic again invalidates them.
 */
#include "progression/achievement_mgr.hpp"

#include "model/factory_mgr.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_info.hpp"
#include "refdata/ref_achievement.hpp"

namespace pawtel {

// Both are defined here because the header only declares AchievementInfo, and unique_ptr needs the
// complete type to delete it.
AchievementMgr::AchievementMgr() = default;
AchievementMgr::~AchievementMgr() = default;

void AchievementMgr::Init() {
    InitDic();
    InitMsg();
}

void AchievementMgr::InitDic() {
    infoDic_.clear();
    for (const auto& [index, record] : RefAchievement::cacheMap) {
        // The first record of a world creates its group and later ones join it, so the records of
        // a world need not be adjacent in the table.
        AchievementInfo* info = GetInfo(record->WorldID);
        if (info == nullptr) {
            info = infoDic_.emplace_back(std::make_unique<AchievementInfo>(record->WorldID)).get();
        }
        info->InitAchievement(record.get());
    }
}

void AchievementMgr::InitMsg() {
    msgScope_.Register<&AchievementMgr::OnSaveGame>(SendType::SaveGame, this);
    msgScope_.Listen<SendType::WorldChange, &AchievementMgr::OnWorldChange>(this);
    msgScope_.Listen<SendType::AddAchievement, &AchievementMgr::OnAddAchievement>(this);
}

AchievementInfo* AchievementMgr::GetInfo(int worldId) const {
    for (const auto& info : infoDic_) {
        if (info->worldID() == worldId) {
            return info.get();
        }
    }
    return nullptr;
}

double AchievementMgr::GetProfit(int worldId) const {
    const AchievementInfo* info = GetInfo(worldId);
    return info == nullptr ? 0.0 : info->TotalProfit();
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    const int current = FactoryMgr::Instance().CurWorldID();
    std::vector<AchievementData*> list;
    for (const auto& info : infoDic_) {
        const int world = info->worldID();
        // Besides the current world, later ones up to 102 are listed: in world 101 that is 101 and
        // 102, in world 103 only 103.
        if (world == current || (current < world && world <= LAST_LISTED_WORLD)) {
            for (const auto& data : info->dataList()) {
                list.push_back(data.get());
            }
        }
    }
    return list;
}

int AchievementMgr::GetCanCompleteCount() const {
    const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID());
    if (info == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& data : info->dataList()) {
        count += data->CanComplete() ? 1 : 0;
    }
    return count;
}

AchievementData* AchievementMgr::GetData(int index) const {
    for (const auto& info : infoDic_) {
        for (const auto& data : info->dataList()) {
            if (data->Index() == index) {
                return data.get();
            }
        }
    }
    return nullptr;
}

void AchievementMgr::SaveData() {
    for (const auto& info : infoDic_) {
        info->SaveData();
    }
}

void AchievementMgr::OnAddAchievement(AchievementType type, int32_t productId, int32_t value) {
    if (AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID())) {
        info->AddAchievement(type, productId, value);
    }
}

void AchievementMgr::OnWorldChange() {
    const int current = FactoryMgr::Instance().CurWorldID();
    for (const auto& info : infoDic_) {
        // Skip touches open achievements only, so claims made in earlier worlds still count in
        // GetProfit.
        if (info->worldID() < current) {
            info->Skip();
        }
    }
}

}  // namespace pawtel
