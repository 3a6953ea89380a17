#pragma once

#include <string_view>

#include "ui/notices/tip_info_window.hpp"

namespace pawtel {

// A short piece of news; both buttons close it.
class TipNewsWindow : public TipInfoWindow<TipNewsWindow, TipWindowKind::TipNews> {
  public:
    static constexpr std::string_view TYPE_NAME = "TipNewsWindow";

    void InitCtrl() override;
    // The news headline is the window's title.
    std::string_view TitlePath() const override { return "Root/BG/txtTitle"; }
    void Refresh() override;

    Text* txtNewsTitle = nullptr;
    Text* txtNewsDesc = nullptr;
};

}  // namespace pawtel
