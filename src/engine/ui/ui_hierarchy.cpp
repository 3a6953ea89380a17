#include "engine/ui/ui_hierarchy.hpp"

#include <vector>

namespace pawtel {

// The scene tree appends a re-parented object last; cycling the siblings that must follow the
// object through the root list puts everything in the asked order without reaching into the tree.
void SetSiblingIndex(GameObject& object, size_t index) {
    GameObject* parent = object.Parent();
    if (parent == nullptr) {
        return;
    }
    std::vector<GameObject*> order;
    for (const auto& child : parent->Children()) {
        if (child.get() != &object) {
            order.push_back(child.get());
        }
    }
    if (index > order.size()) {
        index = order.size();
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(index), &object);
    size_t firstMoved = 0;
    while (firstMoved < order.size() && parent->ChildAt(firstMoved) == order[firstMoved]) {
        ++firstMoved;
    }
    for (size_t i = firstMoved; i < order.size(); ++i) {
        order[i]->SetParent(nullptr);
        order[i]->SetParent(parent);
    }
}

}  // namespace pawtel
