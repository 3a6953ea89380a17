/*
 * Keeps the object tree and the scene's update list in step. An object owns its children and
 * components, while the link to its parent is a plain back pointer. Activating, deactivating or
 * reparenting an object hands its whole subtree to the current scene, which lists or unlists the
 * components in it; attaching a component offers just that one for listing.
 */
#include "engine/scene/game_object.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"

namespace pawtel {

GameObject::GameObject(std::string name) : transform(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->active_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    Scene& scene = Scene::Current();
    if (active) {
        // The flag is set before listing because the scene reads it to decide whether the subtree
        // is live. Under an inactive parent the listing adds nothing.
        active_ = true;
        scene.ListSubtree(*this);
    } else {
        scene.UnlistSubtree(*this);
        active_ = false;
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this) {
        return;
    }
    Scene& scene = Scene::Current();
    // Ownership is taken from the old parent or the root list first; if neither holds this object,
    // nothing has changed and the call ends.
    std::unique_ptr<GameObject> self =
        parent_ != nullptr ? parent_->DetachChild(this) : scene.ReleaseRoot(this);
    if (!self) {
        return;
    }
    // The subtree takes its new place in the update order, or leaves it under an inactive parent.
    scene.UnlistSubtree(*this);
    // The new link must be in place before ListSubtree, which climbs it to test liveness and to
    // find the place in the order.
    parent_ = parent;
    transform.MarkStale();
    if (parent != nullptr) {
        parent->children_.push_back(std::move(self));
    } else {
        scene.AdoptRoot(std::move(self));
    }
    scene.ListSubtree(*this);
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    child->parent_ = this;
    GameObject* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
}

GameObject* GameObject::ChildAt(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Destroyed siblings that are not yet freed still count. An object not found among its siblings
// also gives 0.
size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : Scene::Current().Roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

GameObject* GameObject::Find(std::string_view path) {
    GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // For "a/b" the first pass takes "a" and leaves "b"; the second leaves an empty path,
        // which ends the loop. Empty parts are skipped, so "a//b" finds the same child.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return current;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    // The component must be in components_ before it is listed, since its index there decides its
    // update order. Awake runs in between, even on an inactive object, and a component that
    // disables itself there is not listed.
    components_.push_back(std::move(component));
    raw->Awake();
    Scene::Current().ListComponent(*raw);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto found =
        std::find_if(children_.begin(), children_.end(),
                     [child](const std::unique_ptr<GameObject>& owned) { return owned.get() == child; });
    if (found == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> detached = std::move(*found);
    children_.erase(found);
    detached->parent_ = nullptr;
    return detached;
}

bool IsAtOrBelow(const GameObject* node, const GameObject* ancestor) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace pawtel
