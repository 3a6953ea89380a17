/*
 * Keeps one marker, the point, at the place where the next money box belongs. The place is worked
 * out from the number of children under the money root, so there is no separate counter to keep in
 * step. Adding a box or collecting them all changes that number and is followed by RefreshPoint,
 * except when the office is full.
 */
#include "scene/office_ctrl.hpp"

#include "engine/fx/particle_emitter.hpp"
#include "engine/scene/game_object.hpp"
#include "refdata/object_pool.hpp"

namespace pawtel {

OfficeCtrl::OfficeCtrl(GameObject* itemGO) : ItemGO(itemGO) {
    if (ItemGO != nullptr) {
        fxRoot = ItemGO->Find("FXRoot");
        moneyRoot = ItemGO->Find("money");
        point = ItemGO->Find("MoneyPoint");
    }
    if (point != nullptr) {
        // Read before the first RefreshPoint moves the point, since later places are offsets from
        // this one.
        startPos = point->transform.LocalPosition();
    }
    RefreshPoint();
}

int OfficeCtrl::BoxCount() const {
    return moneyRoot != nullptr ? static_cast<int>(moneyRoot->ChildCount()) : 0;
}

int OfficeCtrl::GetFloor(int c) {
    int layer = 0;
    // Takes whole rows of 5, 4, 3 and so on off the index until the rest fits in a row. Index 7
    // loses 5, the remaining 2 is less than 4, so it lies in row 2, and GetFloorNum gives place 2,
    // counted from 0.
    for (int size = X_BASE_COUNT; size > 0 && c - size >= 0; --size) {
        c -= size;
        ++layer;
    }
    return layer + 1;
}

int OfficeCtrl::GetFloorNum(int c) {
    for (int size = X_BASE_COUNT; size > 0 && c - size >= 0; --size) {
        c -= size;
    }
    return c;
}

// Heaps stand Z_MOVE apart toward the camera. Seen straight from the front that would stack them
// exactly on top of one another, so each later heap also sits half a box to the right and lower,
// as a nearer heap looks from a camera above.
void OfficeCtrl::RefreshPoint() {
    if (point == nullptr) {
        return;
    }
    const int n = BoxCount();
    const int c = n % HEAP_COUNT;
    const int layer = GetFloor(c);
    const int place = GetFloorNum(c);
    const int heap = n / HEAP_COUNT;
    // With 22 boxes, heap is 1, layer 2 and place 2: x moves 0.57 + 0.285 + 0.285 = 1.14, y moves
    // 0.18 - 0.09 = 0.09 and z moves -0.54.
    point->transform.SetLocalPosition(
        startPos + glm::vec3((place - 1) * X_MOVE + (layer - 1) * X_MOVE / 2.0f + heap * X_MOVE * 0.5f,
                             (layer - 1) * Y_MOVE - heap * Y_MOVE * 0.5f, -heap * Z_MOVE));
}

glm::vec3 OfficeCtrl::GetPutPos() const {
    return point != nullptr ? point->transform.WorldPosition() : glm::vec3(0.0f);
}

void OfficeCtrl::AddMoney(GameObject* box) {
    if (moneyRoot == nullptr || box == nullptr) {
        return;
    }
    const glm::vec3 world = box->transform.WorldPosition();
    box->SetParent(moneyRoot);
    // The new parent would otherwise shift the box, so its world position is put back.
    box->transform.SetWorldPosition(world);
    // At 75 boxes the point stays on the last place instead of starting a sixth heap.
    if (!CheckMax()) {
        RefreshPoint();
    }
}

bool OfficeCtrl::CheckMax() const {
    return BoxCount() > MAX_BOXES - 1;
}

void OfficeCtrl::CollectCoin() {
    // Must come before the boxes go, because the effect's strength depends on their number and an
    // empty office plays none.
    PlayClearFX();
    if (moneyRoot != nullptr) {
        // The loop relies on Recycle taking the box out of the money root.
        while (moneyRoot->ChildCount() > 0) {
            ObjectPool::Instance().Recycle(moneyRoot->ChildAt(moneyRoot->ChildCount() - 1), true);
        }
    }
    RefreshPoint();
}

void OfficeCtrl::PlayClearFX() {
    const int n = BoxCount();
    if (n == 0 || fxRoot == nullptr) {
        return;
    }
    // 29 boxes play one effect, 30 play two and 60 play three, as far as the root has children for
    // them.
    const int k = n < 30 ? 1 : (n < 60 ? 2 : 3);
    for (int j = 0; j < k && static_cast<size_t>(j) < fxRoot->ChildCount(); ++j) {
        GameObject* holder = fxRoot->ChildAt(static_cast<size_t>(j));
        GameObject* effect = holder->ChildAt(0);
        ParticleEmitter* emitter = effect != nullptr ? effect->GetComponent<ParticleEmitter>() : nullptr;
        if (emitter != nullptr) {
            emitter->Play();
        }
    }
}

}  // namespace pawtel
