/*
 * Turns quads and text into textured triangles on the CPU and, at Flush, sends them to OpenGL.
 * Each recording call opens the frame if need be, places itself in framebuffer pixels and appends
 * vertices plus a Primitive that holds its page, clip index and depth. Flush then works in a fixed
 * order: the primitives are ranked, the canvas is readied, the changed boxes are asked for, and
 * batches are built for those boxes, uploaded and drawn. Recording state (vertices_, primitives_,
 * scissors_) is kept apart from flushed state (frameVertices_, batches_, frameScissors_,
 * frameViewport_), so the last picture can be shown again. Init must succeed before the first
 * draw, and Show or Replay follow a Flush.
 */
#include "platform/sdl_gl/gl_batch_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/render/fill_geometry.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// With an 800x600 viewport, pixel (0, 0) maps to clip position (-1, 1) when rowOrder is 1, the top
// of a window. With rowOrder -1 it maps to (-1, -1), which is GL row 0, so the top row is stored
// first.
constexpr const char* VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
// Framebuffer pixels, y down from the top-left corner.
uniform vec2 viewport;
// -1 on the canvas, which holds its rows top first (see ShowCanvas).
uniform float rowOrder;
out vec2 uv;
out vec4 colour;
void main() {
    // Atlas corners are in texels, as a rectangle texture is sampled.
    uv = texCoord;
    colour = tint;
    gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, (1.0 - position.y / viewport.y * 2.0) * rowOrder, 0.0, 1.0);
}
)";

// Atlas texels and vertex colours are both premultiplied by alpha.
constexpr const char* FRAGMENT_SOURCE = R"(#version 330 core
in vec2 uv;
in vec4 colour;
uniform sampler2DRect atlas;
out vec4 fragment;
void main() { fragment = texture(atlas, uv) * colour; }
)";

// Rasters are redone when the window's scale moves further than this from the one they were made at.
constexpr float RASTER_SCALE_TOLERANCE = 1.25f;
// Reserved room for the vertex arrays and also the smallest size the GL vertex buffer is given.
constexpr size_t INITIAL_VERTICES = 8192;
// DrawText and MeasureText both cap at this size, so a measured text and a drawn one agree above
// it too.
constexpr float MAX_TEXT_PIXELS = 1024.0f;
// Compared with the rounded byte, not the float: an alpha of 0.999 gives 254.7, rounds to 255 and
// counts as opaque.
constexpr uint8_t OPAQUE_ALPHA = 0xFF;
// An image opaque to its edges: two triangles inside, four trapezoids of two around them.
constexpr int INSIDE_VERTICES = 6;
// Four sides of two triangles of three vertices: 4 * 2 * 3 = 24. EmitOpaqueInside writes exactly
// this many through the pointer it gets from Append.
constexpr int RIM_VERTICES = 24;
#ifndef NDEBUG
constexpr glm::vec4 MISSING_SPRITE_COLOUR{1.0f, 0.0f, 1.0f, 1.0f};
#endif

