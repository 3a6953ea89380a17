/*
 * Reuses scene objects instead of building them anew: GetGO takes an idle object or instantiates a
 * template, and Recycle puts it back. Idle objects are recorded twice, in poolDic_ by name for
 * handing out and in idle_ sorted by address for a quick membership test, and both must change
 * together. Init comes first, as it creates the parent for recycled objects.
 */
#include "refdata/object_pool.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "refdata/local_asset_mgr.hpp"

namespace pawtel {

void ObjectPool::Init() {
    poolTrans_ = Scene::Current().Create("Pool");
}

GameObject* ObjectPool::GetGO(std::string_view folder, std::string_view name, GameObject* parent,
                              bool reset) {
    key_.assign(name).append(CLONE_SUFFIX);
    GameObject* object = TakeIdle(key_);
    if (object != nullptr) {
        object->SetParent(parent);
        // Covers an object renamed while it lay idle; otherwise the name is already the key it was
        // filed under.
        if (object->Name() != key_) {
            object->SetName(key_);
        }
    } else {
        object = Instantiate(folder, name, parent);
        if (object == nullptr) {
            return nullptr;
        }
        // Not key_: building the copy may have taken other objects from the pool.
        object->SetName(std::string(name).append(CLONE_SUFFIX));
    }
    if (reset) {
        object->transform.SetLocalPosition(glm::vec3(0.0f));
        object->transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Activated last, once parent and transform are set.
    object->SetActive(true);
    return object;
}

GameObject* ObjectPool::TakeIdle(const std::string& key) {
    const auto found = poolDic_.find(key);
    if (found == poolDic_.end() || found->second.empty()) {
        return nullptr;
    }
    GameObject* object = found->second.front();
    found->second.pop_front();
    EraseIdle(object);
    return object;
}

GameObject* ObjectPool::Instantiate(std::string_view folder, std::string_view name, GameObject* parent) {
    // Failed loads stay in the map as nullptr, so a missing prefab is looked for once. The key is
    // the name alone, so the folder matters just for the first request.
    auto [found, inserted] = GODic_.try_emplace(std::string(name));
    if (inserted) {
        found->second = LocalAssetMgr::Instance().Load_Prefab(
            folder.empty() ? std::string(name) : std::string(folder).append("/").append(name));
    }
    return found->second != nullptr ? found->second->Instantiate(parent) : nullptr;
}

GameObject* ObjectPool::Recycle(GameObject* object, bool resetParent) {
    if (object == nullptr) {
        Log::Error("ObjectPool Recycle: the object is null");
        return nullptr;
    }
    // A second entry for the same object would let GetGO hand it to two users.
    const auto at = std::lower_bound(idle_.begin(), idle_.end(), object);
    if (at != idle_.end() && *at == object) {
        Log::ErrorF("ObjectPool Recycle: {0} is already in the pool", object->Name());
        return object;
    }
    idle_.insert(at, object);
    poolDic_[object->Name()].push_back(object);
    if (resetParent) {
        object->SetParent(poolTrans_);
    }
    object->SetActive(false);
    return object;
}

void ObjectPool::Destroy(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // Must precede the scene's Destroy, because it still reads the object and its children.
    ForgetIdle(*object);
    Scene::Current().Destroy(object);
}

bool ObjectPool::EraseIdle(const GameObject* object) {
    const auto at = std::lower_bound(idle_.begin(), idle_.end(), object);
    if (at == idle_.end() || *at != object) {
        return false;
    }
    idle_.erase(at);
    return true;
}

void ObjectPool::ForgetIdle(const GameObject& object) {
    if (EraseIdle(&object)) {
        // Searches the lists under all names, since the object may have been renamed after it was
        // filed.
        for (auto& [key, idle] : poolDic_) {
            std::erase(idle, &object);
        }
    }
    // Objects recycled with resetParent false stay under their old parent and go down with it, so
    // the whole subtree is checked.
    for (const auto& child : object.Children()) {
        ForgetIdle(*child);
    }
}

}  // namespace pawtel
