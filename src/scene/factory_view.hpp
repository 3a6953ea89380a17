#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/tween.hpp"
#include "model/model_enums.hpp"

namespace pawtel {

class FactoryInfo;
class FloorInfo;
class FloorView;
class GameObject;
class OfficeCtrl;
class PathComponent;
class SellerCtrl;
class Transform;

// One factory's building on screen: its floors at their anchors, the path the dogs and the seller
// walk, the dogs' parent, the office heap and the seller. Slides in from the side when the player
// switches factories; kept and reused when the factory is shown again.
class FactoryView {
  public:
    static constexpr float OFFSET_POS_X = 25.0f;
    static constexpr float SLIDE_SECONDS = 0.25f;

    explicit FactoryView(GameObject* itemGO);
    ~FactoryView();
    FactoryView(const FactoryView&) = delete;
    FactoryView& operator=(const FactoryView&) = delete;

    void InitFloorPoint();
    void SetData(FactoryInfo* factoryInfo, bool showAnim, bool isRight, std::function<void()> action);
    void Show(bool anim, bool right, std::function<void()> action);
    void HideFactoryView(bool anim, bool right);
    void ClearData();
    // For a view that can never be shown again: clears it and destroys its objects instead of
    // keeping them for a next showing.
    void Release();
    void Update();
    void CreateFloorView();
    FloorView* GetFloorViewWithID(int floorID) const;
    FloorView* GetFloorViewWithInfo(const FloorInfo* floorInfo) const;
    void RefreshFloor();
    void RefreshUI();
    void RefreshUnlock();
    void RefreshDogPos();
    void RefreshSpeed() {}
    void CheckFloorSignShow();
    void CheckClick(const glm::vec3& position);
    void SuccessUnlockFloor(int floorID);
    void FloorUpgrade(int floorID);
    void RefreshSellerEndPos(int floorID);
    void DogSendMoney(int floorID, GameObject* target);
    void TrySendMoney(int floorID, const std::function<void()>* callback);
    void CollectCoin();

    GameObject* ItemGO;
    Transform* Trans;
    FactoryInfo* factoryInfo = nullptr;
    ItemState State = ItemState::None;
    GameObject* DogRoot = nullptr;
    PathComponent* path = nullptr;
    std::unique_ptr<OfficeCtrl> officeCtrl;
    std::unique_ptr<SellerCtrl> sellerCtrl;
    GameObject* FloorParent = nullptr;
    float offsetPosX = OFFSET_POS_X;
    float time = SLIDE_SECONDS;
    TweenHandle moveTW;
    std::map<int, FloorView*> floorViewDic;
    std::vector<GameObject*> FloorPoint;
    std::vector<FloorView*> floorViewList;

  private:
    GameObject* FindAnchor(int floorID) const;
    // Every floor view this building ever made; the dictionary and the parked list point in here.
    std::vector<std::unique_ptr<FloorView>> ownedFloors_;
};

}  // namespace pawtel
