#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace pawtel {

class RectTransform;

// Lays a tall card out in two columns where the screen is too short for it between the currency
// bar and the bottom bar and wide enough for both columns, so that it keeps its size there
// instead of shrinking until its text is hard to read. The controls named "right" move up beside
// the ones named "left", whose top they share; the card widens by the right column and a GAP and
// loses the height the right column no longer takes below the left. The card's other centred controls keep
// their distance to its top (those above its middle) or to its bottom (the others); controls pinned to the
// card's edges follow them. On a screen that leaves room, the card keeps its template layout. Re-laid after
// every resize, before the window's root fits its cards to the height. Template fields: "left", "right"
// (names of the card's children in each column).
class SideBySide : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "SideBySide";
    static constexpr float GAP = 60.0f;

    void Configure(const nlohmann::json& fields) override;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // Whether the card shows its two columns now.
    bool InColumns() const { return inColumns_; }

  private:
    enum class Column { Left, Right, Other };
    struct Part {
        RectTransform* rect = nullptr;
        glm::vec2 basePosition{0.0f};
        Column column = Column::Other;
    };

    void ReadNames(const nlohmann::json& fields, const char* key, std::vector<std::string>& names) const;
    void FindParts();
    Column ColumnOf(std::string_view name) const;
    // The card laid out in its two columns, and back in its template layout.
    void LayOutColumns();
    void LayOutTemplate();

    std::vector<std::string> leftNames_;
    std::vector<std::string> rightNames_;
    std::vector<Part> parts_;
    glm::vec2 baseSize_{0.0f};
    // What the two columns change: the rise of the right column, the card's height it saves, the
    // width it adds and the sideways shifts of both columns.
    float rise_ = 0.0f;
    float lost_ = 0.0f;
    float addedWidth_ = 0.0f;
    float leftShift_ = 0.0f;
    float rightShift_ = 0.0f;
    bool found_ = false;
    bool inColumns_ = false;
    long screenVersion_ = -1;
};

}  // namespace pawtel
