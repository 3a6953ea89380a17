/*
 * Loads the grade from the local store, defaulting to 1.
 */
#include "core/grade_mgr.hpp"

#include "core/local_save.hpp"
#include "core/save_keys.hpp"

namespace pawtel {

void GradeMgr::Init() {
    grade_ = LocalSave::GetInt(SaveKeys::GRADE, DEFAULT_GRADE);
}

}  // namespace pawtel
