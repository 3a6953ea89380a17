#pragma once

#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

// Hired CEOs and their skill sums. No CEO can be hired yet, so every sum is 0.
class CEOMgr : public Singleton<CEOMgr> {
  public:
    void Init() {}
    // The sum of the skill values of this kind over the hired CEOs.
    float GetTypeAddition(CEOSkillType type) const;
};

}  // namespace pawtel
