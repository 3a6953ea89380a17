#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_template.hpp"

namespace pawtel {

// Copies of scene templates, handed out and taken back so that views in steady play create no
// new objects. Every object handed out is named template + "(Clone)", the list it returns to.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    static constexpr std::string_view CLONE_SUFFIX = "(Clone)";

    // Creates the scene object "Pool", the parent of idle objects.
    void Init();

    // An idle object of the template, oldest recycled first, else a new copy under parent
    // (folder: the template's folder under "Prefab/"; empty for none). nullptr when the template
    // is missing; a missing template is looked for once.
    GameObject* GetGO(std::string_view folder, std::string_view name, GameObject* parent, bool reset);
    GameObject* Get(std::string_view name, bool reset) { return GetGO({}, name, poolTrans_, reset); }
    GameObject* Get(std::string_view folder, std::string_view name, GameObject* parent, bool reset) {
        return GetGO(folder, name, parent, reset);
    }
    GameObject* Get(std::string_view folder, std::string_view name, bool reset) {
        return GetGO(folder, name, poolTrans_, reset);
    }

    // Takes the object back, deactivated, filed under its current name. An object that is
    // already idle is left alone: listing it twice would hand it to two users.
    GameObject* Recycle(GameObject* object, bool resetParent);
    // Destroys the object and everything under it for good. Idle copies among them leave the
    // pool first, so it never hands out an object that is gone.
    void Destroy(GameObject* object);

    GameObject* PoolTrans() const { return poolTrans_; }

  private:
    GameObject* TakeIdle(const std::string& key);
    void ForgetIdle(const GameObject& object);
    bool EraseIdle(const GameObject* object);
    GameObject* Instantiate(std::string_view folder, std::string_view name, GameObject* parent);

    std::unordered_map<std::string, std::deque<GameObject*>> poolDic_;
    std::unordered_map<std::string, std::shared_ptr<const SceneTemplate>> GODic_;
    // Sorted, so that taking and returning objects in steady play allocates nothing.
    std::vector<const GameObject*> idle_;
    // The list name being looked up, kept between calls for the same reason.
    std::string key_;
    GameObject* poolTrans_ = nullptr;
};

}  // namespace pawtel
