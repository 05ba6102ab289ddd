// The paint manager on a car built from the baked pictures: the dabs each tool draws per paint
// step (on a recording canvas), strokes from fingers on the body's touch area, the cheer after a
// long stroke, stopping mid-stroke, the paint particles, and paint read back from the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/app/Timers.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "game/PhysicsData.h"
#include "game/Services.h"
#include "game/chars/Char.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarSetup.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/utils/DrawManager.h"
#include "game/utils/PaintCanvas.h"
#include "game/utils/Setup.h"
#include "tests/game/utils/BakedGroups.h"

using engine::display::Image;
using engine::display::TouchPhase;
using engine::render::Point;
using game::DrawManager;

namespace {

// The GL surface, the viewport and the stage share this size, so a stage unit is a screen pixel.
// The outline test relies on that when it compares canvas points with pixels read from the screen.
constexpr int WIDTH = 760, HEIGHT = 440;
// The body stands at this stage point, unscaled.
constexpr Point BODY_AT{380, 220};

// One draw into the canvas.
struct Draw {
    // Whether the draw used the line texture; otherwise it is a dab.
    bool line;
    float x, y, rotation, scale, width, alpha;
    uint32_t color;
};

// Keeps every pass of draws.
class RecordingCanvas : public game::PaintCanvas {
public:
    // Nothing given to this canvas reaches a texture. The line texture passed in serves only to
    // tell the stroke's line from its dabs.
    explicit RecordingCanvas(engine::render::Texture line) : line_(std::move(line)) {}
    std::vector<std::vector<Draw>> passes;

