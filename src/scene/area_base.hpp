#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/routine.hpp"
#include "scene/facility_view.hpp"

namespace pawtel {

class DogItemView;
class FactoryView;
class FloorInfo;
class FloorView;
class GameObject;
class RefRoomKind;

// What sets one room kind apart: its name in the floor table, how high above a dog its bar and
// earnings text float, and which animation a dog plays at a facility.
// The room logic of an open floor: its facilities and seats, one dog view per dog model, and the
// money hand-over between the dogs and the seller. All room kinds share it; the swimming pool
// adds its swimmers (SwimmingPoolArea).
class AreaBase {
  public:
    static constexpr float DEFAULT_DOG_UI_POS = 1.5f;
    // Nullptr for a floor name that is none of the room kinds.
    // The area for the floor's room kind; nullptr for an unknown one.
    static std::unique_ptr<AreaBase> Create(FloorInfo* floorInfo);

    AreaBase(FloorInfo* floorInfo, const RefRoomKind* kind);
    virtual ~AreaBase();
    AreaBase(const AreaBase&) = delete;
    AreaBase& operator=(const AreaBase&) = delete;

    virtual void SetData(FactoryView* factoryView, FloorView* floorView);
    virtual void m_Update();
    virtual DogItemView* AddDog();
    virtual void RemoveDog(DogItemView* dog);
    std::string_view GetSetAnimName(std::string_view facilityName) const;

    void InitFacility(const std::vector<GameObject*>& slots);
    void RefreshDogView();
    void ClearData();
    Routine SendMoney(GameObject* target);
    void TrySendMoney(const std::function<void()>* callback);
    void RefreshDogPos();

    float DogUIPos = DEFAULT_DOG_UI_POS;
    FloorInfo* floorInfo;
    std::vector<std::unique_ptr<FacilityView>> facilityList;
    std::vector<std::unique_ptr<DogItemView>> dogList;
    FactoryView* factoryView = nullptr;
    FloorView* floorView = nullptr;

  private:
    const RefRoomKind* kind_;
};

}  // namespace pawtel
