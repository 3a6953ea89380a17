#pragma once

#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {

// One scene component of a type: found in the scene or created on its own object on first use.
// T names itself with `static constexpr std::string_view TYPE_NAME`.
template <class T>
class SceneSingleton : public Component {
  public:
    static T& Instance() {
        if (instance_ == nullptr || instance_->gameObject()->IsDestroyed()) {
            instance_ = Scene::Current().FindComponent<T>();
            if (instance_ == nullptr) {
                instance_ = Scene::Current().Create(std::string(T::TYPE_NAME))->template AddComponent<T>();
            }
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr && !instance_->gameObject()->IsDestroyed(); }

    void Awake() override {
        if (Exists() && instance_ != this) {
            Log::Warning(std::string("has instance destory ") + std::string(T::TYPE_NAME));
            Scene::Current().Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    ~SceneSingleton() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace pawtel
