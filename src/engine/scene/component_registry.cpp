/*
 * Keeps one process-wide map from type names to factories, through which the name of a component
 * in a scene template becomes a component attached to an object.
 */
#include "engine/scene/component_registry.hpp"

namespace pawtel {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    factories_[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    // The transparent hash and equality let the view be looked up without building a string.
    return factories_.find(typeName) != factories_.end();
}

Component* ComponentRegistry::Add(std::string_view typeName, GameObject& object) const {
    const auto found = factories_.find(typeName);
    return found == factories_.end() ? nullptr : found->second(object);
}

}  // namespace pawtel
