#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class GameObject;
class Image;
class Text;

// One mark of the new-world window: a factory of the world, ticked once complete.
class NewWorldPoint {
  public:
    explicit NewWorldPoint(GameObject* item);
    void Show(bool achieve);
    void Clear();

    GameObject* ItemGO = nullptr;
    GameObject* imgYes = nullptr;
};

// At the portal: how many of the world's factories must be complete to enter the next world, a
// tick for each one that is, and the enter button that works only when all are. From the last
// world there is nowhere to go: the button stays inactive and entering changes nothing.
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "NewWorldWindow";
    // Marks are made from "ui/Prefab/pointBg" under "Root/TopBG/point".
    static constexpr std::string_view POINT_TEMPLATE = "pointBg";
    static constexpr float POINT_SPACING = 130.0f;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override { RefreshPoint(); }
    // The card belongs to the portal display: however it closes (its close button, Escape), the
    // player goes back to the hotel they came from, drawn and under their finger again.
    void OnPreClose() override;

    void RefreshPoint();
    void OnLangChange() override { RefreshPoint(); }
    void OnEnterClick();
    bool CanEnter() const;

    Text* txtDesc = nullptr;
    Button* btnEnter = nullptr;
    Button* btnClose = nullptr;
    GameObject* imgUnActive = nullptr;
    GameObject* pointParent = nullptr;
    std::vector<std::unique_ptr<NewWorldPoint>> pointList;

  private:
    NewWorldPoint* PointAt(size_t index);
    void OnRefreshNewWorld() { RefreshPoint(); }

    // Registered when the window is made.
    MsgScope lifeScope_;
};

}  // namespace pawtel
