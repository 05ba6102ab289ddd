/*
 * Turns a line of points into a band of triangles. Each change of the points rebuilds edges_ and
 * indices_ in the stroke's own space; render then fills vertices_ from them with the current
 * transform and opacity. A lone point gets two edges but no indices, so it has bounds and draws
 * nothing.
 */
#include "engine/display/Stroke.h"

#include <algorithm>
#include <cmath>

namespace engine::display {

void Stroke::addVertex(float x, float y, float thickness, uint32_t color0, float alpha0,
                       uint32_t color1, float alpha1) {
    // At the limit there are 65536 vertices, and the highest index, 65535, just fits in uint16_t.
    if (points_.size() >= 32768) return;  // two vertices per point, 16-bit indices
    points_.push_back({x, y, thickness, color0, color1, alpha0, alpha1});
    // The whole band is rebuilt, since a new point also changes the direction at the point before
    // it.
    buildEdges();
}

void Stroke::clear() {
    points_.clear();
    buildEdges();
}

void Stroke::buildEdges() {
    edges_.clear();
    indices_.clear();
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point: from its previous to its next neighbour.
        const Point& prev = points_[i > 0 ? i - 1 : i];
        const Point& next = points_[i + 1 < n ? i + 1 : i];
        float dx = next.x - prev.x, dy = next.y - prev.y;
        float length = std::sqrt(dx * dx + dy * dy);
        float nx = 0, ny = -1;  // a lone point: edge 0 above
        // The unit direction turned by a quarter. For points (0, 0) and (10, 0) it is (0, -1), so
        // thickness 4 puts edge 0 at y = -2 and edge 1 at y = 2.
        if (length > 0) nx = dy / length, ny = -dx / length;
        const Point& p = points_[i];
        float half = p.thickness / 2;
        edges_.push_back({p.x + nx * half, p.y + ny * half});
        edges_.push_back({p.x - nx * half, p.y - ny * half});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // Two triangles join the edges of points i and i + 1: for i = 1 they are 2, 3, 4 and 3, 5,
        // 4.
        auto a = uint16_t(2 * i);
        const uint16_t quad[6] = {
            a, uint16_t(a + 1), uint16_t(a + 2), uint16_t(a + 1), uint16_t(a + 3), uint16_t(a + 2)};
        indices_.insert(indices_.end(), quad, quad + 6);
    }
}

void Stroke::render(render::Painter& painter, const render::Matrix& toStage, float parentAlpha) {
    if (indices_.empty()) return;
    const float alpha = parentAlpha * this->alpha();
    render::Painter::State state;
    state.blend = blendMode();
    state.program = program_.get();
    // A vertex program gets the points in this space; otherwise they are
    // moved here so that strokes batch with everything else.
    const render::Matrix toVertices = program_ ? render::Matrix{} : toStage;
    if (program_) state.model = toStage;
    if (onDraw) onDraw(state.constants);
    vertices_.resize(edges_.size());
    for (size_t i = 0; i < edges_.size(); ++i) {
        // Edges come in pairs, so edges 6 and 7 belong to point 3; the even one takes color0 and
        // the odd one color1.
        const Point& p = points_[i / 2];
        render::Point at = toVertices.apply(edges_[i]);
        render::Vertex& v = vertices_[i];
        v.x = at.x, v.y = at.y, v.u = 0, v.v = 0;
        if (i % 2 == 0)
            render::setVertexColor(v, p.color0, p.alpha0 * alpha);
        else
            render::setVertexColor(v, p.color1, p.alpha1 * alpha);
    }
    painter.drawTriangles(vertices_, indices_, state);
}

void Stroke::stampContent(LookStamp& stamp) const {
    stamp.word(points_.size());
    for (const Point& p : points_) {
        for (float v : {p.x, p.y, p.thickness, p.alpha0, p.alpha1}) stamp.number(v);
        stamp.word(uint64_t(p.color0) << 32 | p.color1);
    }
    stamp.word(reinterpret_cast<uintptr_t>(program_.get()));
    if (!onDraw) return;
    // Zeroed first, so that constants which onDraw leaves alone stamp the same each time. onDraw
    // thus runs for stamps as well as for draws and must not count on one call per draw.
    render::Program::Constants constants{};
    onDraw(constants);
    for (float v : constants) stamp.number(v);
}

render::Rect Stroke::localBounds() const {
    if (edges_.empty()) return {0, 0, 0, 0};
    float l = edges_[0].x, r = l, t = edges_[0].y, b = t;
    for (const render::Point& e : edges_) {
        l = std::min(l, e.x), r = std::max(r, e.x);
        t = std::min(t, e.y), b = std::max(b, e.y);
    }
    return {l, t, r - l, b - t};
}

}  // namespace engine::display
