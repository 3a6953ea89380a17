#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_defaults.hpp"

namespace pawtel {

// A node tree read from a JSON template:
//   {"name": "Env", "active": true, "position": [x, y, z], "rotation": [x, y, z] (euler degrees),
//    "scale": [x, y, z], "components": [{"type": "Name", ...fields}], "children": [...]}
// Only "name" is required; what else is left out comes from the defaults given to Parse (a node's
// own fields fall back to the values below even without them). Instantiate builds scene objects
// and their components.
class SceneTemplate {
  public:
    struct ComponentEntry {
        std::string type;
        nlohmann::json fields;
        // What the component read from fields for the first copy, shared by the copies after it.
        // Filled while building, so a template kept as const still fills it.
        mutable std::shared_ptr<const SharedConfig> shared;
    };
    struct Node {
        std::string name;
        bool active = true;
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};
        glm::vec3 scale{1.0f};
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    // nullptr, after logging an error, when the text is not a well-formed template. Each component's
    // fields hold its defaults too, so two texts that differ only in written-out defaults read as
    // the same tree.
    static std::shared_ptr<const SceneTemplate> Parse(
        std::string_view text, std::string_view templateName,
        const TemplateDefaults& defaults = TemplateDefaults::None());

    // Builds the tree under parent (a scene root when nullptr) and returns its root. Unknown
    // component types are logged and skipped.
    GameObject* Instantiate(GameObject* parent) const;

    const std::string& TemplateName() const { return templateName_; }
    const Node& Root() const { return root_; }

  private:
    SceneTemplate(std::string templateName, Node root)
        : templateName_(std::move(templateName)), root_(std::move(root)) {}
    GameObject* Build(const Node& node, GameObject* parent) const;
    void AddComponents(const Node& node, GameObject& object) const;

    std::string templateName_;
    Node root_;
};

}  // namespace pawtel
