#pragma once

#include <glm/glm.hpp>

#include "scene/area_base.hpp"

namespace pawtel {

class SpriteRenderer;

// The pool: a third of its dogs swim between random spots of the water, the others lie on the
// beach chairs.
class SwimmingPoolArea : public AreaBase {
  public:
    using AreaBase::AreaBase;
    void SetData(FactoryView* factoryView, FloorView* floorView) override;
    DogItemView* AddDog() override;
    void m_Update() override;
    glm::vec3 GetPoolPos() const;

    SpriteRenderer* poolMR = nullptr;
};

}  // namespace pawtel