    void drawBundled(const std::function<void()>& drawing) override {
        // The pass is opened before the drawing runs, because draw() appends to the last one. A
        // bundle that draws nothing still counts as a pass.
        passes.emplace_back();
        drawing();
    }
    void draw(engine::display::DisplayObject& object, float alpha) override {
        // The cast to a reference throws if something other than an Image is drawn. The values are
        // copied at once, so later changes to the image do not alter the record.
        auto& image = dynamic_cast<Image&>(object);
        // The vertical scale is kept because the line is stretched along its length: its width
        // then tells the length and scaleY the thickness.
        passes.back().push_back({image.texture() == line_, image.x(), image.y(), image.rotation(),
                                 image.scaleY(), image.width(), alpha, image.color()});
    }
    // The dabs of a pass, without the line.
    std::vector<Draw> dabs(size_t pass) const {
        std::vector<Draw> out;
        // at() throws for a pass that was never made, so a missing paint step fails the test
        // instead of reading past the end.
        for (const Draw& d : passes.at(pass))
            if (!d.line) out.push_back(d);
        return out;
    }

private:
    engine::render::Texture line_;
};

// The GL context and the baked assets are made once for the suite, while each test gets its own
// car, table, manager and recorder. Time moves only through advance(), so timers fire just when a
// test says so.
class Painting : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The context comes before the assets, whose textures need it, and is deleted after them.
        gl = new testsupport::GlContext(WIDTH, HEIGHT);
        baked = new BakedGroups();
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::START_ASSETS));
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::GARAGE));
        game::SoundManager::init(baked->assets.get());
        game::SoundManager::setDevice(baked->device.get());
    }
    static void TearDownTestSuite() {
        // The sound manager keeps pointers into baked, so it is reset and let go of the assets and
        // the device before baked is deleted.
        game::SoundManager::reset();
        game::SoundManager::release(baked->assets.get());
        game::SoundManager::setDevice(nullptr);
        delete baked;
        delete gl;
    }
    void SetUp() override {
        ASSERT_TRUE(gl->runtime().ok()) << gl->runtime().error();
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        game::Time::clearAllDelays();
        // Brings the shared timers to this test's clock before the manager starts anything on
        // them.
        engine::app::Timers::shared().update(now);
        list.setViewport(0, 0, WIDTH, HEIGHT);
        list.setWindowHeight(HEIGHT);
        list.stage().setColor(0xffffff);
        list.start();
        car =
            std::make_unique<game::Car>(catalogue.cars[0]->clone(), game::Services{*baked->assets});
        car->setDisplay(&list.stage());
        body().setPosition(BODY_AT.x, BODY_AT.y);
        table = list.stage().add<engine::display::Sprite>();
        // Away from the origin on purpose: a particle position left in stage coordinates would be
        // off by (10, 20) and fail the stroke test.
        table->setPosition(10, 20);
        manager = std::make_unique<DrawManager>(*baked->assets);
        // The table is given before setup(), and the recorder comes last to take the place of the
        // body's own canvas. setCanvas(nullptr) goes back to that canvas, as the outline test
        // does.
        manager->table = table;
        manager->setup(*car);
        manager->start();
        manager->setCanvas(&recorder);
    }
    void TearDown() override {
        // The manager works on the car by reference, so it goes first.
        manager.reset();
        car.reset();
        game::Time::clearAllDelays();
        game::PhysicsData::reset();
    }

    game::CarBody& body() const { return *car->carBodySprite; }
    // A body point as a canvas point.
    Point canvasPoint(Point p) const { return {p.x + body().left, p.y + body().top}; }
    void finger(int id, TouchPhase phase, Point bodyPoint) {
        // Adding the body's place is enough because the body is neither scaled nor turned.
        list.stage().processTouch(id, phase, BODY_AT.x + bodyPoint.x, BODY_AT.y + bodyPoint.y);
    }
    // Makes one update with the new time, not a run of 30 ms steps. Tests that advance far
    // therefore look at the last pass instead of counting on a number of them.
    void advance(int64_t ms) { engine::app::Timers::shared().update(now += ms); }
    // One tick of the paint timer.
    void tick() { advance(30); }
    void expectAt(const Draw& d, Point bodyPoint, float tolerance = 1e-3f) const {
        // Points are given relative to the body but recorded relative to the canvas, whose origin
        // lies (left, top) away.
        const Point at = canvasPoint(bodyPoint);
        EXPECT_NEAR(d.x, at.x, tolerance);
        EXPECT_NEAR(d.y, at.y, tolerance);
    }

    static inline testsupport::GlContext* gl = nullptr;
    static inline BakedGroups* baked = nullptr;
    int64_t now = 50'000;
    game::CarSetup catalogue;
    engine::display::DisplayList list{WIDTH, HEIGHT};
    std::unique_ptr<game::Car> car;
    engine::display::Sprite* table = nullptr;
    std::unique_ptr<DrawManager> manager;
    // Initialised when the fixture is constructed, which is after SetUpTestSuite has loaded the
    // assets it reads.
    RecordingCanvas recorder{baked->assets->getTexture("brush1_l")};
};

