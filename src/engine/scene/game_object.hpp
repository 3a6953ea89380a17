#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace pawtel {

// A node of the scene tree: a name, an active flag, a transform, components and owned children.
// Create objects through Scene::Create or GameObject::CreateChild; destroy them with
// Scene::Destroy, which takes effect at the end of the frame so that pointers held during a
// frame stay valid.
class GameObject {
  public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    int layer = 0;

    GameObject* Parent() const { return parent_; }
    // Moves this object (and ownership of it) under a new parent; nullptr makes it a scene root.
    void SetParent(GameObject* parent);
    GameObject* CreateChild(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* ChildAt(size_t index) const;
    size_t ChildCount() const { return children_.size(); }
    size_t SiblingIndex() const;

    // "a/b/c": the child a, its child b, its child c. The empty path is this object itself.
    GameObject* Find(std::string_view path);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->ownUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        component->ownStart_ = !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsDestroyed() const { return destroyed_; }

    Transform transform;

  private:
    friend class Scene;
    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// True when node is ancestor itself or lies somewhere below it.
bool IsAtOrBelow(const GameObject* node, const GameObject* ancestor);

}  // namespace pawtel
