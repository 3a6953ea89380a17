#include "engine/scene/scene.hpp"

#include <algorithm>

namespace pawtel {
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
        dying.clear();
    }
    updateList_.clear();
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
    MarkDestroyed(*object);
    pendingDestroy_ = true;
}

GameObject* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (!root->destroyed_ && root->Name() == rootName) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::UpdateComponents() {
    updateList_.clear();
    for (size_t i = 0; i < roots_.size(); ++i) {
        CollectUpdatable(*roots_[i]);
    }
    for (Component* component : updateList_) {
        GameObject* owner = component->owner_;
        if (owner->destroyed_ || !component->enabled || !owner->ActiveInHierarchy()) {
            continue;
        }
        if (!component->started_) {
            component->started_ = true;
            component->Start();
        }
        component->Update();
    }
}

void Scene::CollectUpdatable(GameObject& object) {
    if (object.destroyed_ || !object.active_) {
        return;
    }
    for (const auto& component : object.components_) {
        if (component->enabled) {
            updateList_.push_back(component.get());
        }
    }
    for (const auto& child : object.children_) {
        CollectUpdatable(*child);
    }
}

void Scene::FlushDestroyed() {
    if (!pendingDestroy_) {
        return;
    }
    pendingDestroy_ = false;
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& root) { return root->destroyed_; });
    std::vector<GameObject*> stack;
    for (const auto& root : roots_) {
        stack.push_back(root.get());
    }
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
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

}  // namespace pawtel
