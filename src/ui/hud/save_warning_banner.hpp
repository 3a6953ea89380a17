#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

class GameObject;
class Text;

// The warning shown while saving fails, in the gap of the HUD below the boost bar, between the
// left column and the buttons on the right, so that it covers no control: it names the data
// directory and the room left there, and goes away by itself with the first commit the store takes again. The
// free space is read again every few seconds while it shows; nothing is done while saving works.
// Its child "Panel" (with "Panel/Text") is what shows.
class SaveWarningBanner : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "SaveWarningBanner";
    static constexpr float REFRESH_SECONDS = 5.0f;

    void Start() override;
    void Update() override;

  private:
    void Show();

    GameObject* panel_ = nullptr;
    Text* text_ = nullptr;
    bool shown_ = false;
    float sinceRefresh_ = 0.0f;
};

}  // namespace pawtel
