#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/game_object.hpp"

namespace pawtel {

// Factories of components by type name, so that scene templates can name the components they
// carry. The layers that define components register them at start-up.
class ComponentRegistry {
  public:
    using Factory = std::function<Component*(GameObject&)>;

    static ComponentRegistry& Instance();

    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName),
                 [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
    }
    // A second registration of a name replaces the first.
    void Register(std::string typeName, Factory factory);
    bool Has(std::string_view typeName) const;
    // Adds a component of that type to the object; nullptr when the type is unknown.
    Component* Add(std::string_view typeName, GameObject& object) const;
    void ResetForTest() { factories_.clear(); }

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories_;
};

}  // namespace pawtel
