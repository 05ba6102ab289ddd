/*
 * Gathers vertices and indices under one State and turns them into a GL draw call in flush, which
 * runs when the state changes, when 16-bit indices would run out, and around target switches,
 * copies and the end of a frame. Targets form a stack with the screen at the bottom; the top one
 * supplies the projection and collects the area that drawing touches. The order is beginFrame,
 * draws, endFrame, with beginTarget and endTarget pairs nested inside or used without a frame.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/GlContext.h"

namespace engine::render {

namespace {

constexpr size_t kMaxVertices = 65536;  // indices are 16 bits

// The column-major 4x4 product of a projection and a 2D affine transform.
void multiply(const float projection[16], const Matrix& m, float out[16]) {
    // Each group of four is a column, so the translation sits at 12 and 13. With an ortho
    // projection and tx = 10, out[12] becomes projection[0] * 10 + projection[12].
    const float affine[16] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * affine[col * 4 + k];
            out[col * 4 + row] = sum;
        }
}

}  // namespace

Painter::Painter() {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Painter::~Painter() {
    // In a new context the same numbers may name other objects, so deleting them could destroy
    // something still in use.
    if (generation_ != GlContext::generation()) return;  // names of a lost context
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Untextured draws sample this one white texel, so the standard program yields the bare vertex
// colour.
GpuTexture& Painter::white() {
    if (!white_) {
        Pixels p(1, 1);
        p.rgba = {255, 255, 255, 255};
        white_ = std::make_unique<GpuTexture>(std::move(p), false);
    }
    return *white_;
}

// Maps points to clip space. Flipped, for the screen, with height 100, y 0 lands at +1 and y 100
// at -1. Unflipped, y 0 lands at -1, the framebuffer's first row, so a texture target holds its
// top row first, the order Pixels uses.
void Painter::ortho(float width, float height, bool flipY, float out[16]) {
    float sy = flipY ? -2.0f / height : 2.0f / height;
    float ty = flipY ? 1.0f : -1.0f;
    const float m[16] = {2.0f / width, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1.0f, ty, 0, 1};
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

void Painter::beginFrame(int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                         float stageWidth, float stageHeight, std::optional<uint32_t> clearColor) {
    drawCalls_ = 0;
    targets_.clear();
    Target screen{nullptr, viewportX, viewportY, viewportWidth, viewportHeight, {}};
    ortho(stageWidth, stageHeight, true, screen.mvp);
    targets_.push_back(screen);
    bindTarget(screen);
    // glClear obeys the scissor box, so a scissor test left on would clear just part of the
    // screen.
    glDisable(GL_SCISSOR_TEST);
    if (!clearColor) return;
    uint32_t c = *clearColor;
    glClearColor(((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::endFrame() { flush(); }

void Painter::beginTarget(GpuTexture& target) {
    beginTarget(target, float(target.width()), float(target.height()));
}

void Painter::beginTarget(GpuTexture& target, float width, float height) {
    // The pending batch belongs to the previous target and must go out before the stack changes.
    flush();
    target.noteDrawn();
    Target t{&target, 0, 0, target.width(), target.height(), {}};
    ortho(width, height, false, t.mvp);
    t.pixelsPerPointX = float(target.width()) / width;
    t.pixelsPerPointY = float(target.height()) / height;
    targets_.push_back(t);
    bindTarget(t);
}

Rect Painter::endTarget() {
    flush();
    // The screen stays at the bottom of the stack; drawing outside a frame
    // leaves GL on the default framebuffer.
    if (targets_.empty() || !targets_.back().texture) return {};
    Target done = targets_.back();
    targets_.pop_back();
    if (targets_.empty())
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else
        bindTarget(targets_.back());
    if (done.touchedAll) return {0, 0, float(done.width), float(done.height)};
    if (!done.touchedAny) return {};
    const Rect& r = done.touched;
    // A 200-pixel target showing 100 points has 2 pixels per point, so a touched x of 10 and width
    // of 20 become 20 and 40.
    return {r.x * done.pixelsPerPointX, r.y * done.pixelsPerPointY, r.width * done.pixelsPerPointX,
            r.height * done.pixelsPerPointY};
}

void Painter::copyTarget(GpuTexture& target, GpuTexture& copy) {
    flush();
    // The copy reads from the bound framebuffer, so the target is bound here even when it is not
    // on top of the stack. The smaller of each size keeps the copied area inside both textures.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glBindTexture(GL_TEXTURE_2D, copy.glName());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(target.width(), copy.width()),
                        std::min(target.height(), copy.height()));
    copy.noteDrawn();
    if (targets_.empty())
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else
        bindTarget(targets_.back());
}

void Painter::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? target.texture->framebuffer() : 0);
    glViewport(target.x, target.y, target.width, target.height);
}

void Painter::prepare(const State& state, std::span<const Vertex> vertices) {
    // The flush must come before state_ is replaced, since it draws the waiting batch with the old
    // state. With 65534 vertices waiting, a quad would make 65538, so it starts a new batch at
    // index 0.
    if (!(state == state_) || vertices_.size() + vertices.size() > kMaxVertices) flush();
    state_ = state;
    if (!targets_.empty() && targets_.back().texture) noteTouched(state, vertices);
}

void Painter::noteTouched(const State& state, std::span<const Vertex> vertices) {
    Target& target = targets_.back();
    if (target.touchedAll || vertices.empty()) return;
    if (state.program) {
        target.touchedAll = true;
        return;
    }
    Point first = state.model.apply({vertices[0].x, vertices[0].y});
    float l = first.x, r = first.x, t = first.y, b = first.y;
    for (const Vertex& v : vertices) {
        Point p = state.model.apply({v.x, v.y});
        l = std::min(l, p.x), r = std::max(r, p.x);
        t = std::min(t, p.y), b = std::max(b, p.y);
    }
    Rect box{l, t, r - l, b - t};
    // The first box replaces the default one, because uniting with that would pull in the origin
    // and turn 50..60 into 0..60.
    target.touched = target.touchedAny ? target.touched.united(box) : box;
    target.touchedAny = true;
}

void Painter::drawQuad(const Vertex (&corners)[4], const State& state) {
    prepare(state, corners);
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Corners come as top-left, top-right, bottom-left, bottom-right, and the two triangles share
    // the diagonal 1-2. At base 8 the indices are 8, 9, 10 and 9, 11, 10.
    const uint16_t quad[6] = {0, 1, 2, 1, 3, 2};
    for (uint16_t i : quad) indices_.push_back(uint16_t(base + i));
}

void Painter::drawRect(const Matrix& toStage, const Rect& rect, const UvRect& uv, uint32_t color,
                       float alpha, const State& state) {
    const Point corners[4] = {{rect.left(), rect.top()},
                              {rect.right(), rect.top()},
                              {rect.left(), rect.bottom()},
                              {rect.right(), rect.bottom()}};
    const float us[4] = {uv.u0, uv.u1, uv.u0, uv.u1};
    const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Transforming here on the CPU lets rectangles with different matrices share a batch,
        // where a different state.model would force a flush.
        Point p = toStage.apply(corners[i]);
        v[i].x = p.x, v[i].y = p.y, v[i].u = us[i], v[i].v = vs[i];
        setVertexColor(v[i], color, alpha);
    }
    drawQuad(v, state);
}

void Painter::drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            const State& state) {
    // 16-bit indices cannot address a larger mesh even in an empty batch, so it is dropped whole.
    if (vertices.size() > kMaxVertices) return;
    prepare(state, vertices);
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint16_t i : indices) indices_.push_back(uint16_t(base + i));
}

void Painter::flush() {
    if (indices_.empty()) return;
    if (targets_.empty()) {  // drawn with no frame or target begun: nowhere to go
        vertices_.clear();
        indices_.clear();
        return;
    }
    if (generation_ != GlContext::generation()) {  // buffers of a lost context
        vertexBuffer_ = indexBuffer_ = 0;
        generation_ = GlContext::generation();
    }
    if (!vertexBuffer_) glGenBuffers(1, &vertexBuffer_);
    if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);

    Program& program = state_.program ? *state_.program : Program::standard();
    const float* mvp = targets_.back().mvp;
    // Declared outside the if because mvp may point to it until program.use has read it.
    float modelled[16];
    if (!(state_.model == Matrix{})) {
        multiply(mvp, state_.model, modelled);
        mvp = modelled;
    }
    program.use(mvp, state_.constants);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (state_.texture ? *state_.texture : white()).glName());
    applyBlendMode(state_.blend);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Locations 0, 1 and 2 are the ones Program::build binds to aPosition, aTexCoord and aColor.
    // The offsets refer to the buffer bound to GL_ARRAY_BUFFER at the time of each call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Painter::forgetGlObjects() {
    vertices_.clear();
    indices_.clear();
    vertexBuffer_ = indexBuffer_ = 0;
    GlContext::reset();
}

}  // namespace engine::render
