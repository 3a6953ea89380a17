/*
 * Works out how many screen pixels one canvas unit takes and converts points between top-left
 * pixels and bottom-left canvas units. Scales and sizes are computed on every call from the shared
 * UiScreen state, so a resize shows at once with nothing to invalidate. Awake enters a canvas in a
 * shared list, the destructor takes it out, and Sorted filters that list into drawing order.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"

namespace pawtel {
namespace {

std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

long nextSerial = 0;

}  // namespace

void UiScreen::SetSize(glm::ivec2 pixels) {
    // At least one pixel each way keeps the ratios above zero; a 0 x 0 window would otherwise give
    // log2(0) and divisions by a zero scale.
    pixels = glm::max(pixels, glm::ivec2(1));
    if (pixels != size_) {
        size_ = pixels;
        ++version_;
    }
}

void UiScreen::SetInterfaceScale(float scale) {
    // NaN fails the first test and infinity the second; a refused value leaves both the scale and
    // the version as they were.
    if (scale > 0.0f && std::isfinite(scale) && scale != interfaceScale_) {
        interfaceScale_ = scale;
        ++version_;
    }
}

void UiScreen::ResetForTest() {
    size_ = {1080, 1920};
    interfaceScale_ = 1.0f;
    version_ = 0;
}

Canvas::~Canvas() {
    std::erase(LiveCanvases(), this);
}

void Canvas::Awake() {
    serial_ = ++nextSerial;
    LiveCanvases().push_back(this);
}

void Canvas::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.ReadEnum("layer", layer,
                  {{"Normal", CanvasLayer::Normal},
                   {"Modal", CanvasLayer::Modal},
                   {"Tips", CanvasLayer::Tips},
                   {"System", CanvasLayer::System}});
    read.Read("sortOrder", sortOrder);
    read.Read("match", matchWidthOrHeight);
    read.ReadEnum("screenMatch", screenMatch,
                  {{"Blend", ScreenMatch::Blend}, {"Expand", ScreenMatch::Expand}});
    read.Read("referenceResolution", referenceResolution);
    read.Read("landscapeHeight", landscapeHeight);
    matchWidthOrHeight = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    referenceResolution = glm::max(referenceResolution, glm::vec2(1.0f));
    landscapeHeight = std::max(landscapeHeight, 0.0f);
}

float Canvas::ScaleFactor() const {
    return BaseScaleFactor() * ShownScale();
}

float Canvas::ScaleLimit() const {
    const glm::vec2 screen(UiScreen::Size());
    const float largest = std::min(screen.x / MIN_SCALED_WIDTH, screen.y / MIN_SCALED_HEIGHT);
    // With the default reference and Expand, a 2160 x 1920 screen has base 1 and largest min(2,
    // 1.6), so the limit is 1.6. The floor of 1 means a small screen refuses enlargement but never
    // shrinks the layout.
    return std::max(largest / BaseScaleFactor(), 1.0f);
}

float Canvas::ShownScale() const {
    return std::min(UiScreen::InterfaceScale(), ScaleLimit());
}

float Canvas::BaseScaleFactor() const {
    const glm::vec2 screen(UiScreen::Size());
    if (screenMatch == ScreenMatch::Expand) {
        const bool landscape = screen.x > screen.y && landscapeHeight > 0.0f;
        const float height = landscape ? landscapeHeight : referenceResolution.y;
        // The smaller ratio wins so that both sides fit. At 1920 x 1080 a landscapeHeight of 1200
        // gives min(1.78, 0.9) = 0.9, where the reference height of 1920 would give 0.56.
        return std::min(screen.x / referenceResolution.x, screen.y / height);
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(UiScreen::Size()) / ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) const {
    const float scale = ScaleFactor();
    return {screenPixels.x / scale, (static_cast<float>(UiScreen::Size().y) - screenPixels.y) / scale};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    const float scale = ScaleFactor();
    return {canvasPoint.x * scale, static_cast<float>(UiScreen::Size().y) - canvasPoint.y * scale};
}

void Canvas::Sorted(std::vector<Canvas*>& sorted) {
    sorted.clear();
    for (Canvas* canvas : LiveCanvases()) {
        GameObject* owner = canvas->gameObject();
        if (canvas->IsEnabled() && !owner->IsDestroyed() && owner->ActiveInHierarchy()) {
            sorted.push_back(canvas);
        }
    }
    std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->layer != b->layer) {
            return a->layer < b->layer;
        }
        if (a->sortOrder != b->sortOrder) {
            return a->sortOrder < b->sortOrder;
        }
        // std::sort does not keep the order of equal elements, so the unique serial stops tied
        // canvases from swapping places between frames.
        return a->serial_ < b->serial_;
    });
}

}  // namespace pawtel
