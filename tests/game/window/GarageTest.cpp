// The garage: its per-frame physics step on a hand-made garage, and on the real application,
// headless with a manual clock: the roads in from the shelf, back and to the map by touch, in
// again from the map's garage point, the photo, and the table strip and painting table by touch.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "game/Launcher.h"
#include "game/chars/Char.h"
#include "game/garage/DrawSelector.h"
#include "game/garage/DrawTable.h"
#include "game/garage/Table.h"
#include "game/physics/BodyPicture.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/utils/DrawManager.h"
#include "game/view/GarageHood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"
#include "tests/support/HostilePng.h"

using engine::physics::Body;
using game::Garage;
using game::Launcher;

namespace {

TEST(Garage, EachFrameStepsTheTimeSinceThePreviousOneAtMostAFiftiethOfASecond) {
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    {
        // The inner block ends the garage while the assets and the GL context still exist, and
        // lets the test see afterwards that the instance pointer was cleared.
        Garage garage(game::Services{.assets = assets, .screen = {0, 0, 480, 320}});
        EXPECT_EQ(Garage::instance, &garage);
        EXPECT_FLOAT_EQ(garage.carholder->scaleX(), 1) << "the camera frames (100, 230) at zoom 1";
        // The screen's centre (240, 160) minus the framed point (100, 230) puts the holder at
        // (140, -70).
        EXPECT_FLOAT_EQ(garage.carholder->x(), 240 - 100);
        EXPECT_FLOAT_EQ(garage.carholder->y(), 160 - 230);
        engine::display::Sprite picture;
        auto box = Body::create(engine::physics::BodyType::Dynamic, {100, 200});
        box->addShape(engine::physics::Shape::rect(-10, -10, 20, 20));
        game::bodyPicture::setPicture(*box, &picture);
        garage.space().addBody(box);

        // Gravity 2500 gives the box 2500 units per second more for each second stepped.
        EXPECT_DOUBLE_EQ(garage.frame(10'000), 0.05) << "the first frame of the run";
        // With no earlier frame to measure from, the step is the full 0.05 s cap: 2500 x 0.05 =
        // 125.
        EXPECT_NEAR(box->velocity().y, 125, 1e-9);
        EXPECT_EQ(picture.y(), float(box->position().y)) << "the picture follows its body";
        // Moves the picture away from its body on purpose, so that a picture update in a step of
        // zero length would be noticed.
        picture.setY(0);
        EXPECT_DOUBLE_EQ(garage.frame(10'000), 0) << "a second frame in the same millisecond";
        EXPECT_NEAR(box->velocity().y, 125, 1e-9);
        EXPECT_EQ(picture.y(), 0) << "moves no picture";
        EXPECT_DOUBLE_EQ(garage.frame(10'016), 0.016);
        EXPECT_NEAR(box->velocity().y, 165, 1e-9);
        // Nearly 15 s have passed since the last frame, but the step is capped at 0.05 s, so the
        // speed grows by 125, from 165 to 290. Uncapped, gravity would add over 37000.
        EXPECT_DOUBLE_EQ(garage.frame(25'000), 0.05) << "the first frame after an entry";
        EXPECT_NEAR(box->velocity().y, 290, 1e-9);

        // About three seconds of 16 ms frames let the box fall and settle. It is 20 high with its
        // position at the centre, so on a floor at y = 300 it rests at 290.
        for (int ms = 25'016; ms < 28'000; ms += 16) garage.frame(ms);
        EXPECT_NEAR(box->position().y, 290, 0.5) << "the box rests on the floor at y = 300";
    }
    EXPECT_EQ(Garage::instance, nullptr);
    game::ObjectPool::instance().purge();
}

// Runs the garage inside the real application. The accessors look up Launcher::instance on each
// call, and garage() is checked for null because there is no garage until a car has been picked.
class GarageFlow : public RunningGame {
protected:
    static Launcher& root() { return *Launcher::instance; }
    static Garage* garage() { return root().garage(); }
    // Being on the display is not enough: the cover must be gone too. The tests wait for this
    // before they tap anything in the garage.
    static bool garageShown() { return garage() && garage()->parent() && !garage()->cover(); }

    void toShelf() { ASSERT_TRUE(tapIntoTheShelf()) << "the shelf never faded in"; }
    // Returns as soon as the garage is on the display, with its cover possibly still there, so a
    // caller can check where the car was placed before it has had time to settle.
    void pick(size_t slot) {
        tap(*root().shelf()->cars()[slot]);
        ASSERT_TRUE(runUntil([] { return garage() && garage()->parent(); }))
            << "the garage never appeared";
    }
};

TEST_F(GarageFlow, APickShowsTheCarStandingInTheGarageAndBackReturnsItToTheShelf) {
    toShelf();
    game::ShelfCar& shelfCar = *root().shelf()->cars()[1];
    pick(1);
    Garage& g = *garage();
    game::Car& car = *root().car();
    EXPECT_EQ(g.car, &car);
    EXPECT_EQ(Launcher::getCar(), &car);
    EXPECT_EQ(root().getChildIndex(&g), root().numChildren() - 1) << "the garage on top";
    EXPECT_EQ(root().shelf()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(car.scale, 0.4);
    EXPECT_NEAR(car.position().x, 100, 0.5);
    // One step of at most 0.05 s under gravity 2500 adds 125 units per second, a fall of about 6
    // units, which the tolerance of 10 covers.
    EXPECT_NEAR(car.position().y, 250, 10) << "placed at (100, 250), at most one step ago";
    EXPECT_EQ(car.space(), &g.space());
    EXPECT_EQ(car.carBodySprite->parent(), g.carholder);
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(car.carBodySprite->driver));
    EXPECT_TRUE(g.stepping());

    ASSERT_TRUE(runUntil([] { return garageShown(); })) << "the cover never faded off";
    runFor(2);
    EXPECT_NEAR(car.carbody->rotation(), 0, 0.02) << "the car stands on the floor";
    EXPECT_NEAR(car.carbody->velocity().x, 0, 1);
    EXPECT_NEAR(car.carbody->velocity().y, 0, 1);
    EXPECT_FLOAT_EQ(car.carBodySprite->x(), float(car.position().x)) << "the picture follows";

    tap(g.hood->backButton());
    ASSERT_TRUE(runUntil([] { return root().shelf()->parent() != nullptr; }));
    EXPECT_EQ(g.parent(), nullptr);
    EXPECT_FALSE(g.stepping());
    // The body sprite itself is handed from the shelf car to the physics car and back, so the
    // pointers are compared, not the looks.
    EXPECT_EQ(shelfCar.body(), car.carBodySprite) << "the shelf car takes its body back";

    // The shelf's cover takes touches while it is up, so a tap on the next car has to wait until
    // it is gone.
    ASSERT_TRUE(runUntil([] { return !root().shelf()->cover(); }));
    runFor(1.5);
    pick(2);
    EXPECT_EQ(garage(), &g) << "the same garage again";
    EXPECT_EQ(g.car, &car);
    // The second pick keeps the same Car object and gives it the body from the third shelf car's
    // record.
    EXPECT_EQ(car.carBodySprite, root().shelf()->cars()[2]->cardata->body.get());
    EXPECT_NEAR(car.position().y, 250, 10);

    ASSERT_TRUE(runUntil([] { return garageShown(); }));
    tap(g.hood->mapButton());
    ASSERT_TRUE(runUntil([] { return garage()->parent() == nullptr; }));
    EXPECT_FALSE(g.stepping());
    // Moves the car away while the garage is off the display, so that finding it at x = 100 later
    // proves that entering places it again.
    car.setPosition({900, -40});

    root().openGarage();
    EXPECT_EQ(garage(), &g);
    EXPECT_EQ(root().getChildIndex(&g), root().numChildren() - 1);
    EXPECT_TRUE(g.stepping());
    // No frame runs between openGarage() and this check, so the position can be compared exactly.
    EXPECT_EQ(car.position().x, 100) << "the car stands in its place again";
}

TEST_F(GarageFlow, APhotoClosedAfterTheApplicationWentAwayLeavesTheGarageRunning) {
    toShelf();
    pick(0);
    ASSERT_TRUE(runUntil([] { return garageShown(); }));
    game::GarageHood& hood = *garage()->hood;
    ASSERT_TRUE(hood.running());

    tap(hood.photoButton());
    EXPECT_TRUE(hood.cameraMode());
    EXPECT_FALSE(hood.visible()) << "hidden while the snapshot is taken";
    ASSERT_TRUE(runUntil([&] { return hood.closeButton() != nullptr; }))
        << "the photo never showed";
    EXPECT_TRUE(hood.visible());
    runFor(1);
    // This tap must have no effect while the photo is up; the same button is tapped again at the
    // end, when it must work.
    tap(hood.backButton());
    runFor(0.5);
    EXPECT_EQ(garage()->parent(), &root()) << "the covers take every touch";

    // Two things stop the strip here: the drawings flag and the open photo. Clearing the flag
    // removes just the first, so the strip stays stopped until the photo is closed.
    root().isInGarageDrawings(true);
    EXPECT_FALSE(hood.running());
    root().isInGarageDrawings(false);
    EXPECT_FALSE(hood.running()) << "the strip waits while the photo shows";
    EXPECT_NE(hood.closeButton(), nullptr) << "the photo stays";

    tap(*hood.closeButton());
    EXPECT_FALSE(hood.cameraMode());
    EXPECT_EQ(hood.closeButton(), nullptr);
    EXPECT_TRUE(hood.running()) << "closing the photo starts the strip again";
    runFor(0.5);
    EXPECT_EQ(hood.photoLayer().numChildren(), 0) << "nothing of the photo is left";
    tap(hood.backButton());
    ASSERT_TRUE(runUntil([] { return root().shelf()->parent() != nullptr; }))
        << "the buttons work again";
}

TEST_F(GarageFlow, APhotoClosedAsSoonAsItShowsTakesItsDarkeningAlong) {
    toShelf();
    pick(0);
    ASSERT_TRUE(runUntil([] { return garageShown(); }));
    game::GarageHood& hood = *garage()->hood;
    tap(hood.photoButton());
    ASSERT_TRUE(runUntil([&] { return hood.closeButton() != nullptr; }));
    // runUntil() returns once the close button exists, so this tap comes at the earliest moment.
    // The 1.5 s that follow give a darkening that was still pending time to appear if closing had
    // not cancelled it.
    tap(*hood.closeButton());  // before the darkening has begun
    runFor(1.5);
    EXPECT_EQ(hood.photoLayer().numChildren(), 0) << "the black cover stayed over the garage";
    tap(hood.backButton());
    ASSERT_TRUE(runUntil([] { return root().shelf()->parent() != nullptr; }, 5))
        << "the buttons take touches again";
}

TEST_F(GarageFlow, TheStripPagesByItsButtonsAndAFingerDraggedFromAToolPaintsTheCar) {
    toShelf();
    pick(3);
    ASSERT_TRUE(runUntil([] { return garageShown(); }));
    game::Table& strip = *garage()->hood->table;
    tap(strip.nextButton());
    // The index changes with the tap itself; the wait after it gives the page time to move before
    // the next button is tapped.
    EXPECT_EQ(strip.index(), 1);
    runFor(1.2);
    tap(strip.backButton());
    EXPECT_EQ(strip.index(), 0);
    runFor(2.5);

    // The cast is unchecked and relies on page 0 being the painting table.
    auto& table = static_cast<game::DrawTable&>(strip.page(0));
    game::DrawSelector& pencil = *table.selectors()[1];
    game::DrawManager& paint = *game::DrawManager::instance;
    game::CarBody& body = *root().car()->carBodySprite;
    press(pencil.localToGlobal({0, -80}));
    EXPECT_TRUE(pencil.selected);
    EXPECT_EQ(paint.brushType(), "draw_pencil") << "the touch chose the pencil";
    EXPECT_TRUE(paint.isDrawing) << "and paints at once";
    // The body's own origin is turned into a screen point for the finger. The paint manager
    // records points in the body's coordinates, so the last one must be near (0, 0).
    const engine::render::Point onCar = body.localToGlobal({0, 0});
    drag(onCar);
    runFor(0.2);
    EXPECT_NEAR(paint.lastPoint.x, 0, 1) << "painted up to the finger on the car body";
    EXPECT_NEAR(paint.lastPoint.y, 0, 1);
    release(onCar);
    EXPECT_FALSE(paint.isDrawing);
}

// The garage's bitmaps spoiled in a copy of the application folder whose other
// files link to the baked ones: the palette without its end, the body mask
// claiming 30000 x 30000.
class HostileGarageBitmaps : public GarageFlow {
protected:
    // The folder has to be complete before GarageFlow::SetUp() starts the application, which takes
    // its files from appFolder(). The capture of stderr begins just before that, so messages from
    // loading are caught too.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path baked = APP_DIR;
        fs::create_directories(folder);
        for (const auto& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path copy = folder / fs::relative(entry.path(), baked);
            // The iterator gives a directory before its contents, so the parent exists when a link
            // is made. The links hold the path as built from APP_DIR, which must be absolute,
            // since a relative target would be resolved from the link's own folder.
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
        spoil("palete_bitmap", [](auto png) { return testsupport::truncatedPng(png); });
        spoil("bus_mask_bitmap", [](auto png) { return testsupport::hugePng(png); });
        testing::internal::CaptureStderr();
        GarageFlow::SetUp();
    }
    void TearDown() override {
        // The application is shut down before its files are removed. remove_all() deletes the
        // links themselves and does not follow them, so the baked files stay.
        GarageFlow::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path appFolder() const override { return folder; }

    template <class Spoil>
    void spoil(const std::string& name, Spoil change) {
        const auto file = folder / "assets/textures/ani" / (name + ".png_byte");
        auto bytes = change(*engine::app::Files::read(file));
        // The bytes are read through the link first, then the link is removed. Without the
        // removal, the stream below would write through it and overwrite the baked picture.
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The process id keeps test processes running at the same time from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("garage-app-" + std::to_string(::getpid()));
};

TEST_F(HostileGarageBitmaps, GiveOneLineEachAndTheGarageStillShows) {
    toShelf();
    pick(0);
    ASSERT_TRUE(runUntil([] { return garageShown(); })) << "the garage never showed";
    runFor(0.5);
    const std::string log = testing::internal::GetCapturedStderr();
    std::vector<std::string> broken;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[assets] broken picture") != std::string::npos) broken.push_back(line);
    // Exactly two lines means one per spoiled bitmap: a message repeated during the half second of
    // frames above would raise the count.
    ASSERT_EQ(broken.size(), 2u) << log;
    for (const char* reason : {"the PNG is cut short", "30000x30000, outside"})
        EXPECT_TRUE(std::any_of(broken.begin(), broken.end(), [&](const std::string& l) {
            return l.find(reason) != l.npos;
        })) << reason;
    EXPECT_TRUE(garage()->stepping()) << "the garage runs on without its bitmaps";
}

}  // namespace
