#pragma once
// The one paint manager of the garage: it paints the chosen tool in the chosen colour into the
// canvas of the car body standing in the garage, one paint step on touch-down, one on every tick
// of a 30 ms timer and one on release, with the tool's looping sound and paint particles flying
// from the finger. Strokes come from the body's touch area or from the painting table.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/app/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Point.h"
#include "game/tools/pool/ParticleEmitter.h"
#include "game/tools/pool/ParticleSystem.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class BrushParticle;
class Car;
class CarBody;
class Char;
class PaintCanvas;
class SprayParticle;

class DrawManager {
public:
    // The one manager, set by the constructor; the garage, which owns it, hands it down.
    static inline DrawManager* instance = nullptr;

    struct Rgb {
        int r = 0, g = 0, b = 0;
        bool operator==(const Rgb&) const = default;
    };
    // One tool's settings, as the tool table gives them.
    struct Tool;

    // Makes the spray and the brush particle systems; the tool is the brush, the colour white.
    explicit DrawManager(const engine::assets::AssetManager& assets);
    ~DrawManager();
    DrawManager(const DrawManager&) = delete;
    DrawManager& operator=(const DrawManager&) = delete;

    // The stroke, in the car body's space: the finger, and the point painted up to.
    engine::render::Point touchPoint;
    engine::render::Point lastPoint;
    // A stroke is under way; the painting table reads and sets it too.
    bool isDrawing = false;
    // The particle system of the current tool; the painting table puts it into its layer and moves
    // its emitter to the finger.
    engine::display::Keeper<ParticleEmitter>* currentparticle = nullptr;
    // The painting table, which registers itself: the particles fly in its layer.
    engine::anim::Handle<engine::display::Sprite> table;

    // Every garage entry: binds the car and selects the current tool again.
    void setup(Car& car);
    // The painting table is shown: paints on the car of the last setup, listening to its body's
    // touch area.
    void start();
    // The painting table goes: a stroke under way is cut without a last paint step, the sounds
    // and particles stop, and the body shows its cached picture again. Harmless twice.
    void stop();
    // Makes a tool type ("draw_brush", "draw_pencil", "draw_spray" ... "draw_spray_9") the
    // current tool; an unknown type changes nothing.
    void setBrush(const std::string& type);
    // Makes a 0xRRGGBB colour the paint colour.
    void setColor(uint32_t color);
    // Moves each channel `percent` per cent of the way to 255 (not a number: 0; clamped to 0 to
    // 100), rounding halves up.
    static uint32_t brightenColor(uint32_t color, double percent);
    static uint32_t rgbToHex(int r, int g, int b);
    static Rgb hexToRgb(uint32_t color);

    // Begins a stroke from `lastPoint` at `touchPoint` (the caller sets both): paints at once and
    // then on every 30 ms tick.
    void touchDown();
    // Ends the stroke under way, painting the last stretch up to `touchPoint`; nothing without one.
    void touchRelease();

    // The current tool's type.
    std::string brushType() const;
    uint32_t color() const { return color_; }
    // Sends the dabs to `canvas` in place of the bound body's canvas texture (nullptr: back to
    // the body's).
    void setCanvas(PaintCanvas* canvas) { canvas_ = canvas; }

private:
    void onTouch(engine::display::Event& event);
    void began(const engine::display::Touch& touch);
    void moved(const engine::display::Touch& touch);
    void ended(const engine::display::Touch& touch);
    void moveEmitter(const engine::display::Touch& touch);
    void listenToBody(bool on);
    void useTool(const Tool& tool);
    void setParticleParams();
    void stopSounds();
    void endStroke();

    void paint();
    void paintBrush(PaintCanvas& canvas, engine::render::Point from, engine::render::Point to);
    void paintSpray(PaintCanvas& canvas, engine::render::Point from, engine::render::Point to);
    void paintParticle(PaintCanvas& canvas, engine::render::Point from, engine::render::Point to);
    void dabAt(PaintCanvas& canvas, engine::render::Point at, float alpha);

    const engine::assets::AssetManager& assets_;
    const Tool* tool_;
    uint32_t color_ = 0xffffff;
    Rgb channels_{255, 255, 255};
    std::unique_ptr<engine::display::Image> dab_;
    std::unique_ptr<engine::display::Image> line_;
    engine::display::Keeper<ParticleEmitter> spray_;
    engine::display::Keeper<ParticleEmitter> brush_;
    ParticleSystem<SprayParticle>* spraySystem_;
    ParticleSystem<BrushParticle>* brushSystem_;

    Car* car_ = nullptr;
    engine::anim::Handle<CarBody> body_;
    engine::anim::Handle<engine::display::Image> touchArea_;
    engine::display::EventDispatcher::ListenerId touchListener_ = 0;
    bool started_ = false;  // start has run once
    // The stroke's finger while a stroke from the body's touch area is under way.
    std::optional<int> finger_;
    bool stroking_ = false;
    int64_t pressedAt_ = 0;
    engine::app::Timers::Id timer_ = 0;
    PaintCanvas* canvas_ = nullptr;
};

}  // namespace game
