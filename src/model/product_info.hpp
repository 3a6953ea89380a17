#pragma once

#include <string>

#include "model/model_enums.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class FloorInfo;

// A money parcel that travels for a fixed time and credits its floor once on arrival. Products
// are pooled per factory and reused once free.
class ProductInfo {
  public:
    explicit ProductInfo(std::string sid) : SID(std::move(sid)) {}

    void SetData(FloorInfo* floor);
    void Update(float speedMul);
    void ClearData();
    bool IsComplete() const { return Progress >= 1.0f; }

    std::string SID;
    ItemState State = ItemState::None;
    FloorInfo* Floor = nullptr;
    float Progress = 0.0f;
    pawtel::ProductType ProductType = pawtel::ProductType::Money;

  private:
    float curTime_ = 0.0f;
    float productMoveTime_ = 0.0f;
};

}  // namespace pawtel
