/*
 * Resets the environment object's local placement and passes the saved level and log level through
 * setters that store them again.
 */
#include "core/level_mgr.hpp"

#include "core/local_save.hpp"
#include "engine/scene/game_object.hpp"

namespace pawtel {

void LevelMgr::Init(GameObject* env) {
    EnvTF = env;
    if (env != nullptr) {
        env->transform.SetLocalPosition(glm::vec3(0.0f));
        env->transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    SetLevel(LocalSave::GetInt(LEVEL, 1));
    SetLogLevel(LocalSave::GetInt(LOG_LEVEL, 1));
}

void LevelMgr::SetLevel(int level) {
    // With MAX_LEVEL 1, a stored 2 wraps to 1, and the corrected value is what gets saved.
    m_level = level > MAX_LEVEL ? 1 : level;
    LocalSave::SetInt(LEVEL, m_level);
}

void LevelMgr::SetLogLevel(int level) {
    m_log_level = level;
    LocalSave::SetInt(LOG_LEVEL, m_log_level);
}

}  // namespace pawtel
