#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.hpp"

namespace pawtel {

class AchievementData;
class Button;
class Image;
class Text;

// One achievement in the achievement window: the goal, what it adds to the world's profit, the
// progress, and the claim button while it is open.
class AchievementView {
  public:
    explicit AchievementView(GameObject* row);

    // onClaim runs after a claim, with the reward text for the window's panel.
    void SetData(AchievementData* data, std::function<void(const std::string&)> onClaim);
    void Refresh();
    // The fixed texts are written again at the next SetData (the language changed).
    void Relabel() { shownIndex = -1; }
    void OnClaimClick();
    // "Reward: +25% profit in Puppy Park": how much the claim raises which world's earnings.
    static std::string RewardText(const AchievementData& data);
    // The rise of the world's earnings factor the claim brings, 0.25 for +25%.
    static double ProfitRise(const AchievementData& data);

    GameObject* go;
    AchievementData* achievementData = nullptr;
    int shownIndex = -1;
    Text* txtReward = nullptr;
    Text* txtDesc = nullptr;
    Text* txtProgress = nullptr;
    // Slides in over the bar once the goal is reached.
    GameObject* txtDone = nullptr;
    Image* imgFill = nullptr;
    GameObject* completed = nullptr;
    Button* btnClaim = nullptr;
    GameObject* disabled = nullptr;

  private:
    std::function<void(const std::string&)> onClaim_;
};

}  // namespace pawtel
