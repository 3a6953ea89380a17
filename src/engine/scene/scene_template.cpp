/*
 * Turns JSON text into a tree of nodes and builds scene objects from it, as often as asked.
 * Parsing fills in the defaults and checks the shape of the nodes; its helpers throw, and Parse
 * turns any standard exception into a logged error and a null result. Building walks the tree
 * parents first and is more lenient: a component that is unknown or rejects its fields is logged,
 * and the rest goes on.
 */
#include "engine/scene/scene_template.hpp"

#include <stdexcept>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Only a missing key gives the fallback. A present value of the wrong shape throws, and so does an
// element that is not a number.
glm::vec3 ReadVector(const nlohmann::json& node, const char* key, glm::vec3 fallback) {
    if (!node.contains(key)) {
        return fallback;
    }
    const nlohmann::json& values = node.at(key);
    if (!values.is_array() || values.size() != 3) {
        throw std::invalid_argument(std::string(key) + " must be an array of three numbers");
    }
    return {values.at(0).get<float>(), values.at(1).get<float>(), values.at(2).get<float>()};
}

const nlohmann::json& ReadArray(const nlohmann::json& node, const char* key) {
    // Static because a reference to it is returned; a local array would be gone by the time the
    // caller loops over it.
    static const nlohmann::json EMPTY = nlohmann::json::array();
    if (!node.contains(key)) {
        return EMPTY;
    }
    const nlohmann::json& values = node.at(key);
    if (!values.is_array()) {
        throw std::invalid_argument(std::string(key) + " must be an array");
    }
    return values;
}

// A node's own fields, with the defaults filled in for those it leaves out.
nlohmann::json OwnFields(const nlohmann::json& json, const TemplateDefaults& defaults) {
    nlohmann::json own = nlohmann::json::object();
    // Copies just these four keys, so the defaults can be filled in without duplicating the node's
    // components and children.
    for (const char* key : {"active", "position", "rotation", "scale"}) {
        if (const auto found = json.find(key); found != json.end()) {
            own[key] = *found;
        }
    }
    defaults.Fill(TemplateDefaults::NODE, own);
    return own;
}

SceneTemplate::ComponentEntry ReadComponent(const nlohmann::json& json, const TemplateDefaults& defaults) {
    // The fields are a copy of the whole object, so filling defaults leaves the parsed JSON as it
    // was. A missing "type" throws and so rejects the whole template.
    SceneTemplate::ComponentEntry entry{json.at("type").get<std::string>(), json, nullptr};
    defaults.Fill(entry.type, entry.fields);
    return entry;
}

SceneTemplate::Node ReadNode(const nlohmann::json& json, const TemplateDefaults& defaults) {
    if (!json.is_object()) {
        throw std::invalid_argument("a node must be an object");
    }
    SceneTemplate::Node node;
    node.name = json.at("name").get<std::string>();
    const nlohmann::json own = OwnFields(json, defaults);
    node.active = own.value("active", true);
    // The fallback is the node's own initial value, so a scale absent from both text and defaults
    // stays at 1, 1, 1.
    node.position = ReadVector(own, "position", node.position);
    node.rotation = ReadVector(own, "rotation", node.rotation);
    node.scale = ReadVector(own, "scale", node.scale);
    for (const nlohmann::json& component : ReadArray(json, "components")) {
        node.components.push_back(ReadComponent(component, defaults));
    }
    for (const nlohmann::json& child : ReadArray(json, "children")) {
        node.children.push_back(ReadNode(child, defaults));
    }
    return node;
}

}  // namespace

std::shared_ptr<const SceneTemplate> SceneTemplate::Parse(std::string_view text,
                                                          std::string_view templateName,
                                                          const TemplateDefaults& defaults) {
    try {
        Node root = ReadNode(nlohmann::json::parse(text), defaults);
        // The constructor is private, which std::make_shared could not reach, so the object is
        // created with new here.
        return std::shared_ptr<const SceneTemplate>(
            new SceneTemplate(std::string(templateName), std::move(root)));
    } catch (const std::exception& error) {
        Log::ErrorF("SceneTemplate {0} is malformed: {1}", templateName, error.what());
        return nullptr;
    }
}

GameObject* SceneTemplate::Instantiate(GameObject* parent) const {
    return Build(root_, parent);
}

GameObject* SceneTemplate::Build(const Node& node, GameObject* parent) const {
    GameObject* object = Scene::Current().Create(node.name, parent);
    object->transform.SetLocalPosition(node.position);
    object->transform.SetLocalEulerDegrees(node.rotation);
    object->transform.SetLocalScale(node.scale);
    // Set before the components are added, so those of an inactive node are not put on the update
    // list. Their Awake still runs.
    object->SetActive(node.active);
    AddComponents(node, *object);
    // Children come after this node's components are configured, and are appended in template
    // order, which becomes their sibling and update order.
    for (const Node& child : node.children) {
        Build(child, object);
    }
    return object;
}

void SceneTemplate::AddComponents(const Node& node, GameObject& object) const {
    for (const ComponentEntry& entry : node.components) {
        Component* component = ComponentRegistry::Instance().Add(entry.type, object);
        if (component == nullptr) {
            Log::ErrorF("SceneTemplate {0}: unknown component type {1} on {2}", templateName_, entry.type,
                        node.name);
            continue;
        }
        // A component that rejects its fields keeps what it had read; the rest of the tree is built.
        try {
            // The slot belongs to this one entry, so two entries of the same type in a template do
            // not share what they read.
            component->ConfigureShared(entry.fields, entry.shared);
        } catch (const std::exception& error) {
            // The component stays attached to the object after this, and the loop goes on to the
            // next entry.
            Log::ErrorF("SceneTemplate {0}: component {1} on {2} rejected its fields: {3}", templateName_,
                        entry.type, node.name, error.what());
        }
    }
}

}  // namespace pawtel
