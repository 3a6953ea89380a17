/*
 * Builds one ShopItemInfo per shop record, grouped by item type, and answers lookups by type or
 * ID. The shop table must be loaded before Init.
 */
#include "progression/shop_mgr.hpp"

#include "core/local_save.hpp"
#include "progression/shop_item_info.hpp"
#include "refdata/ref_shop.hpp"

namespace pawtel {

ShopMgr::ShopMgr() = default;
ShopMgr::~ShopMgr() = default;

void ShopMgr::Init() {
    InitList();
}

void ShopMgr::InitList() {
    // Rebuilding destroys the old offers, so pointers from GetItem or GetTypeList do not survive
    // it.
    itemInfoDic_.clear();
    for (const auto& [id, record] : RefShop::cacheMap) {
        itemInfoDic_[record->ItemType].push_back(std::make_unique<ShopItemInfo>(record.get()));
    }
}

const std::vector<std::unique_ptr<ShopItemInfo>>& ShopMgr::GetTypeList(ItemType type) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<std::unique_ptr<ShopItemInfo>> NONE;
    const auto found = itemInfoDic_.find(type);
    return found == itemInfoDic_.end() ? NONE : found->second;
}

ShopItemInfo* ShopMgr::GetItem(int itemId) const {
    for (const auto& [type, items] : itemInfoDic_) {
        for (const auto& item : items) {
            if (item->refShop().ItemId == itemId) {
                return item.get();
            }
        }
    }
    return nullptr;
}

int ShopMgr::UseItemId() const {
    return LocalSave::GetInt(USE_ITEM_ID, 0);
}

}  // namespace pawtel
