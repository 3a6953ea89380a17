/*
 * Declares the news tip record; it has no enum columns and so does not include ref_enums.hpp.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/tipnews", news tips.
class RefTipNews : public RefRecord<RefTipNews> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefTipNews";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    std::string Title;
    std::string Desc;
};

}  // namespace pawtel
