#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace pawtel {

class Renderer;

// The size a small line drawn larger takes inside its rectangle: the larger size when the text
// fits the box at it (one line: its width and height; wrapped: the height of all its lines), else
// shrunk until it does, never below the size it had. Measured again only when the text, the sizes
// or the box change, so that a steady text is not measured every frame.
class EnlargedFontSize {
  public:
    // Pixels in, pixels out.
    float For(Renderer& renderer, std::string_view text, float normalPixels, float enlargedPixels,
              glm::vec2 boxPixels, bool wrap);

  private:
    float Measure(Renderer& renderer, std::string_view text, float enlargedPixels) const;

    std::string text_;
    float normalPixels_ = 0.0f;
    float enlargedPixels_ = 0.0f;
    glm::vec2 boxPixels_{0.0f};
    bool wrap_ = false;
    float shownPixels_ = 0.0f;
};

}  // namespace pawtel
