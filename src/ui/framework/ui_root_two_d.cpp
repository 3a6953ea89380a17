/*
 * Builds the four layer canvases under one root object and hands windows to them. Instance creates
 * that object when none exists, Awake claims the shared instance_ pointer and makes the layers,
 * and SortWindow later parents a window under the layer that LayerRoot picks.
 */
#include "ui/framework/ui_root_two_d.hpp"

#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/canvas.hpp"

namespace pawtel {

UIRootTwoD& UIRootTwoD::Instance() {
    if (instance_ == nullptr) {
        // AddComponent has to run Awake before it returns: only Awake sets instance_, which is
        // dereferenced just below.
        Scene::Current().Create(std::string(TYPE_NAME))->AddComponent<UIRootTwoD>();
    }
    return *instance_;
}

UIRootTwoD::~UIRootTwoD() {
    // A duplicate root that is being destroyed must not clear the pointer to the first one.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void UIRootTwoD::Awake() {
    if (instance_ != nullptr && instance_ != this) {
        Log::Info(" UIRoot2D Already Awaked !!! ");
        Scene::Current().Destroy(gameObject());
        return;
    }
    instance_ = this;
    normalCanvas = MakeLayer("normalCanvas", CanvasLayer::Normal);
    modalCanvas = MakeLayer("modalCanvas", CanvasLayer::Modal);
    tipCanvas = MakeLayer("tipCanvas", CanvasLayer::Tips);
    systemCanvas = MakeLayer("systemCanvas", CanvasLayer::System);
    // Runs last because it needs tipCanvas, and replaces the Expand match that MakeLayer gave that
    // canvas.
    SetMatch();
}

GameObject* UIRootTwoD::MakeLayer(std::string_view name, CanvasLayer layer) {
    GameObject* root = gameObject()->CreateChild(std::string(name));
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->layer = layer;
    // The windows are laid out on a portrait screen: a landscape window keeps them whole.
    canvas->screenMatch = Canvas::ScreenMatch::Expand;
    canvas->landscapeHeight = LANDSCAPE_HEIGHT;
    return root;
}

void UIRootTwoD::SetMatch() {
    Canvas* tips = tipCanvas->GetComponent<Canvas>();
    tips->screenMatch = Canvas::ScreenMatch::Blend;
    tips->matchWidthOrHeight = TIPS_MATCH;
}

GameObject* UIRootTwoD::LayerRoot(WindowType winType) const {
    switch (winType) {
        case WindowType::Normal:
            return normalCanvas;
        case WindowType::Modal:
            return modalCanvas;
        case WindowType::Tips:
            return tipCanvas;
        case WindowType::System:
            return systemCanvas;
    }
    // Reached only by a value outside the enum.
    return normalCanvas;
}

void UIRootTwoD::SortWindow(GameObject& winTransform, WindowType winType) {
    winTransform.SetParent(LayerRoot(winType));
}

}  // namespace pawtel
