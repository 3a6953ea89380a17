#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/anim/path_component.hpp"

namespace pawtel {

class Animator;
class FactoryInfo;
class GameObject;
class OfficeCtrl;

enum class SellerState : int32_t { None = 0, Patrol = 1, PutMoney = 2 };

// The porter: patrols the factory path between the office and the highest open floor, takes the
// ready dogs' money at each floor's stop into boxes on his back (one box per eight payouts), and
// throws the boxes onto the office heap when he is back.
class SellerItemView {
  public:
    // Steps of the carried stack, for a box 0.62 wide and 0.46 high (Prefab/money): a box is
    // about half a dog, so a full stack stays a load on the porter's back.
    static constexpr float MONEY_HIGHT = 0.18f;
    static constexpr float MONEY_WIDTH = 0.3f;
    static constexpr int COUNT_PER_LINE = 10;
    static constexpr float START_POS = 16.0f;
    static constexpr std::array<float, 10> PATH_POINT{21, 24, 30, 36, 44, 48, 60, 62, 73, 81};

    SellerItemView(GameObject* itemGO, FactoryInfo* factoryInfo);
    void SetData(PathComponent* path, OfficeCtrl* office);
    void m_Update();
    void SwitchState(SellerState state);
    void Patrol();
    void PutMoney();
    void RefreshPatrolEndPos();
    void AddLittleMoney();
    void AddCarryMoney();
    void RefreshCarryIndex();
    void RefreshCarryAnim();
    GameObject* GetTargetBoxTF() const;
    void ThrowBox(const glm::vec3& target);
    void ClearAllCarryBox();
    void Clear();
    int CarryCount() const;

    GameObject* ItemGO;
    int littleMoneyCount = 0;
    int nextAreaIndex = 0;
    int indexAddCount = 1;
    int visitCount = 0;
    float throwTimer = 0.0f;
    float changeY = 0.0f;
    float moveSpeed = 2.0f;
    float pathDis = START_POS;
    float endPos = 82.0f;
    Animator* anim = nullptr;
    std::function<void()> getMoneyCallBack;
    SellerState state = SellerState::None;
    PathComponent* path = nullptr;
    OfficeCtrl* office = nullptr;
    FactoryInfo* factoryInfo;
    EndOfPath end = EndOfPath::Reverse;
    GameObject* carryRoot = nullptr;
    GameObject* carryPoint = nullptr;
    glm::vec3 carryPointStartPos{0.0f};
    std::array<float, 10> pathPoint = PATH_POINT;
};

}  // namespace pawtel
