/*
 * Translates between interface objects and the paths that scripts use for them, and gives an
 * object's rectangle on the screen. Window objects carry a name prefix in the scene that script
 * paths leave out: FindUiObject adds it and UiPathOf takes it off, so the two must change
 * together.
 */
#include "automation/ui_paths.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/framework/ui_root_two_d.hpp"

namespace pawtel {
namespace {

constexpr std::string_view WINDOW_PREFIX = "Win_";

}  // namespace

GameObject* FindUiObject(std::string_view path) {
    if (UIRootTwoD::Exists()) {
        const UIRootTwoD& root = UIRootTwoD::Instance();
        const std::string windowPath = std::string(WINDOW_PREFIX) + std::string(path);
        // The first layer that has the path wins, so this order decides between equal paths on two
        // layers.
        for (GameObject* layer : {root.systemCanvas, root.tipCanvas, root.modalCanvas, root.normalCanvas}) {
            if (GameObject* found = layer->Find(windowPath)) {
                return found;
            }
        }
    }
    return Scene::Current().Find(path);
}

std::string UiPathOf(const GameObject& object) {
    std::string path = object.Name();
    // Climbs until the nearest window: for "up" below "Root" below "Win_TopDataWindow" the path
    // grows from "up" to "Root/up" and ends as "TopDataWindow/Root/up".
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        if (node->Name().starts_with(WINDOW_PREFIX)) {
            return node->Name().substr(WINDOW_PREFIX.size()) + "/" + path;
        }
        path = node->Name() + "/" + path;
    }
    return path;
}

std::optional<ScreenRect> ScreenRectOf(const GameObject& object) {
    const std::optional<UiRect> rect = UiLayout::ScreenRectOf(object);
    if (!rect) {
        return std::nullopt;
    }
    return ScreenRect{rect->min, rect->size};
}

}  // namespace pawtel
