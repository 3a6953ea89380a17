/*
 * Fills the headline and body of a news tip from its table record, leaving the opening, ticket and
 * closing logic to the base window.
 */
#include "ui/notices/tip_news_window.hpp"

#include "progression/tip_news.hpp"
#include "refdata/ref_tip_news.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    // The base call must come first: it finds txtTitle, here at the overridden TitlePath.
    txtNewsTitle = txtTitle;
    txtNewsDesc = FindControl<Text>(*gameObject(), "Root/BG/txtDesc");
}

void TipNewsWindow::Refresh() {
    const TipOpening& opening = Opening();
    if (opening.tip == nullptr || opening.tip->tipType != TipType::News) {
        return;
    }
    const RefTipNews& record = *static_cast<const TipNewsInfo*>(opening.tip)->refTipNews;
    SetText(txtNewsTitle, TableTexts::NewsTitle(record));
    SetText(txtNewsDesc, TableTexts::NewsDesc(record));
}

}  // namespace pawtel
