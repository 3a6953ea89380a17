/*
 * Fills a RefTipNews from one row: its key and two texts.
 */
#include "refdata/ref_tip_news.hpp"

namespace pawtel {

void RefTipNews::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}

}  // namespace pawtel
