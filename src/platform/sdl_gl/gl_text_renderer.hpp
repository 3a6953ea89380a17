#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "platform/sdl_gl/gl_shader.hpp"
#include "platform/sdl_gl/outlined_font.hpp"

namespace pawtel {

// Draws one outlined line of text centred in the framebuffer, as a single textured quad. The
// texture is kept while the text and the framebuffer size are unchanged, so a steady caption
// costs one draw call and no allocation or upload per frame. Needs a current GL 3.3 context.
class GlTextRenderer {
  public:
    GlTextRenderer() = default;
    ~GlTextRenderer();
    GlTextRenderer(const GlTextRenderer&) = delete;
    GlTextRenderer& operator=(const GlTextRenderer&) = delete;

    // False (with the reason in `error`) when the GL objects cannot be made.
    bool Init(std::string& error);
    // An empty path means no font was found. A font that cannot be used is logged once here and
    // leaves the renderer drawing nothing. Needs TTF_Init to have succeeded.
    void OpenFont(const std::string& path);
    void DrawCentred(std::string_view text, int framebufferWidth, int framebufferHeight);
    bool HasFont() const { return font_.IsOpen(); }
    // How many times a text image went to the GPU; steady text must not raise it.
    int Uploads() const { return uploads_; }

  private:
    void MakeQuad();
    void MakeTexture();
    void Refresh(std::string_view text, int pixelSize, int maxWidth);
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
    int cachedMaxWidth_ = 0;
    int uploads_ = 0;
};

}  // namespace pawtel
