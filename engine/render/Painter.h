#pragma once
// Collects everything drawn in a frame into one vertex stream and issues a draw
// call only when the texture, blend mode, program, its constants or the target
// changes. Counts the draw calls of each frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Matrix.h"
#include "engine/render/Program.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine::render {

class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts drawing to the screen: a viewport in pixels showing a stage of
    // stageWidth x stageHeight points, first cleared to an opaque colour
    // 0xRRGGBB, or drawn over what is there (a layer above another) without one.
    void beginFrame(int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                    float stageWidth, float stageHeight, std::optional<uint32_t> clearColor);
    // Flushes what is left; the frame's draw-call count is then final.
    void endFrame();

    // Draws into `target` until endTarget; never clears it. Its pixels are
    // points, or it shows width x height points over its whole area.
    void beginTarget(GpuTexture& target);
    void beginTarget(GpuTexture& target, float width, float height);
    // Returns the part of the target the drawing may have changed, in its
    // pixels: the whole target once a vertex program (which may move vertices)
    // drew into it, empty when nothing was drawn.
    Rect endTarget();
    // Copies what has been drawn into `target` into `copy`, a texture of the same size that is
    // never drawn into. Drawing with a texture that is a drawing target costs many times more
    // on software GL, so a picture drawn once and shown in every frame shows through a copy.
    // The copy's main-memory pixels stay as they were.
    void copyTarget(GpuTexture& target, GpuTexture& copy);

    struct State {
        GpuTexture* texture = nullptr;  // nullptr: plain white
        BlendMode blend = BlendMode::Normal;
        Program* program = nullptr;  // nullptr: the standard program
        Program::Constants constants{};
        // Maps the vertices' space to the target's points on the GPU, so that a
        // vertex program sees positions in the drawing object's own space.
        Matrix model{};
        bool operator==(const State&) const = default;
    };

    void drawQuad(const Vertex (&corners)[4], const State& state);
    // A rectangle of a space mapped to the stage by `toStage`, with texture
    // coordinates `uv`, coloured 0xRRGGBB at an opacity.
    void drawRect(const Matrix& toStage, const Rect& rect, const UvRect& uv, uint32_t color,
                  float alpha, const State& state);
    void drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const State& state);

    // Draw calls since beginFrame (during a frame) or of the last frame (after it).
    int drawCalls() const { return drawCalls_; }

    // Drops the GL objects of a lost context, this painter's and every texture's
    // and program's; they are made again on next use. Other painters notice
    // the loss by themselves.
    void forgetGlObjects();

private:
    struct Target {
        GpuTexture* texture;
        int x, y, width, height;
        float mvp[16];
        float pixelsPerPointX = 1, pixelsPerPointY = 1;
        Rect touched{};  // in points; meaningful when `touchedAny`
        bool touchedAny = false, touchedAll = false;
    };
    void flush();
    void bindTarget(const Target& target);
    void prepare(const State& state, std::span<const Vertex> vertices);
    void noteTouched(const State& state, std::span<const Vertex> vertices);
    static void ortho(float width, float height, bool flipY, float out[16]);
    GpuTexture& white();

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    State state_;
    std::vector<Target> targets_;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    unsigned generation_ = GlContext::generation();  // of the context the buffers live in
    std::unique_ptr<GpuTexture> white_;
    int drawCalls_ = 0;
};

}  // namespace engine::render
