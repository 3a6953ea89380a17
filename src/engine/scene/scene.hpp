#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.hpp"

namespace pawtel {

// The loaded scene: owns the root objects, runs component updates once per frame and destroys
// objects at the end of the frame.
class Scene {
public:
    static Scene& Current();
    // Destroys every object at once. The game does it when it ends, while every system the
    // components talk to is still alive; tests do it between cases.
    void DestroyAll();
    static void ResetForTest() { Current().DestroyAll(); }

    GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Marks the object and its subtree destroyed; it is freed at the end of the frame.
    void Destroy(GameObject* object);
    GameObject* Find(std::string_view path);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    template <class T>
    T* FindComponent() const {
        for (const auto& root : roots_) {
            if (!root->IsDestroyed()) {
                if (T* found = root->GetComponentInChildren<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Start (once) then Update on every enabled component of every active object, parents before
    // children, in sibling order. Objects and components added during the walk wait for the
    // next frame.
    void UpdateComponents();
    // Frees the objects destroyed during the frame.
    void FlushDestroyed();

private:
    friend class GameObject;
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
    void CollectUpdatable(GameObject& object);
    static void MarkDestroyed(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> updateList_;
    bool pendingDestroy_ = false;
};

}  // namespace pawtel
