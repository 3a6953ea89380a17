#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class BoostInfo;
class Button;
class FitHeight;
class GameObject;
class Text;

// The boosts the player has: one row for each kind that runs or is held, with the time it has
// left and how many wait in the backpack, each held one started by its Use button; what boosts
// do and where more come from are said above and below the rows. The rows are rewritten when a
// time left reaches its next second, as the boost bar is, so the two agree. The card takes the
// rows' height and stays between the currency bar and the bottom bar.
class BoostWindow : public BaseWindowWrapper<BoostWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "BoostWindow";
    static constexpr float ROW_SPACING = 12.0f;
    // One row per boost record, "Root/BG/Rows/Row_<Index>", in the table's order.
    static constexpr size_t ROW_COUNT = 9;
    // The card's parts above and below the rows, and the least room for the rows (the empty
    // backpack's line shows there).
    static constexpr float CARD_HEAD = 320.0f;
    static constexpr float CARD_FOOT = 200.0f;
    static constexpr float MIN_ROWS_HEIGHT = 280.0f;

    struct BoostRow {
        GameObject* go = nullptr;
        Text* txtName = nullptr;
        Text* txtState = nullptr;
        Button* btnUse = nullptr;
    };

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override { Refresh(); }
    void OnLangChange() override { Refresh(); }
    void Update() override;

    // Every row, now.
    void Refresh();

    const BoostRow& Row(size_t index) const { return rows_[index]; }
    Button* btnClose = nullptr;
    Button* btnShop = nullptr;
    GameObject* cardGO = nullptr;
    GameObject* rowsGO = nullptr;
    GameObject* emptyGO = nullptr;

  private:
    // Shows the row when its kind runs or is held; false when hidden.
    bool RefreshRow(BoostRow& row, const BoostInfo& info);
    // The seconds each row's kind has left now (0 when it does not run).
    std::array<int64_t, ROW_COUNT> SecondsLeft() const;
    void FitCard(float rowsHeight);

    std::array<BoostRow, ROW_COUNT> rows_{};
    std::array<int64_t, ROW_COUNT> shownLeft_{};
    FitHeight* fitHeight_ = nullptr;
};

}  // namespace pawtel
