#pragma once

#include "core/singleton.hpp"

namespace pawtel {

class GameObject;

// The level (there is only one) and the stored log level, and the world scene's environment
// object whose child "Camera" the camera drives.
class LevelMgr : public Singleton<LevelMgr> {
  public:
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* LOG_LEVEL = "LogLevel";
    static constexpr int MAX_LEVEL = 1;

    // env: the "Env" object taken from the pool; it is placed at the world origin.
    void Init(GameObject* env);
    void InitMsg() {}
    void ClearMsg() {}

    int Level() const { return m_level; }
    void SetLevel(int level);
    int LogLevel() const { return m_log_level; }
    void SetLogLevel(int level);

    GameObject* EnvTF = nullptr;

  private:
    int m_level = 1;
    int m_log_level = 1;
};

}  // namespace pawtel
