#include "engine/render/Painter.h"

#include <cstddef>

namespace engine::render {

namespace {
constexpr size_t kMaxVertices = 65536;  // indices are 16 bits
}

Painter::Painter() {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Painter::~Painter() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

GpuTexture& Painter::white() {
    if (!white_) {
        Pixels p(1, 1);
        p.rgba = {255, 255, 255, 255};
        white_ = std::make_unique<GpuTexture>(std::move(p), false);
    }
    return *white_;
}

void Painter::ortho(float width, float height, bool flipY, float out[16]) {
    float sy = flipY ? -2.0f / height : 2.0f / height;
    float ty = flipY ? 1.0f : -1.0f;
    const float m[16] = {2.0f / width, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1.0f, ty, 0, 1};
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

void Painter::beginFrame(int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                         float stageWidth, float stageHeight,
                         std::optional<uint32_t> clearColor) {
    drawCalls_ = 0;
    targets_.clear();
    Target screen{nullptr, viewportX, viewportY, viewportWidth, viewportHeight, {}};
    ortho(stageWidth, stageHeight, true, screen.mvp);
    targets_.push_back(screen);
    bindTarget(screen);
    glDisable(GL_SCISSOR_TEST);
    if (!clearColor) return;
    uint32_t c = *clearColor;
    glClearColor(((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::endFrame() { flush(); }

void Painter::beginTarget(GpuTexture& target) {
    flush();
    Target t{&target, 0, 0, target.width(), target.height(), {}};
    ortho(float(target.width()), float(target.height()), false, t.mvp);
    targets_.push_back(t);
    bindTarget(t);
}

void Painter::endTarget() {
    flush();
    if (targets_.size() > 1) targets_.pop_back();
    bindTarget(targets_.back());
}

void Painter::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? target.texture->framebuffer() : 0);
    glViewport(target.x, target.y, target.width, target.height);
}

void Painter::prepare(const State& state, size_t vertexCount) {
    if (!(state == state_) || vertices_.size() + vertexCount > kMaxVertices) flush();
    state_ = state;
}

void Painter::drawQuad(const Vertex (&corners)[4], const State& state) {
    prepare(state, 4);
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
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
        Point p = toStage.apply(corners[i]);
        v[i].x = p.x, v[i].y = p.y, v[i].u = us[i], v[i].v = vs[i];
        setVertexColor(v[i], color, alpha);
    }
    drawQuad(v, state);
}

void Painter::drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            const State& state) {
    if (vertices.size() > kMaxVertices) return;
    prepare(state, vertices.size());
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint16_t i : indices) indices_.push_back(uint16_t(base + i));
}

void Painter::flush() {
    if (indices_.empty()) return;
    if (!vertexBuffer_) glGenBuffers(1, &vertexBuffer_);
    if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);

    Program& program = state_.program ? *state_.program : Program::standard();
    program.use(targets_.back().mvp, state_.constants);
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
    GpuTexture::forgetAllGlNames();
    Program::forgetAllGlNames();
}

}  // namespace engine::render