// Drives the manager directly through touchPoint, lastPoint and touchDown(), without touch events,
// to pin down where each dab of a step falls. A spray moving 100 units from x = -100 makes three
// dabs at t = 0, 1/3 and 2/3, so at -100, -66.7 and -33.3. The brush dabs at -100 and 0 instead.
TEST_F(Painting, EachToolDrawsItsDabsAlongTheStretchOfEveryStep) {
    const struct Case {
        const char* tool;
        float move;  // units the finger moves between two ticks
        size_t dabs;
        float alpha;
        // Whether each dab is turned 0.2 radians further than the one before it.
        bool turns;
        bool line;
        float radius;  // spatter only: the dabs scatter this far about their place
        // Spatter only: the dab's scale falls between 0.1 and 0.2 times this, so 3 gives 0.3 to
        // 0.6.
        float brushScale;
        bool atEnds = false;  // the brush and the pencil dab at both ends of the stretch
    } cases[] = {
        {"draw_brush", 100, 2, 1, true, true, 0, 0, true},
        {"draw_pencil", 0, 2, 1, true, false, 0, 0, true},
        {"draw_spray", 100, 3, 0.5f, true, false, 0, 0},
        {"draw_spray", 0, 1, 0.5f, true, false, 0, 0},
        {"draw_spray_2", 100, 3, 1, false, false, 0, 0},
        {"draw_spray_4", 100, 3, 1, true, false, 80, 1.2f},
        {"draw_spray_6", 100, 2, 1, true, false, 50, 3},
        {"draw_spray_7", 250, 2, 1, false, false, 70, 2.5f},
        {"draw_spray_8", 0, 1, 1, true, false, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " moving " + std::to_string(c.move));
        manager->setBrush(c.tool);
        manager->setColor(0x0000ff);
        recorder.passes.clear();
        const Point from{-100, 10}, to{-100 + c.move, 10};
        // Both points start equal, so touch-down paints a stretch of no length.
        manager->touchPoint = manager->lastPoint = from;
        manager->touchDown();
        ASSERT_EQ(recorder.passes.size(), 1u) << "the first dabs at touch-down";
        manager->touchPoint = to;
        tick();
        ASSERT_EQ(recorder.passes.size(), 2u);
        const auto dabs = recorder.dabs(1);
        ASSERT_EQ(dabs.size(), c.dabs);
        // The turning carries on across passes, so the first dab of the step is measured against
        // the last one of touch-down.
        float rotation = recorder.dabs(0).back().rotation;
        for (size_t i = 0; i < dabs.size(); ++i) {
            const Draw& d = dabs[i];
            // The cans spread their dabs from the start, stopping short of the end.
            const float t = c.atEnds ? float(i) : float(i) / float(c.dabs);
            const Point place{from.x + c.move * t, from.y};
            // Scatter reaches half the radius to either side on each axis: a radius of 80 allows
            // 40. Tools without scatter must hit the place itself.
            expectAt(d, place, c.radius / 2 + 1e-3f);
            EXPECT_FLOAT_EQ(d.alpha, c.alpha);
            EXPECT_NEAR(d.rotation, rotation + (c.turns ? 0.2f : 0), 1e-4);
            rotation = d.rotation;
            if (c.radius > 0) {
                const auto rgb = DrawManager::hexToRgb(d.color);
                EXPECT_EQ(rgb.r, rgb.g) << "one jitter for red and green";
                EXPECT_GE(rgb.r, 0);
                EXPECT_LE(rgb.r, 49);
                EXPECT_EQ(rgb.b, 255) << "blue is not varied";
                // The upper bound is exclusive and the lower one has a little slack for float
                // rounding.
                EXPECT_GE(d.scale, 0.1f * c.brushScale - 1e-5f);
                EXPECT_LT(d.scale, 0.2f * c.brushScale);
            } else {
                EXPECT_EQ(d.color, 0x0000ffu);
            }
        }
        const size_t lines = recorder.passes[1].size() - dabs.size();
        ASSERT_EQ(lines, c.line ? 1u : 0u);
        if (c.line) {
            // The line is drawn after the dabs of its pass. It is anchored at the new point and as
            // long as the stretch.
            const Draw& line = recorder.passes[1].back();
            expectAt(line, to);
            EXPECT_NEAR(line.width, c.move, 1e-3);
            // The absolute value is compared because pi and -pi are the same direction and either
            // may come out.
            EXPECT_NEAR(std::abs(line.rotation), std::numbers::pi, 1e-5)
                << "back towards the start";
            EXPECT_FLOAT_EQ(line.scale, 0.7f);
        }
        // Moved without a tick, so this last stretch of 30 units is still unpainted when the
        // finger lifts.
        manager->touchPoint = {to.x + 30, to.y};
        manager->touchRelease();
        ASSERT_EQ(recorder.passes.size(), 3u) << "the release paints the last stretch";
        expectAt(recorder.dabs(2).front(), to, c.radius / 2 + 1e-3f);
        // The painted point has caught up with the finger, so nothing is left over to join onto
        // the next stroke.
        EXPECT_EQ(manager->lastPoint, manager->touchPoint);
        tick();
        EXPECT_EQ(recorder.passes.size(), 3u) << "no timer after the release";
    }
}

