#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "platform/sdl_gl/gl_shader.hpp"
#include "platform/sdl_gl/outlined_font.hpp"

namespace pawtel {

// Draws one outlined line of text centred in the framebuffer, as a single textured quad. The
// texture is kept while the text and the framebuffer height are unchanged, so a steady caption
// costs one draw call and no allocation or upload per frame. Needs a current GL 3.3 context.
class GlTextRenderer {
  public:
    GlTextRenderer() = default;
    ~GlTextRenderer();
    GlTextRenderer(const GlTextRenderer&) = delete;
    GlTextRenderer& operator=(const GlTextRenderer&) = delete;

    // False (with the reason in `error`) only when the GL objects cannot be made. A missing font
    // is logged once and leaves the renderer drawing nothing.
    bool Init(bool fontsAvailable, std::string& error);
    void DrawCentred(std::string_view text, int framebufferWidth, int framebufferHeight);
    bool HasFont() const { return font_.IsOpen(); }

  private:
    void OpenFont(int pixelSize);
    void Refresh(std::string_view text, int pixelSize);
    void Upload(const SDL_Surface& surface);

    OutlinedFont font_;
    GlShader shader_;
    GLint rectUniform_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint texture_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::string cachedText_;
    int cachedPixelSize_ = 0;
};

}  // namespace pawtel
