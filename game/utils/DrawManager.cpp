/*
 * Paints a car's body by finger: touches on the body's touch area become strokes drawn into its
 * canvas texture. Touch handlers just record the finger's latest point, while a repeating timer
 * calls paint, which joins the last painted point to the latest one with the current tool's step.
 * The current tool also decides the stamp images, the particle system and the looping sound of a
 * stroke. Call setup with a car before start, which picks up that car's body and begins listening;
 * stop ends a running stroke and detaches from the body again.
 */
#include "game/utils/DrawManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/RenderTexture.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/particles/BrushParticle.h"
#include "game/particles/SprayParticle.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/PaintCanvas.h"

namespace game {

using engine::display::Event;
using engine::display::Image;
using engine::display::Touch;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using engine::render::Point;

namespace {
enum class PaintStep { Brush, Spray, Particle };
}  // namespace

// A row of fixed settings; tool_ keeps the address of one, so a row must outlive its use.
struct DrawManager::Tool {
    const char* type;
    const char* dab;
    float dabScale;
    bool needRotation;
    // Canvas distance covered per dab; the spray steps divide by it, so their rows need a value
    // above 0.
    double spacing;
    // Scales spatter dabs and is handed to the particles of each tool.
    double brushScale;
    // Multiplies the number of spatter dabs along a segment: 0.2 gives about a fifth as many as 1.
    double intensity;
    // Full side of the square in which spatter dabs scatter, so 80 moves a dab up to 40 either way
    // on each axis.
    double radius;
    const char* line;  // brush and pencil only
    float lineHeight;
    bool sprayParticles;  // else the brush particles
    const char* sound;
    PaintStep step;
};

namespace {

using Tool = DrawManager::Tool;

const char* const BRUSH_SOUND = "Tepa";
const char* const PENCIL_SOUND = "Paiso";
const char* const SPRAY_SOUND = "Purskia";
// Spatter dabs are made at this scale; each dab then takes a scale of its own.
constexpr float SPATTER = 0.4f;

// type, dab texture, dab scale, dab turns, spacing, brushScale, intensity, radius, line texture,
// line height, spray particles, loop sound, paint step. Settings a step does not read are 0.
const std::array<Tool, 11> TOOLS{{
    {"draw_brush", "brush1", 0.7f, true, 0, 1, 0, 0, "brush1_l", 0.7f, false, BRUSH_SOUND,
     PaintStep::Brush},
    {"draw_pencil", "brush1", 0.2f, true, 0, 0.6, 0, 0, "brush1_l", 0.2f, false, PENCIL_SOUND,
     PaintStep::Brush},
    {"draw_spray", "brush10", 0.4f, true, 60, 1, 0, 0, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Spray},
    {"draw_spray_2", "brush10_2", 0.4f, false, 60, 1, 0, 0, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Spray},
    {"draw_spray_3", "draw_spray_3", SPATTER, true, 30, 0.5, 1, 50, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
    {"draw_spray_4", "draw_spray_4", SPATTER, true, 60, 1.2, 1, 80, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
    {"draw_spray_5", "draw_spray_5", SPATTER, true, 100, 1.3, 1, 70, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
    {"draw_spray_6", "draw_spray_6", SPATTER, true, 100, 3, 0.2, 50, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
    {"draw_spray_7", "draw_spray_7", SPATTER, false, 200, 2.5, 0.2, 70, nullptr, 0, true,
     SPRAY_SOUND, PaintStep::Particle},
    {"draw_spray_8", "draw_spray_8", SPATTER, true, 200, 3, 0.2, 50, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
    {"draw_spray_9", "draw_spray_9", SPATTER, true, 60, 1, 1, 50, nullptr, 0, true, SPRAY_SOUND,
     PaintStep::Particle},
}};

constexpr double SPRAY_INTERVAL = 0.1, BRUSH_INTERVAL = 0.07;
constexpr int64_t TICK_MS = 30;
constexpr float TURN = 0.2f;  // radians a dab turns between two draws
constexpr float PLAIN_CAN_ALPHA = 0.5f;
constexpr double PARTICLE_BRIGHTENING = 10;
constexpr double COLOR_JITTER = 50;
constexpr double SPATTER_SCALE = 0.1;  // a spatter dab is 1 to 2 times this, times brushScale
constexpr int64_t CHEER_AFTER_MS = 500;
constexpr double CHEER_DELAY = 0.5;

// The car body's canvas texture as a paint canvas.
class TextureCanvas : public PaintCanvas {
public:
    explicit TextureCanvas(engine::display::RenderTexture& texture) : texture_(texture) {}
    void drawBundled(const std::function<void()>& drawing) override {
        texture_.drawBundled(drawing);
    }
    void draw(engine::display::DisplayObject& dab, float alpha) override {
        texture_.draw(dab, alpha);
    }

private:
    engine::display::RenderTexture& texture_;
};

std::unique_ptr<Image> centredImage(const engine::assets::AssetManager& assets, const char* name) {
    auto image = std::make_unique<Image>(assets.getTexture(name));
    DisplayObjectUtil::centre(*image);
    return image;
}

// Clamping comes before rgbToHex because that function masks: 270 would wrap to 14 there, but
// becomes 255 here.
int channel(double value) { return std::clamp(int(value), 0, 255); }

}  // namespace

DrawManager::DrawManager(const engine::assets::AssetManager& assets)
    : assets_(assets), tool_(&TOOLS.front()) {
    instance = this;
    PaintParticle::assets = &assets;
    // The typed pointer is taken before spray_ takes the system over, since setParams is called on
    // the concrete system later.
    auto spray = std::make_unique<ParticleSystem<SprayParticle>>(SPRAY_INTERVAL);
    spraySystem_ = spray.get();
    spray_.reset(std::move(spray));
    auto brush = std::make_unique<ParticleSystem<BrushParticle>>(BRUSH_INTERVAL);
    brushSystem_ = brush.get();
    brush_.reset(std::move(brush));
    // Needs both particle systems in place, as it selects one and passes it the colour and scale.
    useTool(*tool_);
}

DrawManager::~DrawManager() {
    // The timer and the touch listener both capture this, so they must be gone before the manager
    // is.
    endStroke();
    listenToBody(false);
    // Cleared just when they still point here, so a manager created later keeps its own
    // registration.
    if (PaintParticle::assets == &assets_) PaintParticle::assets = nullptr;
    if (instance == this) instance = nullptr;
}

std::string DrawManager::brushType() const { return tool_->type; }

void DrawManager::setup(Car& car) {
    car_ = &car;
    // Applying the current tool again rebuilds its images and puts its particles back on the
    // table.
    setBrush(brushType());
}

void DrawManager::start() {
    body_ = car_ ? car_->carBodySprite : nullptr;
    started_ = true;
    // Runs after body_ is set, because it attaches to the touch area of that body.
    listenToBody(true);
    if (CarBody* body = body_.get()) body->turnTouch(true);
    if (ParticleEmitter* particles = currentparticle->get())
        engine::anim::AnimationClock::shared().add(particles);
}

void DrawManager::stop() {
    stopSounds();
    CarBody* body = body_.get();
    if (body) body->turnTouch(false);
    listenToBody(false);
    // Cancels the timer without a last paint, unlike touchRelease, so the segment since the last
    // tick is left undrawn.
    endStroke();
    if (ParticleEmitter* particles = currentparticle->get()) particles->stop();
    if (body) body->maskContainer->setAnimated(false);
    currentparticle->remove();
    // Reset here because the listener is gone and ended will not do it; left true, it would make
    // began refuse the next touch.
    isDrawing = false;
}

void DrawManager::setBrush(const std::string& type) {
    auto tool =
        std::find_if(TOOLS.begin(), TOOLS.end(), [&](const Tool& t) { return type == t.type; });
    // An unknown type keeps the current tool, its sound and its particles untouched.
    if (tool == TOOLS.end()) return;
    stopSounds();
    // The old particles end with the old tool, also when a stroke goes on with the new one.
    if (ParticleEmitter* old = currentparticle->get()) old->stop();
    // Must come before useTool, which may point currentparticle at the other system and leave this
    // one on the table.
    currentparticle->remove();
    useTool(*tool);
    ParticleEmitter* particles = currentparticle->get();
    if (started_) engine::anim::AnimationClock::shared().add(particles);
    if (engine::display::Sprite* layer = table.get()) currentparticle->addTo(*layer);
    // A change in mid-stroke goes on emitting at once, as no new touchDown will come to start
    // these particles.
    if (stroking_ && particles) particles->start();
}

// Builds fresh stamp images for the tool. They are drawn into the canvas as needed, with position,
// rotation and sometimes scale and colour changed between draws.
void DrawManager::useTool(const Tool& tool) {
    tool_ = &tool;
    dab_ = centredImage(assets_, tool.dab);
    dab_->setScale(tool.dabScale);
    line_.reset();
    if (tool.line) {
        line_ = std::make_unique<Image>(assets_.getTexture(tool.line));
        // The pivot sits at the middle of the left edge, so paintBrush can pin that end to a point
        // and swing the strip around it.
        line_->setPivot(0, line_->height() / 2);
        line_->setScaleY(tool.lineHeight);
    }
    currentparticle = tool.sprayParticles ? &spray_ : &brush_;
    // Comes last: the new images are still untinted, and the particle settings depend on both
    // tool_ and currentparticle.
    setColor(color_);
}

void DrawManager::setColor(uint32_t color) {
    // Drops anything above 24 bits, so 0xff336699 is kept as 0x336699.
    color_ = color & 0xffffff;
    dab_->setColor(color_);
    if (line_) line_->setColor(color_);
    setParticleParams();
    // The split channels are the base colour that paintParticle varies for each dab.
    channels_ = hexToRgb(color_);
}

void DrawManager::setParticleParams() {
    // Particles are a little lighter than the paint itself, and must be set again whenever the
    // colour or the tool changes.
    const PaintParticle::Params params{brightenColor(color_, PARTICLE_BRIGHTENING),
                                       tool_->brushScale};
    if (currentparticle == &spray_)
        spraySystem_->setParams(params);
    else
        brushSystem_->setParams(params);
}

uint32_t DrawManager::brightenColor(uint32_t color, double percent) {
    // NaN counts as 0 and other values are held to 0 to 100, so a result cannot leave the 0 to 255
    // range.
    const double p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
    // Moves a channel toward white by the share p and rounds to nearest: at 10 percent, 105
    // becomes floor(105 + 15 + 0.5) = 120, and 255 stays 255.
    auto toward = [p](int c) { return int(std::floor(c + (255 - c) * p + 0.5)); };
    const Rgb c = hexToRgb(color);
    return rgbToHex(toward(c.r), toward(c.g), toward(c.b));
}

uint32_t DrawManager::rgbToHex(int r, int g, int b) {
    return uint32_t(r & 0xff) << 16 | uint32_t(g & 0xff) << 8 | uint32_t(b & 0xff);
}

DrawManager::Rgb DrawManager::hexToRgb(uint32_t color) {
    return {int(color >> 16 & 0xff), int(color >> 8 & 0xff), int(color & 0xff)};
}

void DrawManager::touchDown() {
    auto& timers = engine::app::Timers::shared();
    // A timer left from an earlier stroke is cancelled first, so two never paint at the same time.
    timers.cancel(timer_);
    timer_ = timers.setInterval(TICK_MS, [this] { paint(); });
    stroking_ = true;
    if (CarBody* body = body_.get()) body->maskContainer->setAnimated(true);
    // Paints without waiting for the first tick, so a tap shorter than 30 ms still leaves a mark.
    paint();
    if (ParticleEmitter* particles = currentparticle->get()) particles->start();
    SoundManager::startLoop(tool_->sound);
}

void DrawManager::touchRelease() {
    if (!stroking_) return;
    // Ends the timer first; the paint below then draws the remaining piece up to the point where
    // the finger lifted.
    endStroke();
    paint();
    if (ParticleEmitter* particles = currentparticle->get()) particles->stop();
    SoundManager::stopLoop(tool_->sound);
}

void DrawManager::endStroke() {
    engine::app::Timers::shared().cancel(timer_);
    timer_ = 0;
    stroking_ = false;
    // With no finger stored, moved and ended ignore further events until began accepts a new
    // touch.
    finger_.reset();
}

void DrawManager::stopSounds() {
    for (const char* sound : {SPRAY_SOUND, BRUSH_SOUND, PENCIL_SOUND})
        SoundManager::stopLoop(sound);
}

void DrawManager::listenToBody(bool on) {
    // Removes the listener from the remembered area, not from body_, because start may already
    // have switched body_ to another car's body.
    if (Image* area = touchArea_.get(); area && touchListener_)
        area->removeEventListener(touchListener_);
    touchListener_ = 0;
    touchArea_ = nullptr;
    CarBody* body = body_.get();
    if (!on || !body || !body->toucharea) return;
    touchArea_ = body->toucharea.get();
    touchListener_ =
        touchArea_->addEventListener(Event::TOUCH, [this](Event& event) { onTouch(event); });
}

void DrawManager::onTouch(Event& event) {
    // The cast relies on this listener being registered for TOUCH events alone.
    const Touch& touch = static_cast<TouchEvent&>(event).touch();
    switch (touch.phase) {
        case TouchPhase::Began:
            return began(touch);
        case TouchPhase::Moved:
            return moved(touch);
        case TouchPhase::Ended:
            return ended(touch);
    }
}

void DrawManager::began(const Touch& touch) {
    CarBody* body = body_.get();
    // One finger paints at a time: a second one that lands during a stroke is ignored, and its id
    // never matches finger_ later.
    if (isDrawing || !body) return;
    touchPoint = touch.location(*body);
    // Both points start equal, so the first paint is a dab in place and not a line from the
    // previous stroke.
    lastPoint = touchPoint;
    finger_ = touch.id;
    touchDown();
    moveEmitter(touch);
    pressedAt_ = engine::app::Timers::shared().now();
    isDrawing = true;
}

void DrawManager::moved(const Touch& touch) {
    CarBody* body = body_.get();
    if (finger_ != touch.id || !body) return;
    // Painting is left to the timer; several moves within one tick merge into a single straight
    // segment.
    touchPoint = touch.location(*body);
    moveEmitter(touch);
    if (Char* driver = body->driver) driver->updateEyes(touch.location(*driver));
}

void DrawManager::ended(const Touch& touch) {
    CarBody* body = body_.get();
    if (finger_ != touch.id || !body) return;
    isDrawing = false;
    // Set before touchRelease, whose closing paint draws up to this point.
    touchPoint = touch.location(*body);
    touchRelease();
    Char* driver = body->driver;
    if (!driver) return;
    // A press of exactly 500 ms or less, such as a quick tap, brings no cheer.
    if (engine::app::Timers::shared().now() - pressedAt_ > CHEER_AFTER_MS)
        driver->showEmotion(Emotions::getRandomWau(), CHEER_DELAY);
    driver->updateEyes(std::nullopt);
}

void DrawManager::moveEmitter(const Touch& touch) {
    ParticleEmitter* particles = currentparticle->get();
    const engine::display::DisplayObject* space = table.get();
    if (!particles || !space) return;
    // Emitter positions are in the table's coordinates, since the particles are added there, while
    // painting uses the body's.
    const Point at = touch.location(*space);
    particles->emitterX = at.x;
    particles->emitterY = at.y;
}

void DrawManager::paint() {
    CarBody* body = body_.get();
    if (!body || !body->canvasTexture) return;
    // Wraps the texture for this call alone; canvas_, when set, takes the paint instead.
    TextureCanvas bodyCanvas(*body->canvasTexture);
    PaintCanvas& canvas = canvas_ ? *canvas_ : bodyCanvas;
    // Shifts body coordinates to canvas ones: with left = 50, a touch at x = -20 paints at x = 30.
    const Point from{lastPoint.x + body->left, lastPoint.y + body->top};
    const Point to{touchPoint.x + body->left, touchPoint.y + body->top};
    canvas.drawBundled([&] {
        switch (tool_->step) {
            case PaintStep::Brush:
                return paintBrush(canvas, from, to);
            case PaintStep::Spray:
                return paintSpray(canvas, from, to);
            case PaintStep::Particle:
                return paintParticle(canvas, from, to);
        }
    });
    // The next segment starts where this one ended, which keeps the stroke unbroken across ticks.
    lastPoint = touchPoint;
}

// Stamps a dab at both ends and stretches the line image between them. A finger at rest has no
// line but keeps stamping, each dab turned a little further.
void DrawManager::paintBrush(PaintCanvas& canvas, Point from, Point to) {
    for (Point at : {from, to}) {
        dab_->setRotation(dab_->rotation() + TURN);
        dabAt(canvas, at, 1);
    }
    const float dx = from.x - to.x, dy = from.y - to.y;
    const float distance = std::hypot(dx, dy);
    if (distance == 0 || !line_) return;
    line_->setPosition(to.x, to.y);
    line_->setWidth(distance);
    // The strip is pinned at `to` and points back to `from`: from (10, 0) to (40, 40) gives dx =
    // -30, dy = -40 and a width of 50.
    line_->setRotation(std::atan2(dy, dx));
    canvas.draw(*line_, 1);
}

void DrawManager::paintSpray(PaintCanvas& canvas, Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The added 1 keeps a resting finger spraying. With spacing 60, a move of 150 gives ceil(2.5)
    // + 1 = 4 dabs.
    const int n = int(std::ceil(std::hypot(dx, dy) / tool_->spacing)) + 1;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 but stays below 1: four dabs fall at 0, 0.25, 0.5 and 0.75, and the end
        // point is left to the next segment, which begins there.
        const float t = float(i) / float(n);
        float alpha = 1;
        if (tool_->needRotation) {
            dab_->setRotation(dab_->rotation() + TURN);
            // Turning dabs are laid at half strength, so overlapping ones build up; the can
            // without rotation paints at full alpha.
            alpha = PLAIN_CAN_ALPHA;
        }
        dabAt(canvas, {from.x + dx * t, from.y + dy * t}, alpha);
    }
}

void DrawManager::paintParticle(PaintCanvas& canvas, Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Intensity thins the count: with spacing 200 and intensity 0.2, a move of 500 gives ceil(0.5)
    // + 1 = 2 dabs.
    const int n = int(std::ceil(std::hypot(dx, dy) / tool_->spacing * tool_->intensity)) + 1;
    const double half = tool_->radius / 2;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n);
        const Point at{from.x + dx * t + float(DataUtil::random(-half, half)),
                       from.y + dy * t + float(DataUtil::random(-half, half))};
        // One offset is shared by red and green, so they shift together; with k = 30, a red of 240
        // is clamped to 255.
        const int k = int(DataUtil::random(-COLOR_JITTER, COLOR_JITTER));
        dab_->setColor(rgbToHex(channel(channels_.r + k), channel(channels_.g + k), channels_.b));
        // For brushScale 1.2 the scale falls between 0.12 and 0.24, replacing the one useTool set.
        dab_->setScale(
            float((SPATTER_SCALE + DataUtil::random() * SPATTER_SCALE) * tool_->brushScale));
        if (tool_->needRotation) dab_->setRotation(dab_->rotation() + TURN);
        dabAt(canvas, at, 1);
    }
}

void DrawManager::dabAt(PaintCanvas& canvas, Point at, float alpha) {
    dab_->setPosition(at.x, at.y);
    canvas.draw(*dab_, alpha);
}

}  // namespace game
