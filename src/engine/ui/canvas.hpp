#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace pawtel {

// The four display layers, drawn in this order (System on top).
enum class CanvasLayer { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// The root of a tree of interface controls. Its controls are laid out in reference units on a
// 1080 x 1920 reference screen scaled to the window: the scale factor blends the width and the
// height ratios by `matchWidthOrHeight` (0: fit the width, 1: fit the height), geometrically,
// so a factor of 0.5 treats a too-wide and a too-tall window alike.
// An expanding canvas instead keeps the whole reference screen on any window: it fits the width
// of a window taller than the reference and the height of a wider one, so a portrait layout
// stays whole in a landscape window and its edge-anchored controls move out to the wider edges.
// Fitting the whole portrait height into a landscape window leaves its texts too small to read,
// so an expanding canvas may fit a shorter landscape height instead: its edge-anchored controls
// keep their portrait size, and a window taller than that height shrinks to fit it (FitHeight).
// Template fields: "layer" ("Normal", "Modal", "Tips", "System"), "sortOrder" (within a layer),
// "match" (0..1), "screenMatch" ("Blend", "Expand"), "referenceResolution" ([w, h]),
// "landscapeHeight" (reference units; 0 keeps the reference height).
class Canvas : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "Canvas";
    static constexpr glm::vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
    enum class ScreenMatch { Blend, Expand };

    ~Canvas() override;
    void Awake() override;
    void Configure(const nlohmann::json& fields) override;

    // The least canvas a larger interface scale may leave: the reference width, and the height the
    // HUD's bars and left column take with the hotel still in view between them.
    static constexpr float MIN_SCALED_WIDTH = 1080.0f;
    static constexpr float MIN_SCALED_HEIGHT = 1200.0f;

    // Screen pixels per reference unit on the current screen, the interface scale included.
    float ScaleFactor() const;
    // The largest interface scale this screen shows whole (at least 1): above it the canvas would
    // be narrower or lower than the least the layouts need.
    float ScaleLimit() const;
    // The interface scale this screen shows: the player's, held to the limit.
    float ShownScale() const;
    // The canvas in reference units: the screen divided by the scale factor.
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
    // Screen pixels are counted from the top-left corner, canvas units from the bottom-left.
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    // Live canvases whose objects are active, bottom layer first; within a layer by sortOrder,
    // then by creation. Fills the caller's list, so a list kept from frame to frame is reused.
    static void Sorted(std::vector<Canvas*>& sorted);

    CanvasLayer layer = CanvasLayer::Normal;
    int sortOrder = 0;
    float matchWidthOrHeight = 0.5f;
    ScreenMatch screenMatch = ScreenMatch::Blend;
    glm::vec2 referenceResolution = REFERENCE_RESOLUTION;
    float landscapeHeight = 0.0f;

  private:
    // Screen pixels per reference unit at an interface scale of 1.
    float BaseScaleFactor() const;

    long serial_ = 0;
};

// The size of the screen the interface is laid out on, in pixels. The draw pass sets it from the
// renderer's viewport every frame; headless runs keep the reference size. Controls that adapt to
// the screen's shape compare Version() to notice a resize. The interface scale (the player's
// setting, 1 by default) makes every canvas draw its units larger or smaller; changing it counts
// as a resize, so layouts that adapt are laid out again.
class UiScreen {
  public:
    static glm::ivec2 Size() { return size_; }
    static void SetSize(glm::ivec2 pixels);
    static float InterfaceScale() { return interfaceScale_; }
    static void SetInterfaceScale(float scale);
    static long Version() { return version_; }
    static void ResetForTest();

  private:
    static inline glm::ivec2 size_{1080, 1920};
    static inline float interfaceScale_ = 1.0f;
    static inline long version_ = 0;
};

}  // namespace pawtel
