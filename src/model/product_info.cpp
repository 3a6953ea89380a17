/*
 * Moves a parcel from SetData, which ties it to a floor, through Update, which pays that floor on
 * arrival and frees the parcel for reuse.
 */
#include "model/product_info.hpp"

#include "core/send.hpp"
#include "engine/services/services.hpp"
#include "model/floor_info.hpp"
#include "refdata/ref_floor.hpp"

namespace pawtel {

void ProductInfo::SetData(FloorInfo* floor) {
    Floor = floor;
    Progress = 0.0f;
    curTime_ = 0.0f;
    productMoveTime_ = FloorInfo::PRODUCT_MOVE_TIME;
    State = ItemState::InUse;
    ProductType = floor->Record().ProductType;
}

void ProductInfo::Update(float speedMul) {
    if (State == ItemState::None || Floor == nullptr) {
        return;
    }
    curTime_ += Time::DeltaTime() * speedMul;
    Progress = curTime_ / productMoveTime_;
    if (Progress < 1.0f) {
        return;
    }
    curTime_ = 0.0f;
    Floor->AddCoin();
    // Has to come before ClearData, which nulls the Floor read here.
    Send::Post<SendType::ProductMoveComplete>(Floor->FloorID(), std::string_view(SID), this);
    ClearData();
}

// Progress is left alone, so after an arrival IsComplete stays true until the next SetData.
void ProductInfo::ClearData() {
    Floor = nullptr;
    State = ItemState::None;
}

}  // namespace pawtel
