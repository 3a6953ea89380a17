#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_template.hpp"
#include "engine/ui/rect_transform.hpp"
#include "refdata/local_asset_mgr.hpp"

namespace pawtel {

// The rows of a window's list: one View per item, made from the row template "ui/Prefab/<name>"
// the first time a row is needed and kept (hidden when unused) for the rest of the run. Rows are
// stacked from the top of their parent, rowStep units apart, and the parent is made as tall as
// the rows shown, so a scroll list around it scrolls exactly over them.
// View is built on the row object: View(GameObject* row).
template <class View>
class ItemList {
  public:
    ItemList() = default;
    ItemList(GameObject* parent, std::string_view prefab, float rowStep)
        : parent_(parent), prefab_(prefab), rowStep_(rowStep) {}

    // Row i, made when missing; nullptr when the list has no parent or the template is missing.
    View* At(size_t index) {
        while (rows_.size() <= index) {
            if (parent_ == nullptr) {
                return nullptr;
            }
            if (template_ == nullptr) {
                template_ = LocalAssetMgr::Instance().Load_UIPrefab(prefab_);
                if (template_ == nullptr) {
                    parent_ = nullptr;
                    return nullptr;
                }
            }
            GameObject* row = template_->Instantiate(parent_);
            row->SetName(prefab_ + "_" + std::to_string(rows_.size() + 1));
            Place(*row, rows_.size());
            rows_.push_back(std::make_unique<View>(row));
        }
        return rows_[index].get();
    }

    // Shows rows 0..count-1 and hides the others; sizes the parent to the rows shown.
    void ShowCount(size_t count) {
        for (size_t i = 0; i < rows_.size(); ++i) {
            rows_[i]->go->SetActive(i < count);
        }
        if (parent_ != nullptr) {
            if (auto* rect = parent_->GetComponent<RectTransform>()) {
                rect->sizeDelta.y = rowStep_ * static_cast<float>(count);
            }
        }
    }

    size_t Size() const { return rows_.size(); }
    View& operator[](size_t index) { return *rows_[index]; }
    GameObject* Parent() const { return parent_; }

  private:
    void Place(GameObject& row, size_t index) const {
        if (auto* rect = row.GetComponent<RectTransform>()) {
            rect->anchorMin = {0.5f, 1.0f};
            rect->anchorMax = {0.5f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
            rect->anchoredPosition = {0.0f, -rowStep_ * static_cast<float>(index)};
        }
    }

    GameObject* parent_ = nullptr;
    std::string prefab_;
    float rowStep_ = 0.0f;
    std::shared_ptr<const SceneTemplate> template_;
    std::vector<std::unique_ptr<View>> rows_;
};

}  // namespace pawtel
