#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace pawtel {

class FxEarnProxy;

// One floor's floating earnings. At high levels every dog of a floor pays out about as often as
// a text floats, so one text per dog stacked six to ten crossing numbers on each floor; the floor
// shows their sum in one text instead. A payout while the text floats is kept and joins the next
// text with the others made meanwhile, shown as soon as the last one has ended.
class FloorEarnText {
  public:
    // Larger than a single dog's text was: it stands for the whole floor.
    static constexpr float SCALE = 1.3f;

    // The text belongs to the scene: a floor view torn down with its scene leaves it there, and
    // only ClearData (Clear) hands it back to the pool.
    FloorEarnText() = default;
    FloorEarnText(const FloorEarnText&) = delete;
    FloorEarnText& operator=(const FloorEarnText&) = delete;

    // A dog's payout; the text rises from `where` (the floor's middle, at the dogs' text height).
    void Add(double gain, glm::vec3 where);
    // Shows what was kept once the text on show has ended.
    void Update();
    // Back to the pool, and nothing kept: the floor view is parked.
    void Clear();

    // What floats now; empty between texts.
    std::string_view ShownText() const;

  private:
    void Show();
    FxEarnProxy* TakeText();

    FxEarnProxy* proxy_ = nullptr;
    double pending_ = 0.0;
    glm::vec3 where_{0.0f};
};

}  // namespace pawtel
