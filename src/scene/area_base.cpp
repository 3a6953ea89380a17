/*
 * Runs the room logic of one floor. Create picks the area class from the floor's room kind,
 * SetData and InitFacility supply the views and seats, and RefreshDogView then matches the number
 * of dog views to the floor's models through AddDog and RemoveDog. SendMoney is a routine spread
 * over many frames, so it has to cope with dogList changing between its steps.
 */
#include "scene/area_base.hpp"

#include <array>

#include "engine/scene/game_object.hpp"
#include "model/dog_item_info.hpp"
#include "model/floor_info.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_room_kind.hpp"
#include "scene/dog_item_view.hpp"
#include "scene/factory_view.hpp"
#include "scene/swimming_pool_area.hpp"

namespace pawtel {
namespace {

constexpr std::string_view POOL_NAME = "SWIMMING POOL";
constexpr float SEND_INTERVAL = 0.2f;

}  // namespace

std::unique_ptr<AreaBase> AreaBase::Create(FloorInfo* floorInfo) {
    const RefRoomKind* kind = RefRoomKind::FindByFloorName(floorInfo->Record().FloorName);
    if (kind == nullptr) {
        return nullptr;
    }
    if (kind->FloorName == POOL_NAME) {
        return std::make_unique<SwimmingPoolArea>(floorInfo, kind);
    }
    return std::make_unique<AreaBase>(floorInfo, kind);
}

AreaBase::AreaBase(FloorInfo* floorInfo, const RefRoomKind* kind)
    : DogUIPos(kind != nullptr ? kind->DogUIPos : DEFAULT_DOG_UI_POS), floorInfo(floorInfo), kind_(kind) {}

AreaBase::~AreaBase() = default;

void AreaBase::SetData(FactoryView* factory, FloorView* floor) {
    factoryView = factory;
    floorView = floor;
}

// AddDog looks for seats in this list, so it must be filled before dogs are added; while it is
// empty AddDog returns nullptr.
void AreaBase::InitFacility(const std::vector<GameObject*>& slots) {
    facilityList.clear();
    for (GameObject* slot : slots) {
        facilityList.push_back(std::make_unique<FacilityView>(slot));
    }
}

void AreaBase::m_Update() {
    for (const auto& dog : dogList) {
        dog->m_Update();
    }
}

DogItemView* AreaBase::AddDog() {
    DogPoint* point = nullptr;
    // The first facility in list order that offers a point wins, so earlier facilities fill up
    // first.
    for (const auto& facility : facilityList) {
        point = facility->CheckCanSetDog();
        if (point != nullptr) {
            break;
        }
    }
    if (point == nullptr || factoryView == nullptr) {
        return nullptr;
    }
    GameObject* dogGO = ObjectPool::Instance().Get({}, "dog", factoryView->DogRoot, false);
    if (dogGO == nullptr) {
        return nullptr;
    }
    dogList.push_back(std::make_unique<DogItemView>(dogGO));
    DogItemView* view = dogList.back().get();
    // The new view is already in the list, so its index is size - 1: the third view takes model 2.
    DogItemInfo* info = floorInfo->GetDogInfo(static_cast<int>(dogList.size()) - 1);
    view->SetData(info, point, factoryView->path, point->GetFacility(), this);
    return view;
}

void AreaBase::RemoveDog(DogItemView* dog) {
    for (auto it = dogList.begin(); it != dogList.end(); ++it) {
        if (it->get() == dog) {
            // Ownership moves out before the erase, so the dog is still alive for ClearData but is
            // no longer found in dogList.
            std::unique_ptr<DogItemView> removed = std::move(*it);
            dogList.erase(it);
            removed->ClearData();
            return;
        }
    }
}

void AreaBase::RefreshDogView() {
    const size_t models = floorInfo->ProductInfoList.size();
    while (dogList.size() > models) {
        // Removing from the back keeps the remaining views lined up with the models of the same
        // index.
        RemoveDog(dogList.back().get());
    }
    // The count of attempts is fixed up front: 3 views and 5 models give two calls, and the loop
    // ends even if AddDog finds no seat.
    for (size_t i = dogList.size(); i < models; ++i) {
        AddDog();
    }
}

std::string_view AreaBase::GetSetAnimName(std::string_view facilityName) const {
    if (kind_ == nullptr) {
        return "Run";
    }
    // The empty check matters because find with an empty string matches at position 0, which would
    // select PlayAnim for any facility.
    if (!kind_->PlayAtFacility.empty() &&
        facilityName.find(kind_->PlayAtFacility) != std::string_view::npos) {
        return kind_->PlayAnim;
    }
    return kind_->SeatAnim;
}

void AreaBase::ClearData() {
    // Dogs go first, since AddDog gave them a point and a facility taken from the list cleared
    // below.
    for (const auto& dog : dogList) {
        dog->ClearData();
    }
    dogList.clear();
    facilityList.clear();
}

// The ready flags are taken at once, so a second SendMoney that overlaps this one sends nothing
// for the same dogs. A dog released while its turn is pending is skipped: only dogs still in
// dogList when their turn comes send. The floor view stops the routine before the area goes.
Routine AreaBase::SendMoney(GameObject* target) {
    std::array<DogItemView*, FloorInfo::MAX_DOG_COUNT> sending{};
    size_t count = 0;
    for (const auto& dog : dogList) {
        if (dog->CanSendMoney && count < sending.size()) {
            dog->CanSendMoney = false;
            sending[count++] = dog.get();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        for (const auto& held : dogList) {
            // Compares addresses only, so a pointer to a dog already destroyed is not
            // dereferenced.
            if (held.get() == sending[i]) {
                sending[i]->SendMoney(target);
                break;
            }
        }
        // Three dogs send at about 0, 0.2 and 0.4 seconds; a skipped dog still uses up its
        // interval.
        co_await WaitSeconds{SEND_INTERVAL};
    }
}

void AreaBase::TrySendMoney(const std::function<void()>* callback) {
    for (const auto& dog : dogList) {
        if (dog->itemInfo != nullptr && dog->itemInfo->State == DogState::InPoint && dog->CanSendMoney &&
            callback != nullptr && *callback) {
            (*callback)();
        }
    }
}

void AreaBase::RefreshDogPos() {
    for (const auto& dog : dogList) {
        dog->RefreshDogPos();
    }
}

}  // namespace pawtel
