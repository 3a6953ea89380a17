/*
 * Declares the guide tip record: what a tip shows, how it is shown and a time, keyed by Index.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/tipguide", guide tips pointing at a feature.
class RefTipGuide : public RefRecord<RefTipGuide> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefTipGuide";
    static constexpr std::string_view FIRST_KEY = "Index";

    // Overwrites every field below, so the defaults last only until a row is loaded.
    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    pawtel::TipGuideType TipGuideType = pawtel::TipGuideType{};
    std::string IconStr;
    std::string Desc;
    pawtel::TipGuildShowType TipGuildShowType = pawtel::TipGuildShowType{};
    float Time = 0.0f;
};

}  // namespace pawtel
