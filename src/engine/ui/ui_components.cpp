/*
 * Ties eight interface component types to their TYPE_NAME in the shared ComponentRegistry, so that
 * a template can ask for them by that name. Each name is copied into a std::string for the
 * registry. This has to run before templates that use these controls are built.
 */
#include "engine/ui/ui_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text.hpp"

namespace pawtel {

void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Canvas>(std::string(Canvas::TYPE_NAME));
    registry.Register<RectTransform>(std::string(RectTransform::TYPE_NAME));
    registry.Register<CanvasGroup>(std::string(CanvasGroup::TYPE_NAME));
    registry.Register<Mask>(std::string(Mask::TYPE_NAME));
    registry.Register<Image>(std::string(Image::TYPE_NAME));
    registry.Register<Text>(std::string(Text::TYPE_NAME));
    registry.Register<Button>(std::string(Button::TYPE_NAME));
    registry.Register<ScrollList>(std::string(ScrollList::TYPE_NAME));
}

}  // namespace pawtel
