#include "progression/ceo_mgr.hpp"

namespace pawtel {

float CEOMgr::GetTypeAddition(CEOSkillType) const {
    return 0.0f;
}

}  // namespace pawtel
