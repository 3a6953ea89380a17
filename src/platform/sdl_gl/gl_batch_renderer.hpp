#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/frame_damage.hpp"
#include "engine/render/ortho_camera.hpp"
#include "engine/render/scissor_stack.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/services/renderer.hpp"
#include "platform/sdl_gl/gl_shader.hpp"
#include "platform/sdl_gl/glyph_cache.hpp"
#include "platform/sdl_gl/sprite_cache.hpp"
#include "platform/sdl_gl/texture_atlas.hpp"

namespace pawtel {

// The Renderer of the window, on OpenGL 3.3 core. Draws are recorded as triangles between two
// flushes; the flush puts world draws first (farthest first, ties in the order drawn), then screen
// draws in the order drawn, merges neighbours that share a texture and a clip rectangle into one
// draw call, and uploads the frame's vertices once. Sprites and glyphs live in one atlas, so a
// typical frame is a handful of draw calls. Once the caches are warm a frame allocates nothing.
// Needs a current GL context for everything but construction.
//
// On a software rasteriser every covered texel costs, and blending costs more than writing, so
// what is opaque is written unblended: plain colour quads whole, and images opaque to their edges
// in two parts, the inside (half a texel in from the edge, where filtering reads the image's own
// texels only) unblended and the rim around it blended. An opaque texel blended over anything
// gives itself, so the picture stays the painter's picture. The last plain colour over the whole
// framebuffer becomes the frame's clear colour, and nothing it hides is drawn at all. (Drawing
// opaque art nearest first behind a depth test was measured too: on llvmpipe the depth buffer
// cost more than the hidden texels it spared.)
//
// Frames are drawn into a canvas of the framebuffer's size that keeps its pixels between frames,
// then copied to the framebuffer. Only the boxes of the canvas where this frame's draws differ
// from the last frame's are drawn again, each with the draws that reach into it, clipped to it:
// an idle screen where one number ticks shades the texels around that number, and a building
// full of moving dogs the bands around them, not the walls between.
class GlBatchRenderer : public Renderer {
  public:
    struct FrameStats {
        int drawCalls = 0;
        int vertices = 0;
        // Pixels drawn again this frame (the rest of the canvas was kept).
        int64_t changedPixels = 0;
        // The boxes they were drawn in.
        int changedBoxes = 0;
    };

    GlBatchRenderer();
    ~GlBatchRenderer() override;
    GlBatchRenderer(const GlBatchRenderer&) = delete;
    GlBatchRenderer& operator=(const GlBatchRenderer&) = delete;

    bool Init(std::string& error);
    void OpenFont(const std::string& path) { glyphs_.OpenFont(path); }
    void SetResourceRoot(std::filesystem::path root) { sprites_.SetRoot(std::move(root)); }
    // The framebuffer size; takes effect for the frame after the current one is flushed.
    void SetViewport(glm::ivec2 pixels);
    // The colour under every draw when no plain colour covers the whole framebuffer.
    void SetBackground(const glm::vec4& colour) { background_ = colour; }

    glm::ivec2 ViewportPixels() const override { return viewport_; }
    void DrawQuad(const QuadDraw& quad, DrawSpace space) override;
    void DrawText(const TextDraw& text, DrawSpace space) override;
    glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth) override;
    void PushScissor(const ScissorRect& rect) override;
    void PopScissor() override;
    void SetCamera(const OrthoCamera& camera) override;

    // Draws what was recorded since the previous flush: into the canvas, or, where the driver
    // refuses one, into the bound framebuffer.
    void Flush();
    // Puts the last flushed picture into the bound framebuffer (without a canvas the flush drew
    // it there already).
    void Show();
    // Whether the last flush left the picture as the one before it: nothing new to show.
    bool PictureUnchanged() const { return stats_.changedPixels == 0; }
    // Drops what was recorded since the previous flush: the frame is not shown.
    void Discard() { open_ = false; }
    // Shows the last flushed frame again in the bound framebuffer (for reading it back after the
    // swap).
    void Replay();
    const FrameStats& LastFrame() const { return stats_; }
    const SpriteCache& Sprites() const { return sprites_; }
    const GlyphCache& Glyphs() const { return glyphs_; }