TEST_F(Painting, AFingerOnTheCarPaintsOnEveryTickAndALongStrokeEndsWithACheer) {
    manager->setBrush("draw_spray");
    const struct {
        // The time from touch-down to lift: two ticks of 30 ms and then the rest, so 531 is 30 +
        // 30 + 471. A stroke of exactly 500 ms is still too short to cheer.
        int64_t heldMs;
        bool cheers;
    } strokes[] = {{500, false}, {531, true}};  // the cheer stays once shown
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.heldMs);
        recorder.passes.clear();
        finger(1, TouchPhase::Began, {-50, 0});
        EXPECT_TRUE(manager->isDrawing);
        EXPECT_TRUE(body().maskContainer->isAnimated()) << "the paint shows while it goes on";
        auto* particles = manager->currentparticle->get();
        EXPECT_TRUE(particles->started);
        // The finger is at stage (330, 220), which is (320, 200) once the table's offset of (10,
        // 20) is taken away.
        EXPECT_FLOAT_EQ(particles->emitterX, BODY_AT.x - 50 - 10) << "in the table's space";
        EXPECT_FLOAT_EQ(particles->emitterY, BODY_AT.y - 20);
        EXPECT_TRUE(game::SoundManager::record("Purskia")->playing);

        // A move only records where the finger is. The next tick paints the stretch from -50 to
        // 40, and the one after finds no movement and stamps a single dab at 40.
        finger(1, TouchPhase::Moved, {40, 0});
        EXPECT_EQ(recorder.passes.size(), 1u) << "a move paints nothing by itself";
        tick();
        ASSERT_EQ(recorder.passes.size(), 2u);
        expectAt(recorder.dabs(1).front(), {-50, 0});
        tick();
        ASSERT_EQ(recorder.dabs(2).size(), 1u) << "a finger held still stamps one dab per tick";
        expectAt(recorder.dabs(2).front(), {40, 0});

        advance(s.heldMs - 60);
        finger(1, TouchPhase::Ended, {60, 0});
        EXPECT_FALSE(manager->isDrawing);
        // The release starts its stretch at the last painted point, not at the point where the
        // finger lifts.
        expectAt(recorder.dabs(recorder.passes.size() - 1).front(), {40, 0});
        EXPECT_FALSE(particles->started);
        EXPECT_FALSE(game::SoundManager::record("Purskia")->playing);
        // The cheer is delayed by 500 ms from the release, so it is looked for one millisecond
        // before and then right on time.
        advance(499);
        EXPECT_EQ(body().driver->lastEmotion(), "") << "not before half a second";
        advance(1);
        EXPECT_EQ(!body().driver->lastEmotion().empty(), s.cheers);
        const size_t passes = recorder.passes.size();
        tick();
        EXPECT_EQ(recorder.passes.size(), passes);
    }
}

