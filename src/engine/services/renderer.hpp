#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace pawtel {

class OrthoCamera;

// How an image is cut by its fill amount (progress bars, radial timers).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// Where a draw lands: the world under the camera, or the screen in pixels from the top-left.
enum class DrawSpace { World, Screen };

struct QuadDraw {
    // "set/name" of a sprite under data/Atlas (an SVG), or empty for a plain colour quad.
    std::string_view sprite;
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float rotationDegrees = 0.0f;
    glm::vec4 tint{1.0f};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    // Which side or corner the fill starts from (0: left / bottom / top for radial).
    int fillOrigin = 0;
    // World draws: larger is farther from the camera and drawn first; equal depths keep the
    // order they were drawn in.
    float depth = 0.0f;
    // World draws: the z of the centre (the building's front is z = 0); `center` holds x and y.
    float worldZ = 0.0f;
};

struct TextDraw {
    std::string_view text;
    // The box the text is laid out in (wrapping uses its width).
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float pixelSize = 32.0f;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.12f, 0.16f, 0.27f, 1.0f};
    float outlineWidth = 0.0f;
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    bool wrap = false;
};

struct ScissorRect {
    glm::vec2 topLeft{0.0f};
    glm::vec2 size{0.0f};
};

// What views and interface controls draw through. The window's GL renderer batches the draws of
// a frame; headless runs have no renderer and skip drawing altogether. World draws are sprites
// facing the camera: their centre goes through the camera, their size (world units) is scaled by
// it, and they are drawn before every screen draw. Screen draws keep the order they are made in.
// Rotation is counter-clockwise as seen on the screen.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual glm::ivec2 ViewportPixels() const = 0;
    virtual void DrawQuad(const QuadDraw& quad, DrawSpace space) = 0;
    virtual void DrawText(const TextDraw& text, DrawSpace space) = 0;
    // Size in pixels the text would take at this size, wrapped at wrapWidth when it is above 0.
    virtual glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth) = 0;
    // Clips every draw to the rectangle (screen pixels) until the matching pop; nested rectangles
    // intersect.
    virtual void PushScissor(const ScissorRect& rect) = 0;
    virtual void PopScissor() = 0;
    // World draws made after this go through the camera; before any call, world units are pixels.
    virtual void SetCamera(const OrthoCamera&) {}
};

}  // namespace pawtel
