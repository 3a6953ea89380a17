/*
 * Declares the gift tip record, with Index as its key.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/tipgift", gift tips.
class RefTipGift : public RefRecord<RefTipGift> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefTipGift";
    // GetFirstKeyName in RefRecord returns this text, so it must stay a real column name.
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    pawtel::TipGiftType TipGiftType = pawtel::TipGiftType{};
    std::string Desc;
};

}  // namespace pawtel
