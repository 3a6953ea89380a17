/*
 * Owns the root objects and keeps a sorted list of the components that need frames, so that a
 * frame walks that list and not the tree. The order is pre-order through the tree, then the order
 * of components on an object. Each component's listed_ flag mirrors its presence on the list, and
 * both change together when objects are activated, moved or destroyed. Destroying only unlists and
 * marks a subtree; FlushDestroyed frees it later, after the update walk has dropped its pointers.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

namespace pawtel {
namespace {

size_t Depth(const GameObject* object) {
    size_t depth = 0;
    for (; object->Parent() != nullptr; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

size_t ComponentIndex(const Component* component) {
    const auto& components = component->gameObject()->Components();
    return static_cast<size_t>(std::find_if(components.begin(), components.end(),
                                            [component](const std::unique_ptr<Component>& owned) {
                                                return owned.get() == component;
                                            }) -
                               components.begin());
}

// Pre-order: an object comes before its descendants, siblings in their order.
bool ObjectBefore(const GameObject* first, const GameObject* second) {
    size_t firstDepth = Depth(first);
    size_t secondDepth = Depth(second);
    // Kept now because the loops below change both depths.
    const bool firstDeeper = firstDepth > secondDepth;
    for (; firstDepth > secondDepth; --firstDepth) {
        first = first->Parent();
    }
    for (; secondDepth > firstDepth; --secondDepth) {
        second = second->Parent();
    }
    // Level and equal means that one object lies above the other, and the ancestor goes first. For
    // a root A with child B, comparing B with A lifts B to A, and firstDeeper makes the answer
    // false.
    if (first == second) {
        return !firstDeeper;
    }
    // Climbs until the two are siblings, whose indices decide. Objects under different roots stop
    // at those roots, which share a null parent.
    while (first->Parent() != second->Parent()) {
        first = first->Parent();
        second = second->Parent();
    }
    return first->SiblingIndex() < second->SiblingIndex();
}

}  // namespace

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

void Scene::DestroyAll() {
    // A component's destructor may reach a scene singleton and so create a new object: every
    // object is marked first, and what the teardown itself creates goes in the next round.
    while (!roots_.empty()) {
        std::vector<std::unique_ptr<GameObject>> dying = std::move(roots_);
        roots_.clear();
        for (const auto& root : dying) {
            MarkDestroyed(*root);
        }
        // Dropped before the objects are freed, so the list holds no pointers to dead components
        // while destructors run.
        updatables_.clear();
        dying.clear();
    }
    updatables_.clear();
    frameUpdatables_.clear();
    pendingDestroy_ = false;
}

GameObject* Scene::Create(std::string name, GameObject* parent) {
    if (parent != nullptr) {
        return parent->CreateChild(std::move(name));
    }
    roots_.push_back(std::make_unique<GameObject>(std::move(name)));
    return roots_.back().get();
}

void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_) {
        return;
    }
    // Unlisting clears listed_, so a walk already under way skips these components, while the
    // memory stays valid until the flush.
    UnlistSubtree(*object);
    MarkDestroyed(*object);
    pendingDestroy_ = true;
}

GameObject* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (!root->destroyed_ && root->Name() == rootName) {
            // Only the first live root with this name is searched: "Env/Door" looks for "Door"
            // under it and does not go on to a second "Env".
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::UpdateComponents() {
    frameUpdatables_.assign(updatables_.begin(), updatables_.end());
    for (Component* component : frameUpdatables_) {
        // Off the list since the frame began: disabled, deactivated or destroyed by an update.
        if (!component->listed_) {
            continue;
        }
        if (component->enableDue_) {
            // Cleared before the call, so that a relisting made inside OnEnable leaves it due
            // again.
            component->enableDue_ = false;
            component->OnEnable();
        }
        if (!component->started_) {
            component->started_ = true;
            component->Start();
            // A component with only a Start has nothing more to do and leaves the list. If Start
            // already disabled it, the unlisting does nothing.
            if (!component->ownUpdate_) {
                UnlistComponent(*component);
                continue;
            }
        }
        component->Update();
    }
    frameUpdatables_.clear();
}

void Scene::FlushDestroyed() {
    if (!pendingDestroy_) {
        return;
    }
    // Reset before anything is freed, so a destructor that calls Destroy raises it again for the
    // next flush.
    pendingDestroy_ = false;
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& root) { return root->destroyed_; });
    std::vector<GameObject*> stack;
    for (const auto& root : roots_) {
        stack.push_back(root.get());
    }
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // Destroyed children go before the rest are pushed, so the stack holds no freed object.
        std::erase_if(object->children_,
                      [](const std::unique_ptr<GameObject>& child) { return child->destroyed_; });
        for (const auto& child : object->children_) {
            stack.push_back(child.get());
        }
    }
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
    auto found =
        std::find_if(roots_.begin(), roots_.end(),
                     [object](const std::unique_ptr<GameObject>& root) { return root.get() == object; });
    if (found == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> released = std::move(*found);
    roots_.erase(found);
    return released;
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (const auto& child : object.children_) {
        MarkDestroyed(*child);
    }
}

// The component must already be among its owner's components, because the binary search compares
// component indices. Inserting at the lower bound keeps the list sorted, which later searches rely
// on.
void Scene::ListComponent(Component& component) {
    if (component.listed_ || !component.enabled_ || !NeedsFrames(component) || !IsLive(*component.owner_)) {
        return;
    }
    component.listed_ = true;
    component.enableDue_ = true;
    updatables_.insert(std::lower_bound(updatables_.begin(), updatables_.end(), &component, UpdatesBefore),
                       &component);
}

// The flag guards the erase: a component that is not on the list would make find return end(),
// which must not be erased.
void Scene::UnlistComponent(Component& component) {
    if (!component.listed_) {
        return;
    }
    component.listed_ = false;
    updatables_.erase(std::find(updatables_.begin(), updatables_.end(), &component));
}

void Scene::ListSubtree(GameObject& object) {
    if (!IsLive(object)) {
        return;
    }
    listing_.clear();
    CollectListable(object);
    if (listing_.empty()) {
        return;
    }
    // Nothing of the subtree was listed, and a subtree is one run in update order.
    const auto at = std::lower_bound(updatables_.begin(), updatables_.end(), listing_.front(), UpdatesBefore);
    // Only the first component needs a search. With P and Q listed and a subtree giving X and Y
    // between them, the list becomes P, X, Y, Q.
    updatables_.insert(at, listing_.begin(), listing_.end());
}

void Scene::UnlistSubtree(GameObject& object) {
    // Flags are cleared across the subtree first, then one sweep removes all its components; the
    // sweep is skipped when none was listed.
    if (UnmarkListed(object)) {
        std::erase_if(updatables_, [](const Component* component) { return !component->listed_; });
    }
}

// Visits an object's components before its children, the same order as UpdatesBefore, so listing_
// comes out sorted. An inactive or destroyed object cuts off everything below it. Ancestors are
// not checked here; ListSubtree has done that.
void Scene::CollectListable(GameObject& object) {
    if (object.destroyed_ || !object.active_) {
        return;
    }
    for (const auto& component : object.components_) {
        if (component->enabled_ && !component->listed_ && NeedsFrames(*component)) {
            component->listed_ = true;
            component->enableDue_ = true;
            listing_.push_back(component.get());
        }
    }
    for (const auto& child : object.children_) {
        CollectListable(*child);
    }
}

bool Scene::UnmarkListed(GameObject& object) {
    bool unmarked = false;
    for (const auto& component : object.components_) {
        unmarked = unmarked || component->listed_;
        component->listed_ = false;
    }
    for (const auto& child : object.children_) {
        // The recursive call stands left of the || so that it runs for every child; on the right
        // it would be skipped once something had been unmarked.
        unmarked = UnmarkListed(*child) || unmarked;
    }
    return unmarked;
}

// With a Start alone this is true until started_ is set and false from then on, so reactivating
// the object does not list the component again.
bool Scene::NeedsFrames(const Component& component) {
    return component.ownUpdate_ || (component.ownStart_ && !component.started_);
}

bool Scene::IsLive(const GameObject& object) {
    for (const GameObject* link = &object; link != nullptr; link = link->parent_) {
        if (link->destroyed_ || !link->active_) {
            return false;
        }
    }
    return true;
}

bool Scene::UpdatesBefore(const Component* first, const Component* second) {
    if (first->owner_ == second->owner_) {
        return ComponentIndex(first) < ComponentIndex(second);
    }
    return ObjectBefore(first->owner_, second->owner_);
}

}  // namespace pawtel