TEST_F(Painting, ASecondFingerWhileOnePaintsIsIgnored) {
    manager->setBrush("draw_spray_2");
    finger(1, TouchPhase::Began, {0, 0});
    // Placed well away from the first finger, so a dab that followed it would be noticed.
    finger(2, TouchPhase::Began, {200, 100});
    EXPECT_EQ(recorder.passes.size(), 1u) << "no second touch-down";
    finger(2, TouchPhase::Moved, {250, 100});
    tick();
    expectAt(recorder.dabs(1).back(), {0, 0});
    finger(1, TouchPhase::Moved, {30, 0});
    finger(2, TouchPhase::Ended, {250, 100});
    EXPECT_TRUE(manager->isDrawing) << "the other finger's end leaves the stroke going";
    tick();
    ASSERT_EQ(recorder.passes.size(), 3u);
    // The stretch ends at the first finger's 30. Had the second finger's 250 been taken, later
    // dabs would lie beyond it.
    for (const Draw& d : recorder.dabs(2)) EXPECT_LE(d.x, canvasPoint({30, 0}).x);
    finger(1, TouchPhase::Ended, {30, 0});
    EXPECT_FALSE(manager->isDrawing);
    // Touch-down, two ticks and the release make four passes; the second finger added none.
    EXPECT_EQ(recorder.passes.size(), 4u);

    // A stroke begun on the painting table holds off the car's touch area too.
    manager->isDrawing = true;
    // With isDrawing already set, neither the start nor the end of this touch paints, although no
    // other finger is on the car.
    finger(3, TouchPhase::Began, {0, 0});
    finger(3, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(recorder.passes.size(), 4u);
}

TEST_F(Painting, StoppingMidStrokePaintsNothingFurther) {
    manager->setBrush("draw_spray_5");
    finger(1, TouchPhase::Began, {0, 0});
    tick();
    // Together with the tick the stroke has lasted 630 ms, long enough to earn a cheer. Its
    // absence below is therefore due to stop() and not to a short stroke.
    advance(600);
    manager->stop();
    const size_t passes = recorder.passes.size();
    EXPECT_FALSE(manager->isDrawing);
    EXPECT_FALSE(game::SoundManager::record("Purskia")->playing);
    EXPECT_FALSE(body().maskContainer->isAnimated()) << "back to the cached picture";
    EXPECT_FALSE(body().toucharea.onDisplay());
    EXPECT_EQ(manager->currentparticle->get()->parent(), nullptr);
    EXPECT_FALSE(manager->currentparticle->get()->started);

    tick();
    // Events may still arrive for a finger that was down when painting stopped. The tick, the
    // move, the end and a direct touchRelease() must each leave the canvas alone.
    finger(1, TouchPhase::Moved, {80, 0});
    finger(1, TouchPhase::Ended, {80, 0});
    manager->touchRelease();  // as the painting table would at the finger's end
    // Twice the cheer's delay, so one that was still pending would have shown by now.
    advance(1000);
    EXPECT_EQ(recorder.passes.size(), passes);
    EXPECT_EQ(body().driver->lastEmotion(), "") << "no cheer";
    // A second stop() in a row is allowed, and start() still works after it.
    manager->stop();

    manager->start();
    EXPECT_TRUE(body().toucharea.onDisplay());
    finger(2, TouchPhase::Began, {0, 0});
    EXPECT_EQ(recorder.passes.size(), passes + 1) << "a new stroke paints again";
}

TEST_F(Painting, ColoursBrightenTowardsWhiteAndSplitIntoChannels) {
    // Each channel is rounded to the nearest value: black by 10 percent is 25.5, so 26 or 0x1a,
    // and by 50 percent 127.5, so 128 or 0x80. Zero, negative and NaN percentages leave the colour
    // as it is, and more than 100 ends at white.
    const struct {
        uint32_t color;
        double percent;
        uint32_t brightened;
    } cases[] = {
        {0x000000, 10, 0x1a1a1a},
        {0xff0000, 10, 0xff1a1a},
        {0xffffff, 10, 0xffffff},
        {0x336699, 0, 0x336699},
        {0x336699, std::numeric_limits<double>::quiet_NaN(), 0x336699},
        {0x336699, -20, 0x336699},
        {0x336699, 250, 0xffffff},
        {0x000000, 50, 0x808080},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawManager::brightenColor(c.color, c.percent), c.brightened)
            << std::hex << c.color << " by " << c.percent;
    EXPECT_EQ(DrawManager::hexToRgb(0x12ab7f), (DrawManager::Rgb{0x12, 0xab, 0x7f}));
    EXPECT_EQ(DrawManager::rgbToHex(0x12, 0xab, 0x7f), 0x12ab7fu);
}

TEST_F(Painting, ToolsParticlesAndColourLastThroughGarageVisits) {
    auto& clock = engine::anim::AnimationClock::shared();
    manager->setColor(0x000000);
    manager->setBrush("draw_spray_6");
    auto* spray = manager->currentparticle->get();
    EXPECT_EQ(spray->parent(), table) << "the can's particles fly in the table's layer";
    EXPECT_TRUE(clock.contains(spray));
    // A garage visit is stop(), setup() and start() on the same manager. The tool and the colour
    // outlast it, and so does the emitter, since the pointer taken before is used again below.
    manager->stop();
    manager->setup(*car);
    EXPECT_EQ(manager->brushType(), "draw_spray_6");
    EXPECT_EQ(manager->color(), 0x000000u);
    manager->start();
    // stop() took the emitter off the table, so it is put back before its particles are looked at.
    manager->currentparticle->addTo(*table);

    finger(1, TouchPhase::Began, {0, 0});
    clock.advanceTime(0.1);
    ASSERT_EQ(spray->numChildren(), 1);
    auto* puff = spray->getChildAt(0);
    // A particle is a sprite with its picture as the only child looked at here; the tint, texture,
    // growth and fade are read from that picture.
    auto* picture =
        dynamic_cast<Image*>(static_cast<engine::display::Sprite*>(puff)->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->color(), 0x1a1a1au) << "the colour brightened by a tenth";
    EXPECT_EQ(picture->texture(), baked->assets->getTexture("spray_brush"));
    // The puff is now about 0.7 seconds old: fully grown, and past the half second at which fading
    // begins.
    for (int i = 0; i < 6; ++i) clock.advanceTime(0.1);
    EXPECT_FLOAT_EQ(picture->scaleX(), 2) << "grown to twice its size";
    EXPECT_LT(picture->alpha(), 1) << "fading over its last half second";
    finger(1, TouchPhase::Ended, {0, 0});
    // The release stops new puffs but lets those in flight live out their second, so 1.1 seconds
    // empties the emitter.
    for (int i = 0; i < 11; ++i) clock.advanceTime(0.1);
    EXPECT_EQ(spray->numChildren(), 0) << "each gone after a second";

    manager->setBrush("draw_brush");
    auto* brush = manager->currentparticle->get();
    EXPECT_EQ(spray->parent(), nullptr);
    EXPECT_EQ(brush->parent(), table);
    finger(2, TouchPhase::Began, {0, 0});
    // Long enough for one drop to appear and too short for it to be seen.
    clock.advanceTime(0.07);
    ASSERT_EQ(brush->numChildren(), 1);
    auto* drop = static_cast<engine::display::Sprite*>(brush->getChildAt(0));
    EXPECT_FALSE(drop->getChildAt(0)->visible()) << "hidden for its first tenth of a second";
    const float y = drop->y();
    // Another 0.15 seconds takes the drop past its hidden tenth.
    for (int i = 0; i < 3; ++i) clock.advanceTime(0.05);
    EXPECT_TRUE(drop->getChildAt(0)->visible());
    EXPECT_NE(drop->y(), y);

    manager->setBrush("draw_spray");  // a tool picked while the stroke goes on
    EXPECT_FALSE(brush->started) << "the old tool's particles end";
    // This emitter was taken from draw_spray_6 and now runs for draw_spray, so the two cans share
    // one. It starts at once because the finger is still down.
    EXPECT_TRUE(spray->started);
    finger(2, TouchPhase::Ended, {0, 0});
    EXPECT_FALSE(spray->started);
}

// The screen pixels that differ from the white stage.
std::set<std::pair<int, int>> shown(const engine::render::Pixels& screen) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const uint8_t* c = screen.at(x, y);
            // White paint would not be noticed, so the test colours must differ from white in at
            // least one channel.
            if (c[0] != 255 || c[1] != 255 || c[2] != 255) out.insert({x, y});
        }
    return out;
}

