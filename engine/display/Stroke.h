#pragma once
// A band along a line of points: each point has a thickness and the colours
// and opacities of the band's two edges there. A vertex program may be set in
// place of the standard one; it then sees the band's points in the stroke's
// own space, with constants that `onDraw` fills before every draw.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/Program.h"
#include "engine/render/Vertex.h"

namespace engine::display {

class Stroke : public DisplayObject {
public:
    Stroke() = default;

    // Adds a point (up to 32768; more are left out). Edge 0 lies on the left
    // of the line's direction (above it for a line running to +x on the y-down
    // screen), edge 1 on the right.
    void addVertex(float x, float y, float thickness, uint32_t color0 = 0xffffff,
                   float alpha0 = 1.0f, uint32_t color1 = 0xffffff, float alpha1 = 1.0f);
    void clear();
    int numVertices() const { return int(points_.size()); }

    // The program drawing the band (nullptr: the standard one).
    void setProgram(std::shared_ptr<render::Program> program) { program_ = std::move(program); }
    const std::shared_ptr<render::Program>& program() const { return program_; }
    // Called before every draw to set the program's constants.
    std::function<void(render::Program::Constants&)> onDraw;

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    render::Rect localBounds() const override;
    // The points, the program and the constants `onDraw` gives now.
    void stampContent(LookStamp& stamp) const override;

private:
    struct Point {
        float x, y, thickness;
        uint32_t color0, color1;
        float alpha0, alpha1;
    };
    void buildEdges();

    std::vector<Point> points_;
    std::vector<render::Point> edges_;  // two per point: edge 0, edge 1
    std::vector<uint16_t> indices_;
    std::vector<render::Vertex> vertices_;  // scratch for each draw
    std::shared_ptr<render::Program> program_;
};

}  // namespace engine::display
