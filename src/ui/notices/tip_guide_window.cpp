/*
 * Shows a guide tip and sends the player to the window that belongs to its type. TargetWindow
 * decides both the button's label in Refresh and what OnOKClick opens, so the two agree. A Shop
 * guide is labelled with "guide.go" and opens ShopWindow, while a type without a target is
 * labelled with "common.ok" and just closes.
 */
#include "ui/notices/tip_guide_window.hpp"

#include "progression/tip_guide.hpp"
#include "refdata/ref_tip_guide.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {
namespace {

// The window a guide's button opens; empty for the guides that only inform.
std::string_view TargetWindow(TipGuideType type) {
    switch (type) {
        case TipGuideType::Research:
            return "UpgradeWindow";
        case TipGuideType::Shop:
            return "ShopWindow";
        case TipGuideType::Spin:
            return "SpinWindow";
        default:
            return {};
    }
}

// The type is checked before the downcast; no tip, or one of another type, gives null.
const TipGuideInfo* GuideOf(const TipOpening& opening) {
    return opening.tip != nullptr && opening.tip->tipType == TipType::Guide
               ? static_cast<const TipGuideInfo*>(opening.tip)
               : nullptr;
}

}  // namespace

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = FindControl<Text>(*gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
    const TipGuideInfo* guide = GuideOf(Opening());
    if (guide == nullptr) {
        return;
    }
    SetText(txtDesc, TableTexts::GuideDesc(*guide->refTipGuide));
    SetSprite(imgIcon, "UI/" + guide->refTipGuide->IconStr);
    SetText(txtBtn, Tr(TargetWindow(guide->GuideType()).empty() ? "common.ok" : "guide.go"));
}

void TipGuideWindow::OnOKClick() {
    // The guide is read before CloseWindow, as closing hands the tip back.
    const TipGuideInfo* guide = GuideOf(Opening());
    const std::string_view target = guide != nullptr ? TargetWindow(guide->GuideType()) : std::string_view();
    if (!target.empty()) {
        WindowMgr::Instance().OpenWindow(target);
    }
    CloseWindow();
}

}  // namespace pawtel
