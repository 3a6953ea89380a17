/*
 * Fills and lays out one titled block of shop offers, whatever row type shows them. RefreshList
 * takes the offers of the group's kind from ShopMgr and records how many rows it filled;
 * RefreshAffordable and PlaceAt both rely on that count, so RefreshList has to run before them.
 */
#pragma once

#include <string_view>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_mgr.hpp"
#include "ui/framework/group_item_view.hpp"
#include "ui/framework/item_list.hpp"

namespace pawtel {

// One group of the shop (time warps or boosts): its title and one Row per offer of its kind.
template <class Row>
class ShopGroupView {
  public:
    static constexpr float TITLE_HEIGHT = 110.0f;
    static constexpr float ROW_STEP = 190.0f;

    ShopGroupView() = default;
    ShopGroupView(GameObject* group, ItemType kind)
        : go(group),
          kind_(kind),
          rows(group != nullptr ? group->Find("plane") : nullptr, "ShopRow", ROW_STEP) {
        if (go != nullptr) {
            GameObject* title = go->Find("title/Text");
            txtTitle = title != nullptr ? title->template GetComponent<Text>() : nullptr;
        }
    }

    void RefreshList() {
        size_t shown = 0;
        for (const std::unique_ptr<ShopItemInfo>& offer : ShopMgr::Instance().GetTypeList(kind_)) {
            // A null row means the list cannot supply another one; the offers after it are left
            // out, and shown counts only the rows really filled.
            Row* row = rows.At(shown);
            if (row == nullptr) {
                break;
            }
            row->SetData(offer.get());
            ++shown;
        }
        // Rows left from an earlier, longer list are cleared so that they do not keep pointing at
        // an old offer.
        for (size_t i = shown; i < rows.Size(); ++i) {
            rows[i].Clear();
        }
        rows.ShowCount(shown);
        shown_ = shown;
    }

    void RefreshAffordable() {
        for (size_t i = 0; i < shown_; ++i) {
            rows[i].RefreshAffordable();
        }
    }

    // Puts the group at top (units below the top of the scrolled content); returns its height.
    float PlaceAt(float top) {
        // The title plus one step per filled row: 3 offers give 110 + 3 * 190 = 680.
        const float height = TITLE_HEIGHT + ROW_STEP * static_cast<float>(shown_);
        if (go != nullptr) {
            if (auto* rect = go->template GetComponent<RectTransform>()) {
                // Negated because top counts downwards while the anchored y axis points up.
                rect->anchoredPosition.y = -top;
                rect->sizeDelta.y = height;
            }
            go->SetActive(shown_ > 0);
        }
        // An empty group is hidden and reports 0, not its title height, so the caller leaves no
        // space for it.
        return shown_ > 0 ? height : 0.0f;
    }

    GameObject* go = nullptr;
    Text* txtTitle = nullptr;
    ItemType kind_ = ItemType::TimeWarp;
    ItemList<Row> rows;

  private:
    size_t shown_ = 0;
};

using TimeWarpGroup = ShopGroupView<TimeWarpView>;
using BoostGroup = ShopGroupView<BoostView>;

}  // namespace pawtel
