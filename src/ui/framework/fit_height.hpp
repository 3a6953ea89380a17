#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace pawtel {

class RectTransform;

// Fits the cards centred on a window root that fills its canvas into the canvas height, keeping
// MARGIN free above and below (or the bars, see KeepBetweenBars). A card with a scrolling list
// first gives up list height, down to MIN_LIST_HEIGHT, so that its rows keep their size and the
// list shows fewer at once; only then does the root shrink, and a canvas tall enough leaves it
// at scale 1. The root's rectangle grows by the shrinking factor, so whatever stretches over it
// (the dimming cover, the tap-outside area) still covers the whole screen. Applied at start,
// after every resize and when the window changes its cards' size.
class FitHeight : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "FitHeight";
    static constexpr float MARGIN = 30.0f;
    // The currency bar and the bottom bar with its tallest button, in canvas units, for a window
    // that keeps both in view.
    static constexpr float CURRENCY_BAR = 150.0f;
    static constexpr float BOTTOM_BAR = 230.0f;
    // The least a list keeps: two rows of the tallest lists.
    static constexpr float MIN_LIST_HEIGHT = 420.0f;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // From now on the cards fit and are centred between the currency bar and the bottom bar.
    void KeepBetweenBars();
    // The height the centred children span around the root's centre, in the root's units.
    float ContentHeight() const;

  private:
    // A centred control that a shorter list changes: the list itself and its card lose the
    // height the list gives, and the controls beside the card move in with its edge.
    struct ListPart {
        RectTransform* rect = nullptr;
        float baseHeight = 0.0f;
        float baseY = 0.0f;
        bool shortens = false;
    };

    // Finds the lists and the controls around them, once, as the template laid them out.
    void FindListParts();
    // Gives the lists back their template height, then takes `give` from each.
    void ShortenLists(float give);
    std::vector<ListPart> listParts_;
    // The most the lists can give: the least any has above MIN_LIST_HEIGHT.
    float listGive_ = 0.0f;
    bool listsFound_ = false;
    std::optional<glm::vec2> baseSize_;
    std::optional<glm::vec2> basePosition_;
    float top_ = MARGIN;
    float bottom_ = MARGIN;
    long screenVersion_ = -1;
};

}  // namespace pawtel
