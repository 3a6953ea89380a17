#pragma once

#include "engine/scene/component.hpp"

namespace pawtel {

// Bobs its object up and down: local y = start + sin(time) × FloatMul.
class FloatProxy : public Component {
  public:
    static constexpr const char* TYPE_NAME = "FloatProxy";
    void Configure(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    float FloatMul = 0.25f;

  private:
    float timer_ = 0.0f;
    float start_y_ = 0.0f;
};

}  // namespace pawtel