// Clamps first, so tints outside 0 to 1 cannot wrap round in the byte. Rounds to the nearest step:
// 0.5 gives 127.5 and becomes 128.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Guards the entry points: a NaN or infinite corner would otherwise reach the box arithmetic in
// BoxOf, where it cannot be turned into an integer.
bool IsFinite(glm::vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

// Depends on order: mixing A then B gives another result than B then A, so swapped fields of a
// signature do not cancel out.
uint64_t Mix(uint64_t seed, uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Hashes the bytes as stored, so Value must have no padding, whose content is undefined. 0.0 and
// -0.0 hash apart, which at worst redraws something that looks the same.
template <class Value>
uint64_t MixBytes(uint64_t seed, const Value* values, size_t count) {
    const std::string_view bytes(reinterpret_cast<const char*>(values), sizeof(Value) * count);
    return Mix(seed, std::hash<std::string_view>()(bytes));
}

// A plain colour samples one white texel wherever it lands: it has no edge to blend.
bool IsPlainColour(const AtlasRegion& region) {
    return region.uvMin == region.uvMax;
}

}  // namespace

// atlas_ is declared before both caches, so it is constructed before they receive it and destroyed
// after them. Keep that order of members.
GlBatchRenderer::GlBatchRenderer() : sprites_(atlas_), glyphs_(atlas_) {}

// The GL context must still be current here. GL ignores the name 0 in these deletes, so a canvas
// that was not made needs no check.
GlBatchRenderer::~GlBatchRenderer() {
    DropCanvas();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Returns false with error filled in when the shader does not build or GL reports an error; the
// renderer must not be drawn with after that.
bool GlBatchRenderer::Init(std::string& error) {
    if (!shader_.Build(VERTEX_SOURCE, FRAGMENT_SOURCE, error)) {
        return false;
    }
    viewportUniform_ = shader_.Uniform("viewport");
    rowOrderUniform_ = shader_.Uniform("rowOrder");
    // glUniform1i writes to the program in use, so the program is selected first. Sampler 0
    // matches the GL_TEXTURE0 unit that DrawBatches binds pages to.
    shader_.Use();
    glUniform1i(shader_.Uniform("atlas"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array records each attribute's layout together with the buffer bound at that
    // moment, so both are bound before the pointers are set. DrawBatches then needs to bind the
    // vertex array alone.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so the bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    atlas_.Init();
    vertices_.reserve(INITIAL_VERTICES);
    frameVertices_.reserve(INITIAL_VERTICES);
    // GL keeps an error until it is read, so one check here covers the calls above.
    if (glGetError() != GL_NO_ERROR) {
        error = "render: the GL objects for drawing could not be made";
        return false;
    }
    return true;
}

void GlBatchRenderer::SetViewport(glm::ivec2 pixels) {
    // A window shrunk to nothing may report 0, and the vertex shader divides by the viewport, so
    // each side is at least 1.
    pendingViewport_ = glm::max(pixels, glm::ivec2(1));
    // While a frame is open its recorded positions belong to the old size, so the new one waits in
    // pendingViewport_ until the next OpenFrame.
    if (!open_) {
        viewport_ = pendingViewport_;
    }
}

void GlBatchRenderer::SetCamera(const OrthoCamera& camera) {
    camera_ = camera;
    // WorldToScreen must give pixels of this framebuffer, so the copy gets this renderer's
    // viewport in place of the caller's.
    camera_.SetViewport(viewport_);
    hasCamera_ = true;
}

// Starts a recording, and does nothing when one is already open. The draw, scissor and flush entry
// points call it first, so whichever comes first after a Flush or Discard clears the old
// recording.
void GlBatchRenderer::OpenFrame() {
    if (open_) {
        return;
    }
    open_ = true;
    viewport_ = pendingViewport_;
    const float height = static_cast<float>(viewport_.y);
    // With rasters made for a height of 800, a rescale happens above 1000 (800 * 1.25) or below
    // 640 (640 * 1.25 = 800). On the first frame rasterHeight_ is 0 and there is nothing to redo.
    const bool rescaled = rasterHeight_ > 0.0f && (height > rasterHeight_ * RASTER_SCALE_TOLERANCE ||
                                                   height * RASTER_SCALE_TOLERANCE < rasterHeight_);
    if (rescaled || atlas_.Overflowed()) {
        // Done only between frames: recorded vertices carry texture coordinates into the atlas,
        // and emptying it in mid-frame would leave them pointing at other art. Both caches hold
        // regions of the atlas, so they must forget together with it.
        atlas_.Clear();
        sprites_.ForgetRasters();
        glyphs_.ForgetRasters();
        // The same texture coordinates now hold other art.
        damage_.Forget();
    }
    // The reference height moves only on a rescale, not on each resize, so small steps add up:
    // from 1000, heights of 1100 and 1200 keep the rasters and 1260 redoes them. An overflow alone
    // leaves it as it was.
    if (rescaled || rasterHeight_ <= 0.0f) {
        rasterHeight_ = height;
    }
    vertices_.clear();
    insideVertices_.clear();
    primitives_.clear();
    scissors_.clear();
    scissorStack_.Clear();
    scissor_ = -1;
    serial_ = 0;
}

// Gives each draw its own serial, which keeps Append from merging it with its neighbour. A depth
// that is not finite becomes 0, because a NaN would break the ordering that std::sort in RankDraws
// relies on.
void GlBatchRenderer::StartDraw(DrawSpace space, float depth) {
    OpenFrame();
    ++serial_;
    drawWorld_ = space == DrawSpace::World;
    drawDepth_ = drawWorld_ && std::isfinite(depth) ? depth : 0.0f;
}

// Converts centre and size to framebuffer pixels and returns the factor used, which DrawText
// applies to font size and outline as well. Until a camera is set, world coordinates are taken as
// pixels with a factor of 1.
GlBatchRenderer::Placement GlBatchRenderer::Place(glm::vec2 centre, float worldZ, glm::vec2 size,
                                                  DrawSpace space) const {
    if (space == DrawSpace::Screen || !hasCamera_) {
        return {centre, size, 1.0f};
    }
    const float scale = camera_.PixelsPerUnit();
    return {camera_.WorldToScreen({centre.x, centre.y, worldZ}), size * scale, scale};
}

// Adds room for count vertices and returns where to write them. The pointer holds only until the
// next Append, since resizing may move the array.
GlBatchRenderer::Vertex* GlBatchRenderer::Append(GLuint texture, int count) {
    // Pieces of one draw on the same page under the same clip share a primitive: five glyphs on
    // one page make one primitive of 30 vertices. A new draw starts a new one, so it has its own
    // depth, box and signature.
    const bool extends = !primitives_.empty() && primitives_.back().serial == serial_ &&
                         primitives_.back().texture == texture && primitives_.back().scissor == scissor_;
    if (extends) {
        primitives_.back().count += count;
    } else {
        primitives_.push_back({texture, scissor_, static_cast<int>(vertices_.size()), count, drawDepth_,
                               serial_, drawWorld_, Layering::Blended, -1, false});
    }
    vertices_.resize(vertices_.size() + static_cast<size_t>(count));
    return vertices_.data() + vertices_.size() - count;
}

void GlBatchRenderer::DrawQuad(const QuadDraw& quad, DrawSpace space) {
    StartDraw(space, quad.depth);
    const Placement where = Place(quad.center, quad.worldZ, quad.size, space);
    // A zero side covers nothing. Negative sizes pass, and mirror the quad in EmitQuad.
    if (!IsFinite(where.centre) || !IsFinite(where.size) || where.size.x == 0.0f || where.size.y == 0.0f) {
        return;
    }
    // Asks for a white texel with the last recorded page as a hint: if the texel lies on that
    // page, the plain quad can join the same batch.
    const GLuint hint = primitives_.empty() ? 0 : primitives_.back().texture;
    if (quad.sprite.empty()) {
        EmitQuad(quad, where, atlas_.White(hint));
        return;
    }
    // The sign of the size only mirrors the quad, so the cache is asked with the absolute size in
    // pixels.
    if (const AtlasRegion* region = sprites_.Find(quad.sprite, glm::abs(where.size))) {
        EmitQuad(quad, where, *region);
        return;
    }
#ifndef NDEBUG
    // Debug builds show a sprite that was not found as a magenta quad that fades with the tint's
    // alpha; with NDEBUG nothing is drawn.
    QuadDraw placeholder = quad;
    placeholder.tint = MISSING_SPRITE_COLOUR * quad.tint.a;
    EmitQuad(placeholder, where, atlas_.White(hint));
#endif
}

// A partial fill has to be Blended even for opaque art, because EmitOpaqueInside emits the whole
// rectangle and would ignore the fill shape.
GlBatchRenderer::Layering GlBatchRenderer::LayeringOf(const QuadDraw& quad, const AtlasRegion& region,
                                                      uint8_t alpha) const {
    // Art opaque only in part is blended whole: drawing its opaque texels apart costs more than
    // the texels behind them that it would spare.
    if (alpha != OPAQUE_ALPHA || !region.opaque || quad.fill != FillMethod::None) {
        return Layering::Blended;
    }
    return IsPlainColour(region) ? Layering::Opaque : Layering::OpaqueInside;
}

void GlBatchRenderer::EmitQuad(const QuadDraw& quad, const Placement& where, const AtlasRegion& region) {
    const FillShape shape = MakeFillShape(quad.fill, quad.fillAmount, quad.fillOrigin);
    const int triangles = shape.TriangleCount();
    // Must leave before anything is touched: the end of this method edits primitives_.back(),
    // which would still be the previous draw.
    if (triangles == 0) {
        return;
    }
    // Colours are premultiplied here to match the blend function GL_ONE, GL_ONE_MINUS_SRC_ALPHA. A
    // tint of (1, 0.5, 0, 0.5) becomes the bytes (128, 64, 0, 128).
    const float alpha = std::clamp(quad.tint.a, 0.0f, 1.0f);
    const uint8_t r = ToByte(quad.tint.r * alpha), g = ToByte(quad.tint.g * alpha),
                  b = ToByte(quad.tint.b * alpha), a = ToByte(alpha);
    const float radians = std::isfinite(quad.rotationDegrees) ? glm::radians(quad.rotationDegrees) : 0.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // For a size of 100x40 turned by 90 degrees, the middle of the right edge, unit (1, 0.5), has
    // local (50, 0) and lands 50 pixels above the centre. The v coordinate uses 1 - unit.y because
    // uvMin belongs to the top edge.
    auto vertexAt = [&](glm::vec2 unit) {
        // Unit y points up, screen y down; a positive angle turns counter-clockwise on screen.
        const glm::vec2 local{(unit.x - 0.5f) * where.size.x, (0.5f - unit.y) * where.size.y};
        return Vertex{where.centre.x + local.x * cosine + local.y * sine,
                      where.centre.y - local.x * sine + local.y * cosine,
                      region.uvMin.x + (region.uvMax.x - region.uvMin.x) * unit.x,
                      region.uvMin.y + (region.uvMax.y - region.uvMin.y) * (1.0f - unit.y),
                      r,
                      g,
                      b,
                      a};
    };
    const Layering layering = LayeringOf(quad, region, a);
    if (layering == Layering::OpaqueInside) {
        EmitOpaqueInside(region, vertexAt);
    } else {
        // A triangle fan around point 0: four points give (0, 1, 2) and (0, 2, 3). The loop writes
        // (count - 2) * 3 vertices, so TriangleCount must equal count - 2 to match the room asked
        // for.
        Vertex* out = Append(region.texture, triangles * 3);
        for (int i = 1; i + 1 < shape.count; ++i) {
            *out++ = vertexAt(shape.points[0]);
            *out++ = vertexAt(shape.points[static_cast<size_t>(i)]);
            *out++ = vertexAt(shape.points[static_cast<size_t>(i) + 1]);
        }
    }
    // The serial is new for this draw, so either branch has just added exactly one primitive and
    // it is the last.
    Primitive& primitive = primitives_.back();
    primitive.layering = layering;
    // Errs towards false, which merely means the quad is drawn as usual. A clip or a partial fill
    // could leave pixels uncovered, and a half turn computed in floats has a tiny sine that is not
    // exactly 0, so it does not count.
    primitive.coversViewport = a == OPAQUE_ALPHA && IsPlainColour(region) && quad.fill == FillMethod::None &&
                               scissor_ < 0 && sine == 0.0f &&
                               CoversViewport(where.centre - glm::abs(where.size) * 0.5f,
                                              where.centre + glm::abs(where.size) * 0.5f);
}

// Touching the edges is enough: a quad from (0, 0) to (800, 600) covers an 800x600 viewport.
bool GlBatchRenderer::CoversViewport(glm::vec2 low, glm::vec2 high) const {
    return low.x <= 0.0f && low.y <= 0.0f && high.x >= static_cast<float>(viewport_.x) &&
           high.y >= static_cast<float>(viewport_.y);
}

// The inside, half a texel in from every edge, reads the image's own texels only, however it is
// filtered: it is opaque and is written unblended. The rim around it is blended: four trapezoids
// from the outer corners to the inner ones, so that every edge is shared whole by the triangles on
// either side of it (no vertex in the middle of another edge) and no pixel falls between them.
template <class VertexAt>
void GlBatchRenderer::EmitOpaqueInside(const AtlasRegion& region, const VertexAt& vertexAt) {
    // Half a texel in unit coordinates: a 32x16 image gives (1/64, 1/32). An image one texel wide
    // gives 0.5, so the inside shrinks to a line and the rim covers everything.
    const glm::vec2 e = 0.5f / glm::vec2(glm::max(region.size, glm::ivec2(1)));
    // Both arrays run round the quad from the same corner in the same direction, so outer[i] and
    // inner[i] belong together and the loop below can pair them by index.
    const Vertex outer[] = {vertexAt({0.0f, 0.0f}), vertexAt({1.0f, 0.0f}), vertexAt({1.0f, 1.0f}),
                            vertexAt({0.0f, 1.0f})};
    const Vertex inner[] = {vertexAt(e), vertexAt({1.0f - e.x, e.y}), vertexAt(1.0f - e),
                            vertexAt({e.x, 1.0f - e.y})};
    Vertex* rim = Append(region.texture, RIM_VERTICES);
    for (size_t side = 0; side < std::size(outer); ++side) {
        const size_t next = (side + 1) % std::size(outer);
        for (const Vertex& corner :
             {outer[side], outer[next], inner[next], outer[side], inner[next], inner[side]}) {
            *rim++ = corner;
        }
    }
    // The inside goes to its own array, and first and count describe the rim alone. That still
    // serves BoxOf, as the rim holds the outer corners, and SignatureOf, as it holds the inner
    // ones too.
    primitives_.back().insideFirst = static_cast<int>(insideVertices_.size());
    for (const Vertex& corner : {inner[0], inner[1], inner[2], inner[0], inner[2], inner[3]}) {
        insideVertices_.push_back(corner);
    }
}

// Lays the text out once and emits it up to twice. World text has depth 0, so it sorts among world
// quads as if they were at that depth.
void GlBatchRenderer::DrawText(const TextDraw& text, DrawSpace space) {
    StartDraw(space, 0.0f);
    const Placement where = Place(text.center, 0.0f, text.size, space);
    const float pixelSize = text.pixelSize * where.scale;
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (text.text.empty() || !(pixelSize > 0.0f) || !IsFinite(where.centre) || !IsFinite(where.size)) {
        return;
    }
    const float clamped = std::min(pixelSize, MAX_TEXT_PIXELS);
    const int bucket = GlyphCache::BucketFor(clamped);
    // Glyphs are rasterised at a few fixed sizes and stretched to the wanted one. A 24 pixel text
    // on a 32 pixel bucket has scale 0.75, so a box 300 pixels wide wraps at 400 bucket pixels.
    const float scale = clamped / static_cast<float>(GlyphCache::BUCKET_PIXELS[static_cast<size_t>(bucket)]);
    const float wrapWidth = text.wrap ? where.size.x / scale : 0.0f;
    layout_.Layout(text.text, glyphs_.Metrics(bucket), wrapWidth);
    // Converted to bucket pixels like the layout: a 2 pixel outline at scale 0.75 becomes 2.67 and
    // rounds to 3. Below 0.5 it would round to 0, which means no outline to EmitGlyphs, so it is
    // skipped.
    const float outline = text.outlineWidth * where.scale / scale;
    if (std::isfinite(outline) && outline >= 0.5f && text.outlineColor.a > 0.0f) {
        // The outline is recorded before the fill so that the fill lies over it. Both have the
        // same serial, depth and layout, and the order of recording breaks the tie when they are
        // separate primitives.
        EmitGlyphs(text, where, clamped, static_cast<int>(std::lround(outline)), text.outlineColor);
    }
    EmitGlyphs(text, where, clamped, 0, text.color);
}

// Reads the lines and glyphs that DrawText has just left in layout_, so no other Layout call may
// come between. pixelSize must be the clamped size, which leads to the same bucket as the layout
// used.
void GlBatchRenderer::EmitGlyphs(const TextDraw& text, const Placement& where, float pixelSize,
                                 int outlinePixels, const glm::vec4& colour) {
    const int bucket = GlyphCache::BucketFor(pixelSize);
    const float scale =
        pixelSize / static_cast<float>(GlyphCache::BUCKET_PIXELS[static_cast<size_t>(bucket)]);
    const float lineHeight = glyphs_.Metrics(bucket).LineHeight() * scale;
    const float height = layout_.Height() * scale;
    const glm::vec2 topLeft = where.centre - where.size * 0.5f;
    float top = topLeft.y;
    // In a box 100 high, text 40 high starts 30 down for Middle and 60 down for Bottom. Text
    // taller than the box gives a negative offset and sticks out, evenly on both sides for Middle.
    if (text.vAlign == TextVAlign::Middle) {
        top += (where.size.y - height) * 0.5f;
    } else if (text.vAlign == TextVAlign::Bottom) {
        top += where.size.y - height;
    }
    const float alpha = std::clamp(colour.a, 0.0f, 1.0f);
    const uint8_t r = ToByte(colour.r * alpha), g = ToByte(colour.g * alpha), b = ToByte(colour.b * alpha),
                  a = ToByte(alpha);
    for (const TextLayout::Line& line : layout_.Lines()) {
        float left = topLeft.x;
        if (text.align == TextAlign::Center) {
            left += (where.size.x - line.width * scale) * 0.5f;
        } else if (text.align == TextAlign::Right) {
            left += where.size.x - line.width * scale;
        }
        for (int i = line.first; i < line.first + line.count; ++i) {
            const TextLayout::Glyph& laid = layout_.Glyphs()[static_cast<size_t>(i)];
            const GlyphCache::Glyph* glyph = glyphs_.Find(laid.codepoint, bucket, outlinePixels);
            // Skipping leaves no gap to repair: laid.x comes from the layout, so the glyphs after
            // it keep their places.
            if (glyph == nullptr || glyph->region.texture == 0) {
                continue;
            }
            // Whole-pixel corners keep unscaled glyphs sharp.
            const glm::vec2 low = glm::round(glm::vec2(left + laid.x * scale, top) + glyph->offset * scale);
            // Measured from the rounded corner rather than rounded itself, so that the glyph keeps
            // its size wherever it falls.
            const glm::vec2 high = low + glm::vec2(glyph->region.size) * scale;
            const AtlasRegion& region = glyph->region;
            Vertex* out = Append(region.texture, 6);
            const Vertex topLeftVertex{low.x, low.y, region.uvMin.x, region.uvMin.y, r, g, b, a};
            const Vertex topRight{high.x, low.y, region.uvMax.x, region.uvMin.y, r, g, b, a};
            const Vertex bottomLeft{low.x, high.y, region.uvMin.x, region.uvMax.y, r, g, b, a};
            const Vertex bottomRight{high.x, high.y, region.uvMax.x, region.uvMax.y, r, g, b, a};
            out[0] = topLeftVertex;
            out[1] = topRight;
            out[2] = bottomRight;
            out[3] = topLeftVertex;
            out[4] = bottomRight;
            out[5] = bottomLeft;
        }
        top += lineHeight;
    }
}

// Uses the same cap, bucket and layout as DrawText, so for the same pixel size and wrap width the
// result matches what is drawn. It overwrites layout_ but opens no frame and records nothing. A
// wrapWidth of 0 or less, or NaN, measures without wrapping.
glm::vec2 GlBatchRenderer::MeasureText(std::string_view text, float pixelSize, float wrapWidth) {
    if (text.empty() || !(pixelSize > 0.0f)) {
        return glm::vec2(0.0f);
    }
    const float clamped = std::min(pixelSize, MAX_TEXT_PIXELS);
    const int bucket = GlyphCache::BucketFor(clamped);
    const float scale = clamped / static_cast<float>(GlyphCache::BUCKET_PIXELS[static_cast<size_t>(bucket)]);
    layout_.Layout(text, glyphs_.Metrics(bucket), wrapWidth > 0.0f ? wrapWidth / scale : 0.0f);
    return glm::vec2(layout_.Width(), layout_.Height()) * scale;
}

void GlBatchRenderer::PushScissor(const ScissorRect& rect) {
    // The frame is opened before the push because OpenFrame clears the stack and would discard the
    // new rectangle.
    OpenFrame();
    scissorStack_.Push(rect);
    // Rectangles are only appended during a frame, so the indices that earlier primitives hold
    // stay valid.
    scissors_.push_back(*scissorStack_.Current());
    scissor_ = static_cast<int>(scissors_.size()) - 1;
}

void GlBatchRenderer::PopScissor() {
    OpenFrame();
    scissorStack_.Pop();
    if (const std::optional<ScissorRect> current = scissorStack_.Current()) {
        // The enclosing rectangle is stored again under a new index. Batches compare indices, so
        // draws before and after a nested clip are not merged even though they are clipped alike.
        scissors_.push_back(*current);
        scissor_ = static_cast<int>(scissors_.size()) - 1;
    } else {
        scissor_ = -1;
    }
}

// With nothing recorded this still produces a frame: OpenFrame clears the recording and the
// picture is the background alone.
void GlBatchRenderer::Flush() {
    OpenFrame();
    atlas_.Upload();
    // The next recording clears scissors_, while Replay may still need this frame's rectangles.
    // Swapping here, before RankDraws, also matters because BoxOf and SignatureOf read
    // frameScissors_ and frameViewport_.
    std::swap(scissors_, frameScissors_);
    frameViewport_ = viewport_;
    RankDraws();
    // Must come before damage_.Changed(): a new canvas makes the damage forget the last frame, as
    // its pixels are undefined.
    const bool kept = PrepareCanvas();
    regions_.Clear();
    if (kept) {
        regions_ = damage_.Changed();
    } else {
        regions_.Add({{0, 0}, frameViewport_});
    }
    // Needs regions_ to be final, as it copies vertices box by box. It also resets stats_, which
    // is why the pixel and box counts are set after it.
    BuildBatches();
    Upload();
    if (kept) {
        // The caller's framebuffer is put back after drawing into the canvas, since Show reads
        // that binding to learn where to copy.
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvasFramebuffer_);
        DrawBatches(true);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        damage_.Commit();
    } else {
        DrawBatches(false);
    }
    stats_.changedPixels = regions_.Area();
    stats_.changedBoxes = regions_.Count();
    open_ = false;
}

void GlBatchRenderer::Upload() {
    const size_t bytes = frameVertices_.size() * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Grows when needed and never shrinks. A first frame of 100 vertices needs 2000 bytes but gets
    // 8192 * 20 = 163840, so ordinary growth does not allocate again.
    if (bytes > bufferBytes_) {
        bufferBytes_ = std::max(bytes, INITIAL_VERTICES * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frameVertices_.data());
    }
}

// Compares with the size of the last flushed frame, not the pending one, so a resize does not
// disown the picture until the next Flush.
bool GlBatchRenderer::HasCanvas() const {
    return canvasFramebuffer_ != 0 && canvasSize_ == frameViewport_;
}

void GlBatchRenderer::Show() {
    if (!HasCanvas()) {
        return;
    }
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    ShowCanvas(static_cast<GLuint>(target));
}

void GlBatchRenderer::Replay() {
    if (HasCanvas()) {
        Show();
    } else {
        // Without a canvas the regions hold the whole framebuffer, and batches_ and the vertex
        // buffer still hold the last flush, so drawing them again rebuilds the full picture.
        DrawBatches(false);
    }
}

bool GlBatchRenderer::PrepareCanvas() {
    // A refusal lasts for the life of the renderer, even when the window takes another size.
    if (canvasRefused_) {
        return false;
    }
    if (HasCanvas()) {
        return true;
    }
    DropCanvas();
    glGenTextures(1, &canvasTexture_);
    glBindTexture(GL_TEXTURE_2D, canvasTexture_);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The framebuffer's own texel order, so that showing the canvas is a plain copy.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, frameViewport_.x, frameViewport_.y, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &canvasFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvasFramebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasTexture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!complete) {
        Log::WarningF("render: the driver refuses a {}x{} canvas; every frame is drawn whole",
                      frameViewport_.x, frameViewport_.y);
        DropCanvas();
        canvasRefused_ = true;
        return false;
    }
    // Set only once the framebuffer is complete, so HasCanvas cannot be true for a canvas that was
    // refused.
    canvasSize_ = frameViewport_;
    // A new canvas holds nothing yet.
    damage_.Forget();
    return true;
}

// Safe to repeat: the names are reset to 0, which GL ignores when deleting, and the zero size
// keeps HasCanvas false.
void GlBatchRenderer::DropCanvas() {
    glDeleteFramebuffers(1, &canvasFramebuffer_);
    glDeleteTextures(1, &canvasTexture_);
    canvasFramebuffer_ = 0;
    canvasTexture_ = 0;
    canvasSize_ = glm::ivec2(0);
}

// The canvas holds the picture's top row first, as window system buffers hold theirs, and the
// copy turns it the right way up: a driver that draws in memory can then copy the rows as they
// are instead of shading a texel for every pixel.
void GlBatchRenderer::ShowCanvas(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvasFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // A scissor rectangle clips blits as well, and one left over would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    // The source rows run from the height down to 0, which flips the picture: on a 600 high
    // canvas, row 0, the top of the picture, lands in row 599 of the window.
    glBlitFramebuffer(0, canvasSize_.y, canvasSize_.x, 0, 0, 0, canvasSize_.x, canvasSize_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves reading and drawing on the same framebuffer, so a later glReadPixels sees the picture
    // shown and not the canvas.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
}

void GlBatchRenderer::RankDraws() {
    order_.clear();
    for (int i = 0; i < static_cast<int>(primitives_.size()); ++i) {
        if (primitives_[static_cast<size_t>(i)].world) {
            order_.push_back(i);
        }
    }
    // Equal depths fall back to the index, because std::sort does not keep ties in order. Depths
    // 5, 2, 5 give the order 0, 2, 1.
    std::sort(order_.begin(), order_.end(), [this](int left, int right) {
        const Primitive& a = primitives_[static_cast<size_t>(left)];
        const Primitive& b = primitives_[static_cast<size_t>(right)];
        return a.depth != b.depth ? a.depth > b.depth : left < right;
    });
    for (int i = 0; i < static_cast<int>(primitives_.size()); ++i) {
        if (!primitives_[static_cast<size_t>(i)].world) {
            order_.push_back(i);
        }
    }
    damage_.Begin(viewport_);
    firstShown_ = FirstShownRank();
    const glm::vec4 clear = frameClear_.value_or(background_);
    // The clear colour enters the damage as a draw over the full viewport, so changing it redraws
    // everything.
    damage_.Add(MixBytes(0, &clear, 1), {{0, 0}, viewport_});
    shownBoxes_.clear();
    // Draws under the covering colour are left out, so something that moves beneath it causes no
    // redraw.
    for (int rank = firstShown_; rank < static_cast<int>(order_.size()); ++rank) {
        const Primitive& primitive = Ranked(rank);
        const FrameDamage::Box box = BoxOf(primitive);
        damage_.Add(SignatureOf(primitive), box);
        shownBoxes_.push_back(box);
    }
}

// A draw reaching into two changed boxes is copied once for each, and the vertex count in stats_
// includes both copies.
void GlBatchRenderer::BuildBatches() {
    frameVertices_.clear();
    batches_.clear();
    for (int region = 0; region < regions_.Count(); ++region) {
        const FrameDamage::Box& area = regions_.begin()[region];
        for (int rank = firstShown_; rank < static_cast<int>(order_.size()); ++rank) {
            if (!shownBoxes_[static_cast<size_t>(rank - firstShown_)].Overlaps(area)) {
                continue;
            }
            const Primitive& primitive = Ranked(rank);
            // The inside and the rim of one draw share edges but no area, so either could go
            // first. What matters is that both come before the next rank.
            if (primitive.layering == Layering::OpaqueInside) {
                AddToBatch(region, Pass::Opaque, insideVertices_.data() + primitive.insideFirst,
                           INSIDE_VERTICES, primitive);
            }
            const Pass pass = primitive.layering == Layering::Opaque ? Pass::Opaque : Pass::Blended;
            AddToBatch(region, pass, vertices_.data() + primitive.first, primitive.count, primitive);
        }
    }
    stats_ = {static_cast<int>(batches_.size()), static_cast<int>(frameVertices_.size()), 0, 0};
}

// Everything that decides the pixels of a draw: its vertices (positions, texture corners and
// colours), the page they read, whether it blends and the rectangle that clips it.
uint64_t GlBatchRenderer::SignatureOf(const Primitive& primitive) const {
    uint64_t signature =
        MixBytes(0, vertices_.data() + primitive.first, static_cast<size_t>(primitive.count));
    signature = Mix(signature, primitive.texture);
    signature = Mix(signature, static_cast<uint64_t>(primitive.layering));
    // The rectangle itself is hashed rather than its index, so an extra push or pop elsewhere does
    // not mark this draw as changed.
    if (primitive.scissor >= 0) {
        signature = MixBytes(signature, &frameScissors_[static_cast<size_t>(primitive.scissor)], 1);
    }
    return signature;
}

FrameDamage::Box GlBatchRenderer::BoxOf(const Primitive& primitive) const {
    // Starts inside out so that the first vertex sets both corners.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (int i = primitive.first; i < primitive.first + primitive.count; ++i) {
        const Vertex& vertex = vertices_[static_cast<size_t>(i)];
        low = glm::min(low, glm::vec2(vertex.x, vertex.y));
        high = glm::max(high, glm::vec2(vertex.x, vertex.y));
    }
    // A pixel whose centre lies inside the triangles is the widest a draw reaches; one more on
    // each side leaves room for rounding.
    const glm::vec2 limit(frameViewport_);
    // Vertices from 10.2 to 50.7 give a box from 9 to 52. Clamping to the viewport first keeps
    // far-off coordinates within the range of an int; the extra pixel may still reach one past the
    // edge.
    FrameDamage::Box box{glm::ivec2(glm::floor(glm::clamp(low, glm::vec2(0.0f), limit))) - 1,
                         glm::ivec2(glm::ceil(glm::clamp(high, glm::vec2(0.0f), limit))) + 1};
    if (primitive.scissor >= 0) {
        const FrameDamage::Box clip = ScissorBox(primitive.scissor);
        box = {glm::max(box.low, clip.low), glm::min(box.high, clip.high)};
    }
    return box;
}

// Rounds both corners rather than the size: a left of 10.4 and a width of 20.3 give 10 to 31.
// Rectangles that share an edge value therefore meet without a gap.
FrameDamage::Box GlBatchRenderer::ScissorBox(int index) const {
    const ScissorRect& rect = frameScissors_[static_cast<size_t>(index)];
    return {glm::ivec2(glm::round(rect.topLeft)), glm::ivec2(glm::round(rect.topLeft + rect.size))};
}

// The last plain colour over the whole framebuffer hides every draw before it: it becomes the
// frame's clear colour, and the draws it hides are dropped.
int GlBatchRenderer::FirstShownRank() {
    // The value from the last flush must go, or a frame without a covering colour would clear with
    // the old one.
    frameClear_.reset();
    for (int rank = static_cast<int>(order_.size()) - 1; rank >= 0; --rank) {
        const Primitive& primitive = Ranked(rank);
        if (primitive.coversViewport) {
            const Vertex& vertex = vertices_[static_cast<size_t>(primitive.first)];
            frameClear_ = glm::vec4(vertex.r, vertex.g, vertex.b, vertex.a) / 255.0f;
            // One past the covering draw, since the clear takes its place. If it was the last draw
            // nothing else is shown.
            return rank + 1;
        }
    }
    return 0;
}

const GlBatchRenderer::Primitive& GlBatchRenderer::Ranked(int rank) const {
    return primitives_[static_cast<size_t>(order_[static_cast<size_t>(rank)])];
}

// Joins the last batch or starts a new one, never an earlier one, which keeps painter's order. Two
// neighbouring images with an inside and a rim make four batches, because the pass alternates. The
// source must not lie in frameVertices_, as the insert may move that array.
void GlBatchRenderer::AddToBatch(int region, Pass pass, const Vertex* source, int count,
                                 const Primitive& primitive) {
    if (!batches_.empty() && batches_.back().region == region && batches_.back().pass == pass &&
        batches_.back().texture == primitive.texture && batches_.back().scissor == primitive.scissor) {
        batches_.back().count += count;
    } else {
        batches_.push_back({region, pass, primitive.texture, primitive.scissor,
                            static_cast<int>(frameVertices_.size()), count});
    }
    frameVertices_.insert(frameVertices_.end(), source, source + count);
}

// A box from row 10 to 30 in a 600 high frame starts at 570 in a window and at 10 on the canvas.
// Sizes are held at 0 or more because GL rejects a negative one and would keep the previous
// rectangle.
void GlBatchRenderer::SetScissor(const FrameDamage::Box& box, bool topRowFirst) const {
    // GL counts rows from the first one held: the bottom of a window, the top of the canvas.
    glScissor(box.low.x, topRowFirst ? box.low.y : frameViewport_.y - box.high.y,
              std::max(box.high.x - box.low.x, 0), std::max(box.high.y - box.low.y, 0));
}

void GlBatchRenderer::StartPass(Pass pass) const {
    if (pass == Pass::Blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

// Draws the frame inside the changed boxes only; the pixels outside them are left as they are.
// The boxes never overlap, so each is cleared first and then drawn with the draws reaching it.
void GlBatchRenderer::DrawBatches(bool topRowFirst) {
    // With nothing changed, GL state is left alone too.
    if (regions_.Empty()) {
        return;
    }
    glViewport(0, 0, frameViewport_.x, frameViewport_.y);
    // For premultiplied colours: the source is added as it is and the target is dimmed by the
    // source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniform2f(viewportUniform_, static_cast<GLfloat>(frameViewport_.x),
                static_cast<GLfloat>(frameViewport_.y));
    glUniform1f(rowOrderUniform_, topRowFirst ? -1.0f : 1.0f);
    glEnable(GL_SCISSOR_TEST);
    const glm::vec4 clear = frameClear_.value_or(background_);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    for (const FrameDamage::Box& area : regions_) {
        SetScissor(area, topRowFirst);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    // Starting values that no batch has, so the first one sets everything. The scissor starts at
    // -2 because -1 already stands for a draw without a clip.
    GLuint bound = 0;
    int scissor = -2;
    int region = -1;
    std::optional<Pass> pass;
    for (const Batch& batch : batches_) {
        if (batch.pass != pass) {
            pass = batch.pass;
            StartPass(batch.pass);
        }
        // A new region needs a new rectangle even under the same clip, since the clip is cut to
        // the box being redrawn. Otherwise translucent draws would blend again over pixels that
        // were not cleared.
        if (batch.scissor != scissor || batch.region != region) {
            scissor = batch.scissor;
            region = batch.region;
            const FrameDamage::Box& area = regions_.begin()[region];
            SetScissor(scissor < 0 ? area : ScissorBox(scissor).Intersection(area), topRowFirst);
        }
        if (batch.texture != bound) {
            bound = batch.texture;
            glBindTexture(TextureAtlas::TARGET, bound);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // The caption drawn after this blends straight alpha.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace pawtel
