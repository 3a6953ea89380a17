/*
 * Declares the shop record, found through RefRecord by its ItemId.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/shop", shop items.
class RefShop : public RefRecord<RefShop> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefShop";
    // Has to be the same column that LoadByLine reads into ItemId, or the reported key and the
    // field would disagree.
    static constexpr std::string_view FIRST_KEY = "ItemId";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int ItemId = 0;
    pawtel::UnLockType UnLockType = pawtel::UnLockType{};
    pawtel::ItemType ItemType = pawtel::ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;
};

}  // namespace pawtel
