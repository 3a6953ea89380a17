#pragma once

#include <string_view>

#include "ui/notices/tip_info_window.hpp"

namespace pawtel {

// A hint: its text and picture, and a button that goes to the feature it points at (research,
// shop or spin wheel) or simply closes.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow, TipWindowKind::TipGuide> {
  public:
    static constexpr std::string_view TYPE_NAME = "TipGuideWindow";

    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override;

    Text* txtDesc = nullptr;
};

}  // namespace pawtel
