#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class ShopItemInfo;

// The shop's offers grouped by kind, in table order; built once at start-up.
class ShopMgr : public Singleton<ShopMgr> {
  public:
    static constexpr std::string_view USE_ITEM_ID = SaveKeys::USE_ITEM_ID;

    ShopMgr();
    ~ShopMgr();

    void Init();
    void InitList();
    // The kind's offers; an empty list when the kind has none.
    const std::vector<std::unique_ptr<ShopItemInfo>>& GetTypeList(ItemType type) const;
    // The offer with that ItemId, or nullptr.
    ShopItemInfo* GetItem(int itemId) const;
    int UseItemId() const;

    const std::map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>>& itemInfoDic() const {
        return itemInfoDic_;
    }

  private:
    std::map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic_;
};

}  // namespace pawtel
