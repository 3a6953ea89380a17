/*
 * Reads a window's settings from its template's JSON fields and maps window types to canvas
 * layers. Configure passes the plain fields to a TemplateFields reader, while the two focus lists
 * go through ReadFocusOrder, which checks their shape itself.
 */
#include "ui/framework/window_info.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"

namespace pawtel {

CanvasLayer LayerOf(WindowType type) {
    switch (type) {
        case WindowType::Normal:
            return CanvasLayer::Normal;
        case WindowType::Modal:
            return CanvasLayer::Modal;
        case WindowType::Tips:
            return CanvasLayer::Tips;
        case WindowType::System:
            return CanvasLayer::System;
    }
    // Only a number cast to WindowType from outside its four values gets here; it is treated as
    // Normal.
    return CanvasLayer::Normal;
}

void WindowInfo::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.ReadEnum("windowType", windowType,
                  {{"Normal", WindowType::Normal},
                   {"Modal", WindowType::Modal},
                   {"Tips", WindowType::Tips},
                   {"System", WindowType::System}});
    // One table serves both animation fields, so opening and closing accept the same names.
    const std::initializer_list<std::pair<std::string_view, OpenAnimType>> anims = {
        {"None", OpenAnimType::None},
        {"Position", OpenAnimType::Position},
        {"Scale", OpenAnimType::Scale},
        {"Alpha", OpenAnimType::Alpha},
        {"ScaleAndAlpha", OpenAnimType::ScaleAndAlpha},
        {"Custom", OpenAnimType::Custom}};
    read.ReadEnum("openAnimType", openAnimType, anims);
    read.ReadEnum("closeAnimType", closeAnimType, anims);
    read.Read("animTime", animTime);
    read.Read("closeOnEmpty", closeOnEmpty);
    read.Read("mask", mask);
    read.Read("defaultPos", defaultPos);
    read.Read("openPos", openPos);
    read.Read("group", group);
    read.Read("focusDefault", focusDefault);
    ReadFocusOrder(fields, "focusOrder", focusOrder);
    ReadFocusOrder(fields, "focusRooms", focusRooms);
}

// Appends to target and never clears it. A missing key leaves target untouched, and a value that
// is not an array is rejected whole.
void WindowInfo::ReadFocusOrder(const nlohmann::json& fields, const char* key, FocusOrder& target) {
    const auto found = fields.find(key);
    if (found == fields.end()) {
        return;
    }
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    if (!found->is_array()) {
        read.Reject(key, "a list of control paths");
        return;
    }
    for (const nlohmann::json& path : *found) {
        if (!path.is_string()) {
            // Paths before the bad entry stay added: ["a", 5, "b"] adds "a", reports the key and
            // never reaches "b".
            read.Reject(key, "a list of control paths");
            return;
        }
        target.Add(path.get<std::string>());
    }
}

}  // namespace pawtel
