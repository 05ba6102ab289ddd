/*
 * Builds car bodies and wheels from setup records and checks their layers, driver seats, touch
 * routing, item depth, paint and tyre fades. Most tests make a car with body() and compare child
 * lists through layers(); the clipping test renders into the hidden window and reads pixels back.
 * The window, atlas and driver factory are static and shared by the suite, while the setup records
 * are new for each test. Loading finishes asynchronously, so the suite's set-up has to wait for
 * the atlas and then the drivers before a test may use them.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "GlContext.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayList.h"
#include "engine/display/Quad.h"
#include "engine/render/GlContext.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"
#include "game/chars/Char.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/physics/WheelBody.h"
#include "tests/support/Drain.h"

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using game::CarBody;
using game::CarData;
using game::CarSetup;
using game::WheelBody;

using testsupport::drainUntil;

namespace {

// Binary mode keeps the PNG bytes untouched. A file that cannot be opened gives an empty vector,
// not an error.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One hidden GL window, the fixture car atlas and the fixture drivers for the suite; the
// catalogue for each test. The fixture's bus_top is 718 x 412 and bus_mask is 32 x 16, opaque
// in its left 24 columns, so at 4/3 the paintable outline is x < 32, y < 21.3 of the mask space.
class CarBodyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The engine's record of the GL context is reset before a new window is made, so nothing
        // remembered from an earlier context carries over to this one.
        forgetContext();
        gl = new testsupport::GlContext(480, 320);
        assets = new engine::assets::AssetManager();
        assets->enqueue(std::string(FIXTURES_DIR) + "/car/atlas");
        bool loaded = false;
        assets->loadQueue({}, [&] { loaded = true; });
        // The callback writes to the local `loaded`, so this function must not go on before it has
        // fired. A failed ASSERT leaves just this function, with `factory` still null.
        ASSERT_TRUE(drainUntil([&] { return loaded; }));

        const std::filesystem::path drivers = std::string(FIXTURES_DIR) + "/car/drivers";
        auto json = readBytes(drivers / "drivers.json");
        std::string error;
        auto pack =
            engine::skeleton::SkeletonPack::write(readBytes(drivers / "drivers_atlas.png"),
                                                  std::string(json.begin(), json.end()), &error);
        ASSERT_TRUE(pack) << error;
        factory = new engine::skeleton::SkeletonFactory();
        factory->parseData(*pack, [](bool ok) { EXPECT_TRUE(ok); });
        ASSERT_TRUE(drainUntil([] { return !factory->isDecoding(); }));
    }
    static void TearDownTestSuite() {
        // The factory and the atlas go while their window still exists, and the window goes last.
        // If the set-up stopped early, deleting a null pointer does nothing.
        delete factory;
        delete assets;
        forgetContext();
        delete gl;
    }
    static void forgetContext() { engine::render::GlContext::reset(); }
    // A fatal failure here skips the test body, so no test draws without a working context.
    void SetUp() override { ASSERT_TRUE(gl->runtime().ok()) << gl->runtime().error(); }

    // Slots 0 to 3 are the four cars. The record belongs to `setup`, which the fixture keeps for
    // the length of the test.
    std::unique_ptr<CarBody> body(int slot = 0) {
        return std::make_unique<CarBody>(*setup.cars[slot], *assets, factory);
    }
    // Children in drawing order, the rearmost first. The pointers are borrowed from the sprite.
    static std::vector<DisplayObject*> layers(const Sprite& sprite) {
        std::vector<DisplayObject*> out;
        for (int i = 0; i < sprite.numChildren(); ++i) out.push_back(sprite.getChildAt(i));
        return out;
    }
    // Packs a pixel as 0xRRGGBB and drops its alpha: the bytes 255, 128, 0 become 0xff8000.
    static uint32_t rgb(const engine::render::Pixels& p, int x, int y) {
        const uint8_t* c = p.at(x, y);
        return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    }

    static inline testsupport::GlContext* gl = nullptr;
    static inline engine::assets::AssetManager* assets = nullptr;
    static inline engine::skeleton::SkeletonFactory* factory = nullptr;
    CarSetup setup;
};

}  // namespace

TEST_F(CarBodyTest, LayersFromBackToFront) {
    auto car = body();
    auto* back = car->backImage();
    auto* top = car->topImage();
    ASSERT_EQ(layers(*car), (std::vector<DisplayObject*>{back, car->driver, car->maskContainer, top,
                                                         car->itemsHolder}));
    EXPECT_EQ(back->texture(), assets->getTexture("bus_back"));
    EXPECT_FLOAT_EQ(back->scaleX(), 4.0f / 3);
    EXPECT_FLOAT_EQ(back->scaleY(), 4.0f / 3);
    EXPECT_EQ(back->x(), -359);
    // Half of the 718 x 412 body picture, which puts the body's origin at the middle of it.
    EXPECT_EQ(back->y(), -206);
    EXPECT_EQ(top->texture(), assets->getTexture("bus_top"));
    EXPECT_EQ(top->bounds(car.get()), (engine::render::Rect{-359, -206, 718, 412}));
    EXPECT_FALSE(top->touchable());
    EXPECT_FALSE(car->itemsHolder->touchable());
    EXPECT_EQ(car->itemsHolder->x(), 0);

    auto* box = car->maskContainer;
    EXPECT_EQ(box->x(), -359);
    EXPECT_EQ(box->y(), -206);
    ASSERT_EQ(layers(*box), (std::vector<DisplayObject*>{car->canvasHolder, car->stickersHolder}));
    for (DisplayObject* holder : layers(*box)) {
        EXPECT_EQ(holder->x(), 20);
        EXPECT_EQ(holder->y(), 2);
    }
    EXPECT_FALSE(car->canvasHolder->touchable());
    EXPECT_TRUE(car->stickersHolder->touchable());
    EXPECT_EQ(car->canvasHolder->texture(), car->canvasTexture->texture());
    auto* mask = dynamic_cast<Image*>(box->mask());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->texture(), assets->getTexture("bus_mask"));
    EXPECT_FLOAT_EQ(mask->scaleX(), 4.0f / 3);
    EXPECT_EQ(mask->x(), 0);
    EXPECT_FALSE(box->isAnimated());

    // The body's origin is the canvas point (left, top) = (w/2 - 20, h/2 - 2).
    EXPECT_EQ(car->left, 339);
    EXPECT_EQ(car->top, 204);
    // The car has no parent and sits unmoved, so the global origin is the body's origin. The
    // canvas starts at -359 + 20 = -339 and -206 + 2 = -204, which gives (339, 204) in canvas
    // units.
    auto origin = car->canvasHolder->globalToLocal({0, 0});
    EXPECT_NEAR(origin.x, car->left, 1e-3);
    EXPECT_NEAR(origin.y, car->top, 1e-3);

    // The shadow is owned but not shown, and kept upright.
    ASSERT_TRUE(car->shade);
    EXPECT_FALSE(car->shade.onDisplay());
    EXPECT_EQ(car->shade->texture(), assets->getTexture("shade"));
    EXPECT_EQ(car->shade->pivotX(), 5);
    EXPECT_EQ(car->shade->pivotY(), 54);
    EXPECT_EQ(car->shade->y(), 300);
    // update() turns the shadow by the opposite of the body's angle, so 0.4 on the body becomes
    // -0.4 on the shadow.
    car->setRotation(0.4f);
    car->update();
    EXPECT_FLOAT_EQ(car->shade->rotation(), -0.4f);
    EXPECT_FALSE(car->toucharea.onDisplay());

    // Until this call the box is drawn from a cached picture; from here on it counts as animated
    // and new paint shows.
    car->updateImages();
    EXPECT_TRUE(box->isAnimated());
}

TEST_F(CarBodyTest, EachCarSeatsItsDriverWithItsVoiceLetter) {
    const struct {
        const char* armature;
        const char* letter;
    } drivers[] = {{"Boy", "B"}, {"Girl", "M"}, {"Monkey", "G"}, {"Dog", "L"}};
    // The rows above are in slot order, so a car that seats another slot's driver fails on both
    // armature and letter.
    for (int slot = 0; slot < 4; ++slot) {
        auto car = body(slot);
        const CarData& data = *setup.cars[slot];
        ASSERT_NE(car->driver->armature, nullptr) << slot;
        EXPECT_EQ(car->driver->armature->data().name, drivers[slot].armature);
        EXPECT_EQ(car->driver->charLetter, drivers[slot].letter);
        EXPECT_EQ(car->driver->x(), data.driverPoss->x);
        EXPECT_EQ(car->driver->y(), data.driverPoss->y);
    }
}

TEST_F(CarBodyTest, TouchAreaGoesUnderTheMaskTopAndItemsAndComesOut) {
    auto car = body();
    const auto before = layers(*car);
    auto* sticker = car->stickersHolder->add<Quad>(6, 6);
    sticker->setPosition(4, 4);

    car->turnTouch(false);  // not in: nothing changes
    EXPECT_EQ(layers(*car), before);

    // The second round turns on what is already on: the touch area must stay in its place and not
    // be added twice.
    for (int times = 1; times <= 2; ++times) {
        car->turnTouch(true);
        Image* touch = car->toucharea.get();
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(layers(*car), (std::vector<DisplayObject*>{car->backImage(), car->driver, touch,
                                                             car->maskContainer, car->topImage(),
                                                             car->itemsHolder}))
            << times;
        EXPECT_EQ(touch->bounds(car.get()), (engine::render::Rect{-1500, -1000, 3000, 2000}));
    }
    // Touches anywhere reach the touch area, unless a sticker is under the finger.
    EXPECT_EQ(car->hitTest({1400, 900}), car->toucharea.get());
    // The middle of the car also reaches the touch area, though it lies behind the paint and the
    // top picture, because those do not take touches.
    EXPECT_EQ(car->hitTest({0, 0}), car->toucharea.get());
    // The sticker covers 4 to 10 in its holder, whose origin is at (-left, -top) on the body, so
    // (7, 7) is its centre. In mask space that is (27, 9), inside the outline.
    EXPECT_EQ(car->hitTest({7 - car->left, 7 - car->top}), sticker);

    car->turnTouch(false);
    EXPECT_EQ(layers(*car), before);
    // Taken off the display but still owned by the car, so it can be put back.
    EXPECT_TRUE(car->toucharea);
    car->turnTouch(false);
    EXPECT_EQ(layers(*car), before);
}

TEST_F(CarBodyTest, ItemsLowerOnTheBodyAreDrawnInFront) {
    auto car = body();
    std::vector<Quad*> items;
    // Two items share -20 to pin down ties: they keep the order in which they were added, so
    // items[1] stays behind items[3].
    for (float y : {50.0f, -20.0f, 10.0f, -20.0f}) {
        items.push_back(car->itemsHolder->add<Quad>(4, 4));
        items.back()->setY(y);
    }
    car->sortItems();
    EXPECT_EQ(layers(*car->itemsHolder),
              (std::vector<DisplayObject*>{items[1], items[3], items[2], items[0]}));
}

TEST_F(CarBodyTest, CanvasIsFilledWithTheStretchedPatternFromTheBodysCorner) {
    auto car = body();
    ASSERT_EQ(car->canvasTexture->width(), 730);
    ASSERT_EQ(car->canvasTexture->height(), 382);
    // mask1 (8 x 4) at 8 x 5 from (-20, -2): canvas x 0 to 44, y 0 to 18.
    const auto& paint = car->canvasTexture->pixels();
    // (36, 12) lies within the 44 x 18 painted area, (47, 10) is past its right edge and (30, 21)
    // below it. Unpainted points are judged by alpha alone, as the canvas is clear there.
    const struct {
        int x, y;
        bool painted;
    } points[] = {{1, 1, true},    {30, 10, true},    {36, 12, true},   {47, 10, false},
                  {30, 21, false}, {400, 200, false}, {729, 381, false}};
    for (const auto& p : points) {
        const uint8_t* c = paint.at(p.x, p.y);
        if (p.painted)
            EXPECT_EQ((std::array<int, 4>{c[0], c[1], c[2], c[3]}),
                      (std::array<int, 4>{255, 128, 0, 255}))
                << p.x << "," << p.y;
        else
            EXPECT_EQ(c[3], 0) << p.x << "," << p.y;
    }
}

TEST_F(CarBodyTest, PaintAndStickersShowOnlyInsideTheOutlineFromACachedPicture) {
    engine::display::DisplayList list(480, 320);
    list.setViewport(0, 0, 480, 320);
    list.setWindowHeight(320);
    // White shows wherever nothing is drawn, so "clipped away" can be told from paint and
    // stickers.
    list.stage().setColor(0xffffff);
    list.start();
    // No driver: only the clipped canvas and stickers draw (back and top are transparent).
    auto* car = list.stage().addChild(std::make_unique<CarBody>(*setup.cars[0], *assets, nullptr));
    car->setPosition(359 + 40, 206 + 40);  // mask space (0, 0) at screen (40, 40)
    car->stickersHolder->add<Quad>(4, 4, 0x0000ff)->setPosition(4, 12);   // mask (24, 14)
    car->stickersHolder->add<Quad>(4, 4, 0x0000ff)->setPosition(20, 12);  // mask (40, 14)
    // Renders a frame on every call, then reads it back, so later samples also test that the
    // cached picture is reused correctly.
    auto screen = [&](int maskX, int maskY) {
        list.render();
        return rgb(gl->readScreen(), 40 + maskX, 40 + maskY);
    };
    EXPECT_EQ(screen(26, 8), 0xff8000u) << "paint inside the outline";
    // Mask (50, 8) is canvas (30, 6), which is painted, but the outline ends at x 32. Mask (10, 8)
    // below is the reverse case: inside the outline, yet left of the canvas, which starts at x 20.
    EXPECT_EQ(screen(50, 8), 0xffffffu) << "paint outside the outline";
    EXPECT_EQ(screen(10, 8), 0xffffffu) << "outline left of the canvas";
    EXPECT_EQ(screen(26, 16), 0x0000ffu) << "sticker inside";
    EXPECT_EQ(screen(42, 16), 0xffffffu) << "sticker outside";

    Quad stroke(4, 4, 0x00ff00);
    stroke.setPosition(4, 2);  // canvas (4, 2): mask (24, 4)
    car->canvasTexture->draw(stroke);
    // The stroke is already in the canvas texture, but the box still shows its cached picture, so
    // the old orange is expected. updateImages() makes the next render pick up the green.
    EXPECT_EQ(screen(26, 5), 0xff8000u) << "cached picture";
    car->updateImages();
    EXPECT_EQ(screen(26, 5), 0x00ff00u) << "drawn afresh";
}

TEST_F(CarBodyTest, ARecordWithoutACanvasThrows) {
    CarData bare;
    // The extra parentheses are needed: the preprocessor would otherwise split the braced
    // arguments at their commas.
    EXPECT_THROW((CarBody{bare, *assets, factory}), std::invalid_argument);
}

TEST_F(CarBodyTest, WheelShowsDiscAndTheKindsTyreAtItsScale) {
    for (const auto& kind : setup.wheels) {
        WheelBody wheel(*assets, kind);
        EXPECT_EQ(wheel.data, kind);
        EXPECT_FALSE(wheel.touchable());
        ASSERT_EQ(layers(wheel), (std::vector<DisplayObject*>{wheel.disc(), wheel.tyre()}));
        EXPECT_EQ(wheel.disc()->texture(), assets->getTexture("disc"));
        EXPECT_EQ(wheel.disc()->bounds(&wheel), (engine::render::Rect{-4, -4, 8, 8}));
        // Checked before the comparison below, which two missing textures would also pass.
        ASSERT_TRUE(assets->getTexture(kind->image)) << kind->image;
        EXPECT_EQ(wheel.tyre()->texture(), assets->getTexture(kind->image));
        EXPECT_FLOAT_EQ(wheel.tyre()->scaleX(), float(kind->scale));
        auto tyre = wheel.tyre()->bounds(&wheel);
        // The fixture's tyre pictures are 4 wide and centred on the wheel, so at scale s they run
        // from -2s to 2s.
        EXPECT_NEAR(tyre.x, -2 * kind->scale, 1e-5) << kind->image;
        EXPECT_NEAR(tyre.width, 4 * kind->scale, 1e-5) << kind->image;
        EXPECT_EQ(wheel.tyre()->alpha(), 1);
    }
}

TEST_F(CarBodyTest, SetupReplacesThePicturesAndKeepsAHiddenTyreHidden) {
    auto& tweens = engine::anim::TweenManager::shared();
    WheelBody wheel(*assets, setup.wheels[0]);
    wheel.tireVisibe(false);
    EXPECT_EQ(wheel.tyre()->alpha(), 0);
    // Two changes in a row, so pictures left behind by a setup would show up as more than two
    // children. The new tyre must take over the hidden state, not start out visible.
    wheel.setup(setup.wheels[2]);
    wheel.setup(setup.wheels[5]);
    ASSERT_EQ(wheel.numChildren(), 2);
    EXPECT_EQ(wheel.data, setup.wheels[5]);
    EXPECT_EQ(wheel.tyre()->texture(), assets->getTexture("wheel6"));
    EXPECT_EQ(wheel.tyre()->alpha(), 0);

    wheel.tireVisibe(true, true);
    // Six frames are 0.1 s, partway through the fade; twelve more bring it to 0.3 s, when it must
    // be over.
    for (int i = 0; i < 6; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_GT(wheel.tyre()->alpha(), 0);
    EXPECT_LT(wheel.tyre()->alpha(), 1);
    for (int i = 0; i < 12; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_EQ(wheel.tyre()->alpha(), 1);

    // Hiding at once stops a fade that is still running.
    wheel.tireVisibe(true, true);
    wheel.tireVisibe(false);
    // Twenty frames are a third of a second, longer than the whole fade, so a tween still alive
    // would have raised the alpha by now.
    for (int i = 0; i < 20; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_EQ(wheel.tyre()->alpha(), 0);
    EXPECT_FALSE(wheel.tireVisible());
}
