#include "platform/sdl_gl/gl_text_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr const char* VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 corner;
// Left, top, right, bottom in clip space.
uniform vec4 rect;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = vec4(mix(rect.x, rect.z, corner.x), mix(rect.y, rect.w, corner.y), 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_SOURCE = R"(#version 330 core
in vec2 uv;
uniform sampler2D glyphs;
out vec4 colour;
void main() { colour = texture(glyphs, uv); }
)";

// Corners of the unit quad as a triangle strip; y grows downwards like the text image's rows.
constexpr GLfloat QUAD_CORNERS[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};

// A caption is about a sixteenth of the window height, and never wider than this share of it.
constexpr int HEIGHT_PER_PIXEL_OF_TEXT = 16;
constexpr double MAX_WIDTH_SHARE = 0.9;
// The size at the window's first height; the first draw resizes it to the real framebuffer.
constexpr int OPENING_PIXEL_SIZE = 60;

double ToClipX(int pixel, int width) {
    return 2.0 * pixel / width - 1.0;
}
double ToClipY(int pixel, int height) {
    return 1.0 - 2.0 * pixel / height;
}

}  // namespace

GlTextRenderer::~GlTextRenderer() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool GlTextRenderer::Init(std::string& error) {
    if (!shader_.Build(VERTEX_SOURCE, FRAGMENT_SOURCE, error)) {
        return false;
    }
    rectUniform_ = shader_.Uniform("rect");
    shader_.Use();
    glUniform1i(shader_.Uniform("glyphs"), 0);
    MakeQuad();
    MakeTexture();
    if (glGetError() != GL_NO_ERROR) {
        error = "text: the GL objects for text could not be made";
        return false;
    }
    return true;
}

void GlTextRenderer::MakeQuad() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(QUAD_CORNERS), QUAD_CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat), nullptr);
    glBindVertexArray(0);
}

void GlTextRenderer::MakeTexture() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextRenderer::OpenFont(const std::string& path) {
    if (path.empty()) {
        Log::Error("text: no font found (install fonts-wqy-microhei); captions are not drawn");
        return;
    }
    std::string error;
    if (!font_.Open(path, OPENING_PIXEL_SIZE, error)) {
        Log::ErrorF("text: cannot open font {}: {}; captions are not drawn", path, error);
        return;
    }
    Log::InfoF("text: font {}", path);
}

void GlTextRenderer::DrawCentred(std::string_view text, int framebufferWidth, int framebufferHeight) {
    if (!font_.IsOpen() || framebufferWidth <= 0 || framebufferHeight <= 0) {
        return;
    }
    const int maxWidth = std::max(1, static_cast<int>(MAX_WIDTH_SHARE * framebufferWidth));
    Refresh(text, std::max(1, framebufferHeight / HEIGHT_PER_PIXEL_OF_TEXT), maxWidth);
    if (textureWidth_ == 0) {
        return;
    }
    // The stroke does not shrink exactly with the glyphs, so the quad still guards the width.
    const double fit = std::min(1.0, static_cast<double>(maxWidth) / textureWidth_);
    const int width = static_cast<int>(std::lround(textureWidth_ * fit));
    const int height = static_cast<int>(std::lround(textureHeight_ * fit));
    // Whole-pixel corners keep the glyphs sharp when the quad is drawn at its natural size.
    const int left = (framebufferWidth - width) / 2;
    const int top = (framebufferHeight - height) / 2;

    shader_.Use();
    glUniform4f(rectUniform_, static_cast<GLfloat>(ToClipX(left, framebufferWidth)),
                static_cast<GLfloat>(ToClipY(top, framebufferHeight)),
                static_cast<GLfloat>(ToClipX(left + width, framebufferWidth)),
                static_cast<GLfloat>(ToClipY(top + height, framebufferHeight)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

void GlTextRenderer::Refresh(std::string_view text, int pixelSize, int maxWidth) {
    if (text == cachedText_ && pixelSize == cachedPixelSize_ && maxWidth == cachedMaxWidth_) {
        return;
    }
    cachedText_.assign(text);
    cachedPixelSize_ = pixelSize;
    cachedMaxWidth_ = maxWidth;
    // Text that cannot be rendered is remembered too, so its error is logged once, not per frame.
    textureWidth_ = 0;
    textureHeight_ = 0;
    font_.SetPixelSize(pixelSize);
    SurfacePtr surface = font_.Render(text);
    if (surface != nullptr && surface->w > maxWidth) {
        // Rendering again at the fitting size stays sharp where shrinking the image would blur it.
        font_.SetPixelSize(pixelSize * maxWidth / surface->w);
        surface = font_.Render(text);
    }
    if (surface != nullptr) {
        Upload(*surface);
    }
}

void GlTextRenderer::Upload(const SDL_Surface& surface) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface.pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface.w, surface.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 surface.pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    textureWidth_ = surface.w;
    textureHeight_ = surface.h;
    ++uploads_;
}

}  // namespace pawtel
