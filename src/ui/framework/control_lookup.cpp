#include "ui/framework/control_lookup.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// The window whose controls are being built; empty outside that time.
std::string_view buildingWindow;

// The path of root below its window object ("Win_…"), with path appended.
std::string PathInWindow(const GameObject& root, std::string_view path) {
    std::string full(path);
    for (const GameObject* node = &root; node != nullptr && !node->Name().starts_with("Win_");
         node = node->Parent()) {
        full = node->Name() + "/" + full;
    }
    return full;
}

}  // namespace

ControlLookup::ControlLookup(std::string_view windowName) : outer_(buildingWindow) {
    buildingWindow = windowName;
}

ControlLookup::~ControlLookup() {
    buildingWindow = outer_;
}

void ControlLookup::Missing(const GameObject& root, std::string_view path, std::string_view what) {
    if (buildingWindow.empty()) {
        return;
    }
    if (what.empty()) {
        Log::ErrorF("{}: missing control {}", buildingWindow, PathInWindow(root, path));
    } else {
        Log::ErrorF("{}: missing control {} (no {})", buildingWindow, PathInWindow(root, path), what);
    }
}

}  // namespace pawtel
