/*
 * Extends the base area with swimming: a dog that the base class accepts is randomly sent into the
 * water or to a beach chair, and each update runs the base step first, then the swimming step of
 * the listed dogs. The pool's sprite, looked up in SetData, supplies random positions in the
 * water.
 */
#include "scene/swimming_pool_area.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "scene/dog_item_view.hpp"
#include "scene/floor_view.hpp"
#include "scene/world_bounds.hpp"

namespace pawtel {

void SwimmingPoolArea::SetData(FactoryView* factory, FloorView* floor) {
    AreaBase::SetData(factory, floor);
    // A missing floor or pool object leaves poolMR null, and GetPoolPos then answers with the
    // world origin.
    GameObject* pool = floor != nullptr ? floor->ItemGO->Find("Unlock/prop/Pool") : nullptr;
    poolMR = pool != nullptr ? pool->GetComponent<SpriteRenderer>() : nullptr;
}

DogItemView* SwimmingPoolArea::AddDog() {
    DogItemView* dog = AreaBase::AddDog();
    if (dog != nullptr) {
        const int draw = Services::GetPresentationRandom().RangeInt(0, 3);
        dog->SwitchSwimmingState(draw == 0 ? SwimmingPoolState::InPool : SwimmingPoolState::InBeachChair);
    }
    return dog;
}

void SwimmingPoolArea::m_Update() {
    AreaBase::m_Update();
    for (const auto& dog : dogList) {
        dog->SwimmingPoolUpdate();
    }
}

glm::vec3 SwimmingPoolArea::GetPoolPos() const {
    if (poolMR == nullptr) {
        return glm::vec3(0.0f);
    }
    const WorldBounds b = WorldBounds::Of(*poolMR);
    const glm::vec3 half = (b.max - b.min) * 0.5f;
    Random& random = Services::GetPresentationRandom();
    const glm::vec3 c = b.Center();
    // The sprite's bounds have no depth, so half.z is 0 and spots differ only in x: a pool from x
    // 2 to 6 gives x between 2 and 6 at the centre's y and z.
    return {c.x + random.RangeFloat(-half.x, half.x), c.y, c.z + random.RangeFloat(-half.z, half.z)};
}

}  // namespace pawtel
