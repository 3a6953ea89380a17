/*
 * Fills a group's fields from a template and limits alpha to 0..1, so a configured group can fade
 * its subtree but not strengthen it.
 */
#include "engine/ui/canvas_group.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"

namespace pawtel {

void CanvasGroup::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("alpha", alpha);
    read.Read("interactable", interactable);
    read.Read("blocksRaycasts", blocksRaycasts);
    alpha = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace pawtel
