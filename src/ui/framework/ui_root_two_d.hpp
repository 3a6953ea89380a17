#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "ui/framework/window_info.hpp"

namespace pawtel {

class Canvas;

// The interface root of the run: one canvas per display layer, stacked Normal, Modal, Tips,
// System from the bottom. Reached through Instance, which makes the root on first use.
class UIRootTwoD : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "UIRootTwoD";
    // The Tips layer leans towards fitting the height, so banners keep their size on wide windows.
    static constexpr float TIPS_MATCH = 0.8f;
    // A landscape window shows this much of the reference height, so that the HUD keeps the text
    // size of a portrait window of the same height ratio (720 pixels high reads as 540x960).
    static constexpr float LANDSCAPE_HEIGHT = 1440.0f;

    static UIRootTwoD& Instance();
    static bool Exists() { return instance_ != nullptr; }
    ~UIRootTwoD() override;

    // A second root destroys itself; the first builds the layer roots.
    void Awake() override;
    void SetMatch();
    // Attaches the object to the layer root of that window type, keeping its local placement.
    void SortWindow(GameObject& winTransform, WindowType winType);
    GameObject* LayerRoot(WindowType winType) const;

    GameObject* normalCanvas = nullptr;
    GameObject* modalCanvas = nullptr;
    GameObject* tipCanvas = nullptr;
    GameObject* systemCanvas = nullptr;

  private:
    GameObject* MakeLayer(std::string_view name, CanvasLayer layer);

    static inline UIRootTwoD* instance_ = nullptr;
};

}  // namespace pawtel
