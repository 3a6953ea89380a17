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
    // The components the next frame updates, in order.
    const std::vector<Component*>& Updatables() const { return updatables_; }
    // Frees the objects destroyed during the frame.
    void FlushDestroyed();

  private:
    friend class GameObject;
    friend class Component;
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
    static void MarkDestroyed(GameObject& object);

    // The update list changes only when a component or an object's place in the tree changes,
    // so a frame does not walk the whole tree to find what to update.
    void ListComponent(Component& component);
    void UnlistComponent(Component& component);
    // Lists the subtree's enabled components when the object has just become live: activated,
    // moved into an active parent.
    void ListSubtree(GameObject& object);
    void UnlistSubtree(GameObject& object);
    void CollectListable(GameObject& object);
    static bool UnmarkListed(GameObject& object);
    static bool IsLive(const GameObject& object);
    // Whether the component has anything to do in a frame: an Update, or a Start yet to run.
    static bool NeedsFrames(const Component& component);
    static bool UpdatesBefore(const Component* first, const Component* second);

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Every enabled component of a live active object that needs frames, in update order.
    std::vector<Component*> updatables_;
    // The frame's copy of the list: updates may list and unlist components as it is walked.
    std::vector<Component*> frameUpdatables_;
    std::vector<Component*> listing_;
    bool pendingDestroy_ = false;
};

}  // namespace pawtel
