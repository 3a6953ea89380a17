#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

// Opacity and input for a whole subtree: alphas multiply down the tree; a group that is not
// interactable disables the buttons below it, one that does not block raycasts lets the pointer
// through. Template fields: "alpha", "interactable", "blocksRaycasts".
class CanvasGroup : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "CanvasGroup";

    void Configure(const nlohmann::json& fields) override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the drawing and the pointer of its subtree to its own rectangle.
class Mask : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "Mask";
};

}  // namespace pawtel