  private:
    struct Vertex {
        GLfloat x, y, u, v;
        uint8_t r, g, b, a;
    };
    // Which of a draw's texels are written unblended.
    enum class Layering {
        Blended,       // none: translucent, or not opaque to its edges
        OpaqueInside,  // its inside; its rim is blended
        Opaque,        // all of it: a plain colour
    };
    // Whether a draw call blends.
    enum class Pass { Opaque, Blended };
    struct Primitive {
        GLuint texture;
        int scissor;
        int first;
        int count;
        float depth;
        int serial;
        bool world;
        Layering layering;
        // Into insideVertices_, for OpaqueInside.
        int insideFirst;
        // An opaque plain colour over the whole framebuffer: a clear, and nothing before it shows.
        bool coversViewport;
    };
    struct Batch {
        // Into regions_: the box it is drawn in.
        int region;
        Pass pass;
        GLuint texture;
        int scissor;
        int first;
        int count;
    };
    struct Placement {
        glm::vec2 centre;
        glm::vec2 size;
        float scale;
    };

    void OpenFrame();
    void StartDraw(DrawSpace space, float depth);
    Placement Place(glm::vec2 centre, float worldZ, glm::vec2 size, DrawSpace space) const;
    Vertex* Append(GLuint texture, int count);
    void EmitQuad(const QuadDraw& quad, const Placement& where, const AtlasRegion& region);
    Layering LayeringOf(const QuadDraw& quad, const AtlasRegion& region, uint8_t alpha) const;
    template <class VertexAt>
    void EmitOpaqueInside(const AtlasRegion& region, const VertexAt& vertexAt);
    bool CoversViewport(glm::vec2 low, glm::vec2 high) const;
    void EmitGlyphs(const TextDraw& text, const Placement& where, float pixelSize, int outlinePixels,
                    const glm::vec4& colour);
    // Puts the frame's draws in painter's order and lists their footprints.
    void RankDraws();
    // The draws that reach into each changed box, box after box.
    void BuildBatches();
    // The primitive at this place of the painter's order.
    const Primitive& Ranked(int rank) const;
    int FirstShownRank();
    void AddToBatch(int region, Pass pass, const Vertex* source, int count, const Primitive& primitive);
    uint64_t SignatureOf(const Primitive& primitive) const;
    FrameDamage::Box BoxOf(const Primitive& primitive) const;
    FrameDamage::Box ScissorBox(int index) const;
    void Upload();
    // The frame inside the changed boxes only; `topRowFirst` on the canvas.
    void DrawBatches(bool topRowFirst);
    bool HasCanvas() const;
    void StartPass(Pass pass) const;
    void SetScissor(const FrameDamage::Box& box, bool topRowFirst) const;
    // A canvas of the frame's size, made anew when the size changed; false when the driver
    // refuses one (frames are then drawn whole into the framebuffer).
    bool PrepareCanvas();
    void ShowCanvas(GLuint target) const;
    void DropCanvas();

    GlShader shader_;
    GLint viewportUniform_ = -1;
    GLint rowOrderUniform_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    size_t bufferBytes_ = 0;
    TextureAtlas atlas_;
    SpriteCache sprites_;
    GlyphCache glyphs_;
    TextLayout layout_;
    ScissorStack scissorStack_;

    glm::ivec2 viewport_{1, 1};
    glm::ivec2 pendingViewport_{1, 1};
    float rasterHeight_ = 0.0f;
    OrthoCamera camera_;
    bool hasCamera_ = false;
    bool open_ = false;
    int serial_ = 0;
    bool drawWorld_ = false;
    float drawDepth_ = 0.0f;
    int scissor_ = -1;

    std::vector<Vertex> vertices_;
    std::vector<Vertex> insideVertices_;
    std::vector<Primitive> primitives_;
    std::vector<ScissorRect> scissors_;
    std::vector<int> order_;
    std::vector<Vertex> frameVertices_;
    std::vector<Batch> batches_;
    // The draws shown this frame, from firstShown_ in painter's order, and their pixel boxes.
    int firstShown_ = 0;
    std::vector<FrameDamage::Box> shownBoxes_;
    DamageRegions regions_;
    std::vector<ScissorRect> frameScissors_;
    std::optional<glm::vec4> frameClear_;
    glm::ivec2 frameViewport_{1, 1};
    glm::vec4 background_{0.0f, 0.0f, 0.0f, 1.0f};
    FrameDamage damage_;
    GLuint canvasFramebuffer_ = 0;
    GLuint canvasTexture_ = 0;
    glm::ivec2 canvasSize_{0};
    bool canvasRefused_ = false;
    FrameStats stats_;
};

}  // namespace pawtel
