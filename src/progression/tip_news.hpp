#pragma once

#include <string_view>

#include "progression/tip_group.hpp"

namespace pawtel {

class RefTipNews;
class TipNews;

// A short text, shown at most once per run.
class TipNewsInfo : public TipInfo {
  public:
    TipNewsInfo(TipNews* group, const RefTipNews* record);

    // Only frees the group's place: the same news is never shown twice in one run.
    void Recycle() override;
    std::string_view GetIconStr(bool, int) const override { return "iconNews"; }

    TipNews* tipNews;
    const RefTipNews* refTipNews;
};

// One news every 180 s of time in which no gift and no guide is on show.
class TipNews : public TipGroup {
  public:
    void InitDic() override;
    void m_Update(float dt) override;

    float curTime = 0.0f;
    float spawnTime = 180.0f;
};

}  // namespace pawtel