// Whether a pixel is the colour `want` over white, at an opacity of a half or more; red and
// green may stray by `redGreen`, blue by a little.
bool mixOfWhiteAnd(const uint8_t* c, DrawManager::Rgb want, int redGreen) {
    const int wanted[] = {want.r, want.g, want.b};
    // Finds the channel where the wanted colour is furthest from white, which shows the opacity
    // most clearly; on a tie the first is kept. For 0xf8312f that is blue, 47.
    int deepest = 0;
    for (int k = 1; k < 3; ++k)
        if (wanted[k] < wanted[deepest]) deepest = k;
    // Solves the mix with white for the opacity. With blue wanted and a red reading of 100 it is
    // 155 / 255, about 0.61. The wanted colour must not be white, or this divides by zero.
    const double opacity = (255.0 - c[deepest]) / (255.0 - wanted[deepest]);
    // Fainter pixels are too close to white to tell one tint from another.
    if (opacity < 0.5) return false;
    for (int k = 0; k < 3; ++k) {
        const double mixed = opacity * wanted[k] + (1 - opacity) * 255;
        if (std::abs(c[k] - mixed) > (k < 2 ? redGreen : 6)) return false;
    }
    return true;
}

// Fills the whole canvas first to learn which screen pixels the body's mask lets through, then
// paints past that outline with each tool and checks that the screen shows paint inside it only.
TEST_F(Painting, PaintShowsInTheChosenColourInsideTheBodysOutlineOnly) {
    // Back to the body's real canvas, since this test reads pixels.
    manager->setCanvas(nullptr);
    manager->table = nullptr;
    // With the body's pictures and the driver hidden, whatever differs from the white stage is
    // paint.
    body().backImage()->setVisible(false);
    body().topImage()->setVisible(false);
    body().driver->setVisible(false);
    auto& canvas = *body().canvasTexture;
    auto render = [&] {
        list.render();
        return gl->readScreen();
    };
    canvas.clear(0x00ff00, 1);
    // The canvas was filled without going through the manager, so the body's picture is brought up
    // to date by hand.
    body().updateImages();
    const auto outline = shown(render());
    ASSERT_GT(outline.size(), 100'000u) << "the outline covers most of the body";

    const char* tools[] = {"draw_brush",   "draw_pencil",  "draw_spray",
                           "draw_spray_2", "draw_spray_4", "draw_spray_5",
                           "draw_spray_6", "draw_spray_7", "draw_spray_8"};
    for (const char* tool : tools)
        for (uint32_t color : {0x0000ffu, 0xf8312fu}) {
            SCOPED_TRACE(std::string(tool) + " " + std::to_string(color));
            canvas.clear();
            manager->setBrush(tool);
            manager->setColor(color);
            // Across the body and out past both ends, slowly enough for the dabs to overlap.
            manager->touchPoint = manager->lastPoint = {-420, -100};
            manager->touchDown();
            // 42 ticks of 20 units each, at a height that crosses the body.
            for (float x = -400; x <= 420; x += 20) {
                manager->touchPoint = {x, -100};
                tick();
            }
            manager->touchRelease();
            // stop() returns the body to its cached picture, so the render below checks that
            // picture and not the live masked one. start() readies the manager for the next colour
            // or tool.
            manager->stop();
            manager->start();
            const auto screen = render();
            const auto painted = shown(screen);

            int outside = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    // Canvas pixel (0, 0) lies (left, top) before the body's point, so this turns
                    // a canvas pixel into a screen pixel.
                    const std::pair<int, int> at{int(BODY_AT.x - body().left) + x,
                                                 int(BODY_AT.y - body().top) + y};
                    if (canvas.pixels().at(x, y)[3] > 0 && !outline.count(at)) ++outside;
                }
            // Without paint beyond the outline in the canvas, the check for strays below would
            // pass without proving that anything was masked.
            EXPECT_GT(outside, 500) << "the stroke went past the outline in the canvas";

            int strays = 0, inColour = 0;
            const auto want = DrawManager::hexToRgb(color);
            // Compared as text: draw_spray_4 to draw_spray_8 sort after draw_spray_3, while the
            // brush, the pencil, draw_spray and draw_spray_2 sort before it. The spatter varies
            // red and green by up to 49, so 50 covers it.
            const int redGreen = std::string(tool) > "draw_spray_3" ? 50 : 6;  // spatter jitter
            for (const auto& p : painted) {
                if (!outline.count(p)) ++strays;
                if (mixOfWhiteAnd(screen.at(p.first, p.second), want, redGreen)) ++inColour;
            }
            EXPECT_EQ(strays, 0) << "paint shows only inside the outline";
            // Only a lower bound, as pixels at soft edges are too faint to count as the colour.
            EXPECT_GT(inColour, 300) << "the chosen colour shows";
        }
}

}  // namespace
