#pragma once

#include <glm/glm.hpp>

namespace pawtel {

class GameObject;

// The office money heap: boxes pile up in triangular heaps of 15 (rows of 5, 4, 3, 2, 1), at most
// five heaps, until the player collects.
class OfficeCtrl {
  public:
    // Steps of the heap for a box 0.62 wide and 0.46 high (Prefab/money).
    static constexpr float X_MOVE = 0.57f;
    static constexpr float Y_MOVE = 0.18f;
    static constexpr float Z_MOVE = 0.54f;
    static constexpr int X_BASE_COUNT = 5;
    static constexpr int Z_MAX = 5;
    static constexpr int HEAP_COUNT = 15;
    static constexpr int MAX_BOXES = HEAP_COUNT * Z_MAX;

    explicit OfficeCtrl(GameObject* itemGO);
    void RefreshPoint();
    glm::vec3 GetPutPos() const;
    void AddMoney(GameObject* box);
    bool CheckMax() const;
    static int GetFloor(int c);
    static int GetFloorNum(int c);
    void CollectCoin();
    void PlayClearFX();
    void ClearData() { CollectCoin(); }
    int BoxCount() const;

    glm::vec3 startPos{0.0f};
    GameObject* ItemGO;
    GameObject* moneyRoot = nullptr;
    GameObject* fxRoot = nullptr;
    GameObject* point = nullptr;
};

}  // namespace pawtel
