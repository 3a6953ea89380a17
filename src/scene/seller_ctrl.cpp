/*
 * Owns at most one seller view and forwards calls to it; without one they do nothing. CreateSeller
 * has to succeed before SetSellerData can have an effect, and ClearSeller makes room for a new
 * seller.
 */
#include "scene/seller_ctrl.hpp"

#include "model/factory_info.hpp"
#include "refdata/object_pool.hpp"
#include "scene/seller_item_view.hpp"

namespace pawtel {

SellerCtrl::SellerCtrl() = default;
SellerCtrl::~SellerCtrl() = default;

// A second request while a seller walks keeps the one there: two porters would share one stack.
void SellerCtrl::CreateSeller() {
    if (factoryInfo == nullptr || factoryInfo->GetUnlockFloorCount() == 0 || itemView) {
        return;
    }
    GameObject* seller = ObjectPool::Instance().Get("seller 1", false);
    // If the pool yields nothing, itemView stays empty and a later request can try again.
    if (seller != nullptr) {
        itemView = std::make_unique<SellerItemView>(seller, factoryInfo);
    }
}

void SellerCtrl::SetSellerData(PathComponent* path, OfficeCtrl* office) {
    if (itemView) {
        itemView->SetData(path, office);
    }
}

void SellerCtrl::m_Update() {
    if (itemView) {
        itemView->m_Update();
    }
}

void SellerCtrl::RefershSellerEndPos() {
    if (itemView) {
        itemView->RefreshPatrolEndPos();
    }
}

void SellerCtrl::CollectCoin() {
    if (itemView) {
        itemView->ClearAllCarryBox();
        itemView->littleMoneyCount = 0;
    }
}

void SellerCtrl::ClearSeller() {
    if (itemView) {
        // Clear needs the view alive, so it runs before the reset destroys it.
        itemView->Clear();
        itemView.reset();
    }
}

}  // namespace pawtel
