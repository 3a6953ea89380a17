#pragma once

#include <string_view>

#include "progression/tip_group.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class RefTipGuide;
class TipGuide;

// A hint pointing at a feature; after each showing it waits its cooldown again.
class TipGuideInfo : public TipInfo {
  public:
    TipGuideInfo(TipGuide* group, const RefTipGuide* record);

    void Use() override;
    void Recycle() override;
    // Counts the cooldown down while the tip is off screen; a cooldown of 0 or less in the table
    // makes the tip usable at once.
    void m_Update(float dt) override;
    std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;
    // Whether the feature it points at has something to do now.
    bool CheckCanUse() const;
    TipGuideType GuideType() const;

    TipGuide* tipGuide;
    const RefTipGuide* refTipGuide;
    float curTime;
    // On the HUD, from its showing until its window hands it back.
    bool onShow = false;
};

// Every 120 s one usable guide whose feature has something to do is shown.
class TipGuide : public TipGroup {
  public:
    void InitDic() override;
    void m_Update(float dt) override;

    float curRandomTime = 0.0f;
    float randomTime = 120.0f;
};

}  // namespace pawtel
