#pragma once

#include <string_view>

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

// The start-up component: configures the process when created, boots the game on its first
// frame and runs the frame order afterwards.
class Launch : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "Launch";

    void Awake() override;
    void Start() override;
    void Update() override;
    // focus false: the game is left (minimised, hidden); true: it came back.
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();

    static Routine InitClient();
    static void InitLogic();
    static void SaveData();
};

}  // namespace pawtel
