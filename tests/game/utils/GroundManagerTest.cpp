#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stroke.h"
#include "engine/json/Document.h"
#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "engine/skeleton/Armature.h"
#include "engine/store/Store.h"
#include "game/PhysicsData.h"
#include "game/log.h"
#include "game/physics/BodyPicture.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Camera.h"
#include "game/utils/GiftsManager.h"
#include "game/utils/GroundManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/utils/Setup.h"
#include "game/view/FinishTop.h"
#include "game/view/Gift.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/PickUpItem.h"
#include "game/view/Star.h"
#include "tests/store/TempDir.h"
#include "tests/support/Drain.h"

using engine::display::Sprite;
using engine::physics::Body;
using game::GroundManager;
using nlohmann::json;

namespace {

// A world of three entries: ground4, ground0 (no ground) and ground5.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        json blocks = json::array();
        for (const char* name : {"ground4", "ground0", "ground5"})
            blocks.push_back({{"id", 0}, {"name", name}, {"itemsArray", json::array()}});
        engine::json::Document file(
            {{"startPos", {{"x", 673.6}, {"y", 386}}}, {"dataString", blocks.dump()}},
            "level_1.json");
        auto record = std::make_unique<game::GroundData2>();
        record->dataFromJSON(file.root());
        proxy.scenes[0] = std::move(record);
        world.setup(ground, space, planA, planB, planB2, carPlan);
    }
    void TearDown() override { game::PhysicsData::reset(); }

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& block : world.blocks) out.push_back(block.id);
        return out;
    }
    // A view of 960 by 640 world points whose left edge is at x.
    static engine::render::Rect view(float x) { return {x, -100, 960, 640}; }

    engine::assets::AssetManager assets;
    game::GroundProxy proxy{assets, true, nullptr};
    GroundManager world{assets, proxy};
    engine::physics::Space space{{0, 2500}};
    Sprite ground, planA, planB, planB2, carPlan;
};

}  // namespace

TEST_F(World, SetupBuildsBlockZeroOnlyAndTheStartFromItsLeftEdge) {
    EXPECT_EQ(ids(), std::vector<int>{0});
    const auto& block = world.blocks.front();
    EXPECT_EQ(block.name, "Ground_ground4");
    EXPECT_DOUBLE_EQ(block.body->position().x, 0);
    EXPECT_DOUBLE_EQ(block.body->position().y, 400);
    EXPECT_TRUE(block.body->isStatic());
    EXPECT_TRUE(block.body->cbTypes().has(world.ALL_HIT));
    EXPECT_EQ(ground.numChildren(), 1);
    EXPECT_FLOAT_EQ(block.sprite->scaleX(), 1.01f);
    EXPECT_EQ(block.sprite->numChildren(), 2);  // the ground and its fill below
    EXPECT_DOUBLE_EQ(world.startPosition().x, 673.6 - 512);
    EXPECT_DOUBLE_EQ(world.startPosition().y, 386);
}

TEST_F(World, BlocksStreamOnePerSidePerCallAndNeverRunOut) {
    struct Step {
        float left;
        std::vector<int> blocks;
    };
    const Step steps[] = {
        {-300, {-1, 0, 1}},  // both edges pass a quarter block beyond block 0
        {-300, {-1, 0, 1}},  // nothing more to do
        {5000, {0, 1, 2}},   // a jump: one added, one dropped
        {5000, {1, 2, 3}},  {5000, {2, 3, 4}},  {5000, {3, 4, 5}},
        {5000, {4, 5, 6}},  // 6 covers x 5632..6656: the view's right edge lies inside
        {5000, {4, 5, 6}},  {-4000, {3, 4, 5}},  // mirrored
        {-4000, {2, 3, 4}},
    };
    for (const Step& step : steps) {
        world.cameraPosition(view(step.left));
        EXPECT_EQ(ids(), step.blocks) << step.left;
    }
    for (int i = 0; i < 20; ++i) world.cameraPosition(view(-20000));
    EXPECT_FALSE(world.blocks.empty());
    EXPECT_EQ(space.bodyCount(), world.blocks.size());
}

TEST_F(World, EntriesRepeatToTheRightAndTheFirstGroundStandsLeftOfTheStart) {
    for (int i = 0; i < 8; ++i) world.cameraPosition(view(1024.0f * float(i)));
    for (const auto& block : world.blocks) {
        const char* names[] = {"Ground_ground4", "Ground_ground0", "Ground_ground5"};
        EXPECT_EQ(block.name, names[block.id % 3]) << block.id;
        // No ground, no shapes and no picture.
        EXPECT_EQ(block.body->shapes().empty(), block.id % 3 == 1) << block.id;
        EXPECT_EQ(block.sprite == nullptr, block.id % 3 == 1) << block.id;
    }
    for (int i = 0; i < 12; ++i) world.cameraPosition(view(-1024.0f * float(i)));
    ASSERT_LT(world.blocks.front().id, -2);
    for (const auto& block : world.blocks) {
        if (block.id < 0) {
            EXPECT_EQ(block.name, "Ground_ground4") << block.id;
        }
    }
}

TEST_F(World, ADroppedBlockTakesTheDynamicBodiesOfItsColumnAndItsPicture) {
    world.cameraPosition(view(-300));  // blocks -1, 0, 1
    auto inColumn = Body::create(engine::physics::BodyType::Dynamic, {-1000, -2000});
    inColumn->addShape(engine::physics::Shape::circle(10));
    auto elsewhere = Body::create(engine::physics::BodyType::Dynamic, {200, 0});
    elsewhere->addShape(engine::physics::Shape::circle(10));
    auto picture = carPlan.add<Sprite>();
    game::bodyPicture::setPicture(*inColumn, picture);
    space.addBody(inColumn);
    space.addBody(elsewhere);
    int pictures = ground.numChildren();

    world.cameraPosition(view(100));  // the view's left edge passes block -1's drop line
    EXPECT_EQ(ids(), (std::vector<int>{0, 1}));
    EXPECT_EQ(inColumn->space(), nullptr);
    EXPECT_TRUE(inColumn->shapes().empty());
    EXPECT_EQ(carPlan.numChildren(), 0);
    EXPECT_EQ(elsewhere->space(), &space);
    EXPECT_EQ(ground.numChildren(), pictures - 1);

    world.destroyBody(*inColumn);  // a second time is harmless
    EXPECT_EQ(inColumn->space(), nullptr);
}

TEST_F(World, AnyBodyOfACompoundTakesTheWholeCompoundOut) {
    auto compound = engine::physics::Compound::create();
    auto a = Body::create(engine::physics::BodyType::Dynamic, {100, 0});
    auto b = Body::create(engine::physics::BodyType::Dynamic, {140, 0});
    for (const auto& body : {a, b}) {
        body->addShape(engine::physics::Shape::circle(10));
        compound->addBody(body);
    }
    space.addCompound(compound);
    world.destroyBody(*b);
    EXPECT_EQ(compound->space(), nullptr);
    EXPECT_EQ(a->shapes().size(), 1u);  // left as it was
}

namespace {

using engine::physics::BodyType;
using engine::physics::Shape;

// One item of a level file; `extra` overrides the defaults (a static "stone" at planb 1).
json item(const char* type, double x, json extra = json::object()) {
    json out = {{"type", type}, {"x", x},        {"y", 100},   {"scaleX", 1},
                {"scaleY", 1},  {"rotation", 0}, {"planb", 1}, {"isDynamic", false}};
    out.update(extra);
    return out;
}

std::string params(const json& object) { return object.dump(); }

// A scene whose block 0 holds the given items, on the real physics, with a flat floor at y 1000
// that carries ALL_HIT, and a car (a compound carrying CAR_HIT) to drive into sensors.
class Items : public ::testing::Test {
protected:
    // Block 0 holds `items`; further entries, when given, follow with theirs.
    void build(const json& items, const json& laterEntries = json::array(),
               const char* groundName = "ground0") {
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        json blocks = json::array({{{"id", 0}, {"name", groundName}, {"itemsArray", items}}});
        for (const json& later : laterEntries)
            blocks.push_back({{"id", 0}, {"name", groundName}, {"itemsArray", later}});
        engine::json::Document file(
            {{"startPos", {{"x", 600}, {"y", 0}}}, {"dataString", blocks.dump()}}, "level_1.json");
        auto record = std::make_unique<game::GroundData2>();
        record->dataFromJSON(file.root());
        proxy.scenes[0] = std::move(record);
        world.setup(ground, space, planA, planB, planB2, carPlan);
        world.gameOn = true;
    }
    void TearDown() override { game::PhysicsData::reset(); }

    std::shared_ptr<Body> named(const std::string& name) const {
        for (const auto& body : space.bodies()) {
            auto* n = body->userData().get<std::string>("name");
            if (n && *n == name) return body;
        }
        return nullptr;
    }
    static engine::display::DisplayObject* pictureOf(const Body& body) {
        return game::bodyPicture::picture(body);
    }
    std::shared_ptr<Body> floor() {
        auto body = Body::create(BodyType::Static, {0, 1000});
        body->addShape(Shape::rect(-5000, 0, 10000, 100));
        body->cbTypes().add(world.ALL_HIT);
        space.addBody(body);
        return body;
    }
    std::shared_ptr<Body> ball(engine::physics::Vec2 at, double radius) {
        auto body = Body::create(BodyType::Dynamic, at);
        body->addShape(Shape::circle(radius));
        space.addBody(body);
        return body;
    }
    // A sensor box 100 points wide at x carrying `type`, its level item `source`.
    std::shared_ptr<Body> sensor(double x, engine::physics::CbType type, game::GroundItem* source) {
        auto body = Body::create(BodyType::Static, {x, 0});
        auto shape = Shape::rect(-50, -50, 100, 100);
        shape->setSensorEnabled(true);
        body->addShape(shape);
        body->cbTypes().add(type);
        body->userData().set("groundItem", source);
        space.addBody(body);
        return body;
    }
    // The car drives into the sensor at x from far away, for one step.
    void enter(double x) {
        if (!car) {
            car = engine::physics::Compound::create();
            auto body = Body::create(BodyType::Dynamic, {-9000, 0});
            body->addShape(Shape::circle(10));
            car->addBody(body);
            car->cbTypes().add(world.CAR_HIT);
            space.addCompound(car);
        }
        auto body = car->bodies().front();
        body->setPosition({-9000, 0});
        step(1);
        body->setPosition({x, 0});
        step(1);
    }
    void step(int steps) {
        for (int i = 0; i < steps; ++i) ASSERT_TRUE(space.step(1.0 / 60, 10, 10));
    }

    engine::assets::AssetManager assets;
    game::GroundProxy proxy{assets, true, nullptr};
    GroundManager world{assets, proxy};
    engine::physics::Space space{{0, 2500}};
    Sprite ground, planA, planB, planB2, carPlan;
    std::shared_ptr<engine::physics::Compound> car;
};

}  // namespace

TEST_F(Items, EachItemStandsOnItsPlaneFromTheBlocksCorner) {
    std::vector<std::string> lines;
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    build(json::array({
        item("stone", 10, {{"planb", 0}}),
        item("no_such_body", 20),
        item("stone", 30, {{"isDynamic", true}, {"params", params({{"id", "rock"}})}}),
        item("oneway", 40),
        item("stick4", 50, {{"scaleX", 0.8}}),
        item("flower", 60, {{"graphic", true}, {"params", params({{"plan", "b2"}})}}),
        item("flower", 70, {{"graphic", true}, {"params", params({{"plan", "far"}})}}),
        item("flower", 80, {{"graphic", true}, {"planb", 0}}),
        item("gate", 90, {{"complex", true}}),
    }));
    game::debugSink() = nullptr;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Body not created: Error: Body with name 'no_such_body' does not exist",
                         "Decoration not created: no picture 'flower'",
                         "Item not created: no composite kind 'gate'"}));

    const auto& block = world.blocks.front();
    auto stones = std::vector<std::shared_ptr<Body>>{};
    for (const auto& body : space.bodies())
        if (auto* n = body->userData().get<std::string>("name"); n && *n == "Item_stone")
            stones.push_back(body);
    ASSERT_EQ(stones.size(), 2u);
    auto fixed = stones[0]->isStatic() ? stones[0] : stones[1];
    auto loose = stones[0]->isStatic() ? stones[1] : stones[0];
    EXPECT_DOUBLE_EQ(fixed->position().x, -512 + 10);
    EXPECT_DOUBLE_EQ(fixed->position().y, 77 + 100);
    EXPECT_EQ(pictureOf(*fixed)->parent(), &planB);
    EXPECT_EQ(pictureOf(*loose)->parent(), &planA);
    EXPECT_EQ(*loose->userData().get<std::string>("id"), "rock");
    EXPECT_TRUE(loose->cbTypes().has(world.ALL_HIT));

    auto oneway = named("Item_oneway");
    ASSERT_TRUE(oneway);
    EXPECT_EQ(pictureOf(*oneway), nullptr);
    EXPECT_FLOAT_EQ(pictureOf(*named("Item_stick4"))->scaleX(), 0.4f);
    // Static plain bodies only: the fixed stone, the platform and the stick.
    EXPECT_EQ(block.staticBodies.size(), 3u);

    EXPECT_EQ(planB2.numChildren(), 1);
    EXPECT_EQ(planB.numChildren(), 2);  // the fixed stone and a decoration
    EXPECT_EQ(block.decorations.size(), 2u);
    EXPECT_EQ(block.hiddenDecorations.size(), 1u);  // made for a plane that is not shown

    world.destroyGroundBlock(world.blocks.front());
    EXPECT_EQ(planB2.numChildren(), 0);
    EXPECT_EQ(planB.numChildren(), 0);
}

// A name the world cannot show gives one line, however often it stands in the scene and its
// block is built again, and again at the next play; a name it knows gives none.
TEST_F(Items, EachNameTheWorldCannotShowGivesOneLinePerPlay) {
    bool loaded = false;
    assets.enqueue(std::string(FIXTURES_DIR) + "/assets_ok/loose.png");
    assets.loadQueue({}, [&] { loaded = true; });
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
    std::vector<std::string> lines;
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    const json items = json::array({
        item("loose", 10, {{"graphic", true}}),
        item("flower", 20, {{"graphic", true}}),
        item("flower", 30, {{"graphic", true}}),
        item("gate", 40, {{"complex", true}}),
        item("no_such_body", 50),
        item("stone", 60),
    });
    build(items, json::array({items}), "groundX");
    world.cameraPosition({0, -100, 960, 640});
    ASSERT_EQ(world.blocks.size(), 2u);
    const std::vector<std::string> once = {
        "Ground picture missing: 'groundX'", "Decoration not created: no picture 'flower'",
        "Item not created: no composite kind 'gate'",
        "Body not created: Error: Body with name 'no_such_body' does not exist"};
    EXPECT_EQ(lines, once);
    lines.clear();
    world.setup(ground, space, planA, planB, planB2, carPlan);
    game::debugSink() = nullptr;
    EXPECT_EQ(lines, once);
}

TEST_F(Items, WaterAndLavaGetABandAndOnlyWaterATypeEvenWhenNarrow) {
    build(json::array({item("water", 100, {{"scaleX", 0.05}}), item("lava", 300)}));
    for (const char* name : {"Item_water", "Item_lava"}) {
        auto body = named(name);
        ASSERT_TRUE(body) << name;
        EXPECT_FALSE(body->cbTypes().has(world.ALL_HIT)) << name;
        EXPECT_EQ(body->cbTypes().has(world.WATER_HIT), std::string(name) == "Item_water");
        auto* holder = dynamic_cast<Sprite*>(pictureOf(*body));
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_EQ(holder->parent(), &planA);
        ASSERT_EQ(holder->numChildren(), 2) << name;  // the picture, then its band
        auto* band = dynamic_cast<engine::display::Stroke*>(holder->getChildAt(1));
        ASSERT_NE(band, nullptr);
        EXPECT_GE(band->numVertices(), 2) << name;  // at least one segment, however narrow
    }
    struct Case {
        double width;
        int segments;
    } cases[] = {{0, 1}, {24, 1}, {80, 2}, {378, 8}};
    for (const Case& c : cases) EXPECT_EQ(GroundManager::bandSegments(c.width), c.segments);
}

TEST_F(Items, OnlyAHardImpactRaisesDustAndOnlyWhileTheGameIsOn) {
    build(json::array());
    floor();
    struct Case {
        double speed;
        bool gameOn;
        int puffs;
    } cases[] = {{100, true, 0}, {4000, true, 1}, {4000, false, 0}};
    for (const Case& c : cases) {
        world.gameOn = c.gameOn;
        auto stone = ball({0, 1000 - 21}, 20);  // a mass of about 1.3
        stone->cbTypes().add(world.ALL_HIT);
        stone->setVelocity({0, c.speed});
        step(2);
        EXPECT_EQ(planA.numChildren(), c.puffs) << c.speed << " " << c.gameOn;
        world.destroyBody(*stone);
        planA.removeChildren();
    }
}

TEST_F(Items, AWheelSpinningOnTheSpotSkidsAtEveryStepAndARollingOneNever) {
    build(json::array());
    floor();
    struct Case {
        double speed, spin;
        bool skids;
    } cases[] = {{0, 30, true}, {400, 10, false}};
    for (const Case& c : cases) {
        auto wheel = ball({0, 1000 - 40}, 40);
        wheel->cbTypes().add(world.WHEELS_HIT);
        wheel->cbTypes().add(world.ALL_HIT);
        wheel->setVelocity({c.speed, 0});
        wheel->setAngularVelocity(c.spin);
        step(5);
        if (c.skids)
            EXPECT_GE(carPlan.numChildren(), 4) << c.spin;
        else
            EXPECT_EQ(carPlan.numChildren(), 0) << c.spin;
        world.destroyBody(*wheel);
        carPlan.removeChildren();
    }
}

// A ball thrown up from below the one-way platform passes through it and comes to rest on it;
// the car entering the water throws a drop every 6 points across itself, on the water's top.
TEST_F(Items, TheOneWayPlatformAndTheWaterMeetWhatComesIntoThem) {
    struct Case {
        const char* type;
        engine::physics::Vec2 from, velocity;  // from the item's body; the car when none
        int steps;
        bool endsAbove;                // its centre above the item's top
        std::vector<double> splashes;  // their x, relative to the item's body
    };
    const Case cases[] = {
        {"oneway", {0, 60}, {0, -1500}, 90, true, {}},
        {"water", {0, 0}, {0, 0}, 0, false, {-10, -4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        build(json::array({item(c.type, 600, {{"y", -77}})}));  // the body stands at (88, 0)
        auto placed = named(std::string("Item_") + c.type);
        ASSERT_TRUE(placed);
        const auto at = placed->position();
        const double top = placed->shapes().front()->bounds().y;
        std::vector<double> splashes;
        world.onSplash = [&](const GroundManager::SplashAt& splash) {
            EXPECT_DOUBLE_EQ(splash.top, top);
            splashes.push_back(splash.x - at.x);
        };
        std::shared_ptr<Body> mover;
        if (c.steps > 0) {
            mover = ball(at + c.from, 10);
            mover->setVelocity(c.velocity);
            step(c.steps);
        } else {
            enter(at.x);
            mover = car->bodies().front();
        }
        EXPECT_EQ(mover->position().y < top, c.endsAbove) << mover->position().y;
        EXPECT_EQ(splashes, c.splashes);
        world.destroyBody(*mover);
    }
}

TEST_F(Items, TriggerParametersEachDoTheirPart) {
    build(json::array({item("stone", 10, {{"params", params({{"id", "rock"}})}})}));
    game::Camera camera({0, 0, 960, 640});
    world.camera = &camera;
    auto rock = named("Item_stone");
    ASSERT_TRUE(rock);
    game::GroundItem zoom, removeBlock, removeRock, once;
    zoom.paramsObject = {{"camera_zoom", 2}, {"camera_xofset", 0}};
    removeBlock.paramsObject = {{"removeId", "0"}};  // a block's run index is not an item id
    removeRock.paramsObject = {{"removeId", "rock"}, {"camera_zoom", 0}};
    once.paramsObject = {{"dispose", true}};
    sensor(0, world.TRIGGER_HIT, &zoom);
    sensor(1000, world.TRIGGER_HIT, &removeBlock);
    sensor(2000, world.TRIGGER_HIT, &removeRock);
    auto disposed = sensor(3000, world.TRIGGER_HIT, &once);

    enter(0);
    EXPECT_FLOAT_EQ(camera.maxZoomOut, 0.6f * 2);
    EXPECT_FLOAT_EQ(camera.ofsX_add, 0);
    enter(1000);
    EXPECT_EQ(world.blocks.front().body->space(), &space);
    EXPECT_EQ(rock->space(), &space);
    enter(2000);
    EXPECT_EQ(rock->space(), nullptr);
    EXPECT_FLOAT_EQ(camera.maxZoomOut, 0.6f * 2);  // a zoom of 0 leaves the scale
    // Disposed inside the step that found it: it leaves when the step ends and is stripped at
    // the next streaming step.
    enter(3000);
    EXPECT_EQ(disposed->space(), nullptr);
    world.cameraPosition({-400, -100, 960, 640});
    EXPECT_TRUE(disposed->shapes().empty());
}

TEST_F(Items, TheStartTriggerFiresOnceAndPlaysOnlyThisScenesClip) {
    build(json::array());
    int starts = 0;
    world.onStart = [&] { ++starts; };
    game::GroundItem start, again;
    start.paramsObject = {{"id", "Start"}};
    again.paramsObject = {{"id", "Start"}, {"dispose", false}};
    {
        // A clip of an earlier scene, gone with that scene.
        game::ArmatureClip old(nullptr);
        world.setStartClip(&old, 0);
    }
    build(json::array());
    world.onStart = [&] { ++starts; };
    sensor(0, world.TRIGGER_HIT, &start);
    enter(0);  // no clip in this scene: no crash
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(start.destroyed);

    game::ArmatureClip clip(nullptr);
    world.setStartClip(&clip, 0);
    sensor(1000, world.TRIGGER_HIT, &again);
    enter(1000);
    enter(1000);  // a trigger that stays fires at every new entry
    EXPECT_EQ(starts, 3);
}

TEST_F(Items, TheFinishRunsOncePerPlay) {
    int finishes = 0;
    for (int play = 1; play <= 2; ++play) {
        build(json::array());
        car.reset();
        world.onFinish = [&] { ++finishes; };
        sensor(0, world.FINISH_CB, nullptr);
        sensor(1000, world.FINISH_CB, nullptr);
        enter(0);
        enter(0);
        enter(1000);
        EXPECT_EQ(finishes, play);
    }
}

namespace {

// One of each composite kind in block 0. The sensors stand on the car's line (world y 0) at
// world x 0, 300, 600 and 900; the pinned items hang far to the right, out of the car's way.
json compositeLevel() {
    const json onLine = {{"complex", true}, {"y", -77}};
    auto composite = [&](const char* type, double worldX, json extra = json::object()) {
        json out = onLine;
        out.update(extra);
        return item(type, worldX + 512, out);
    };
    return json::array({
        composite("gift", 0, {{"params", params({{"emotion", "EJ_3"}})}}),
        composite("pickupItem", 300, {{"params", params({{"id", "wheel2"}})}}),
        composite("trigger", 600, {{"params", params({{"dispose", true}})}}),
        composite("finish_place", 900),
        item("finishTop", 900, {{"graphic", true}}),  // after its finish place
        composite("stick3", 3000),
        composite("kaulas", 3500),
        composite("chain", 4000, {{"params", params({{"connect_last", true}})}}),
        composite("chain", 4500, {{"scaleX", 0}}),
        composite("chain", 5000, {{"scaleX", -1}}),
        composite("chain", 5500, {{"scaleY", 0}}),
    });
}

}  // namespace

TEST_F(Items, EachCompositeKindBuildsItsSensorViewOrPinnedBodies) {
    std::vector<std::string> lines;
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    TempDir dir;
    engine::store::Store store("map_state", dir.path());
    game::LockedItemsMgr unlocks;
    unlocks.init(store);
    world.lockedItemMgr = &unlocks;
    build(compositeLevel());
    game::debugSink() = nullptr;
    // The three chains whose scales give no links, or no end of them, build nothing.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_NE(line.find("Chain not created"), std::string::npos);

    struct Sensor {
        double x;
        engine::physics::CbType type;
    };
    const Sensor sensors[] = {{0, world.GIFT_HIT},
                              {300, world.PICKUP_HIT},
                              {600, world.TRIGGER_HIT},
                              {900, world.FINISH_CB}};
    const auto& block = world.blocks.front();
    std::map<double, std::shared_ptr<Body>> byX;
    for (const auto& body : block.staticBodies) byX[body->position().x] = body;
    for (const Sensor& s : sensors) {
        auto body = byX[s.x];
        ASSERT_TRUE(body) << s.x;
        EXPECT_TRUE(body->cbTypes().has(s.type)) << s.x;
        EXPECT_TRUE(body->shapes().front()->sensorEnabled()) << s.x;
        EXPECT_NE(body->userData().get<game::GroundItem*>("groundItem"), nullptr) << s.x;
    }
    EXPECT_NE(dynamic_cast<game::Gift*>(pictureOf(*byX[0])), nullptr);
    EXPECT_EQ(*byX[0]->userData().get<std::string>("emotion"), "EJ_3");
    auto* pickupView = dynamic_cast<game::PickUpItem*>(pictureOf(*byX[300]));
    ASSERT_NE(pickupView, nullptr);
    EXPECT_EQ(pickupView->type, "wheel2");
    EXPECT_TRUE(*byX[600]->userData().get<bool>("dispose"));
    // The finish top that came after its finish place is linked to it.
    auto* finishTop = byX[900]->userData().get<engine::display::DisplayObject*>("finish");
    ASSERT_NE(finishTop, nullptr);
    EXPECT_EQ(block.decorations.back(), *finishTop);

    // A pinned stick's picture is half its scale, a bone's is whole; each hangs on one pin.
    auto stick = named("Item_stick3"), bone = named("Item_kaulas");
    ASSERT_TRUE(stick && bone);
    EXPECT_FLOAT_EQ(pictureOf(*stick)->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(pictureOf(*bone)->scaleX(), 1);
    EXPECT_TRUE(stick->cbTypes().has(world.ALL_HIT));
    EXPECT_EQ(stick->joints().size(), 1u);
    // 147 / 88 rounds to two links: the first pinned to the world and the second, the second
    // to the first and, with connect_last, to the world as well.
    auto first = named("Item_chain_0"), last = named("Item_chain_1");
    ASSERT_TRUE(first && last);
    EXPECT_FALSE(named("Item_chain_2"));
    EXPECT_EQ(first->joints().size(), 2u);
    EXPECT_EQ(last->joints().size(), 2u);
    EXPECT_NE(last->userData().get<game::GroundItem*>("groundItem"), nullptr);
    EXPECT_EQ(block.joints.size(), 5u);

    // Held at both ends, the chain neither falls nor drifts.
    engine::physics::Vec2 top = first->position();
    step(60);
    EXPECT_NEAR(first->position().x, top.x, 2);
    EXPECT_NEAR(first->position().y, top.y, 2);
    EXPECT_LT(last->position().y, top.y + 147);
}

TEST_F(Items, APinnedBodyLeavesWithItsJointsAndADroppedBlockTakesThemAll) {
    build(compositeLevel());
    step(2);
    auto stick = named("Item_stick3");
    ASSERT_TRUE(stick);
    const auto joints = world.blocks.front().joints;
    ASSERT_EQ(joints.size(), 5u);
    // A single body taken out (the fall limit, a trigger) takes its pin along.
    world.destroyBody(*stick);
    for (const auto& joint : joints) {
        bool ofStick = joint->body1() == stick || joint->body2() == stick;
        EXPECT_EQ(joint->space() == nullptr, ofStick);
    }
    world.destroyGroundBlock(world.blocks.front());
    world.blocks.pop_front();
    for (const auto& joint : joints) EXPECT_EQ(joint->space(), nullptr);
    EXPECT_FALSE(named("Item_chain_0"));
    EXPECT_FALSE(named("Item_kaulas"));
    step(5);  // the space steps on without them
}

TEST_F(Items, TheCarCollectsTheGiftAndThePickupAndFinishesOnce) {
    game::ObjectPool::instance().purge();
    engine::anim::AnimationClock::shared().purge();
    TempDir dir;
    engine::store::Store store("map_state", dir.path());
    game::LockedItemsMgr unlocks;
    unlocks.init(store);
    game::Hood hood(assets, {0, 0, 480, 320});
    game::GiftsManager gifts;
    gifts.hood = &hood;
    world.lockedItemMgr = &unlocks;
    world.giftsManager = &gifts;
    int finishes = 0;
    build(compositeLevel());
    world.onFinish = [&] { ++finishes; };

    enter(0);
    enter(300);
    enter(900);
    enter(900);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(unlocks.isLocked("wheel2"));
    const json locked =
        *engine::store::Store("map_state", dir.path()).get(game::LockedItemsMgr::LOCKED_KEY);
    EXPECT_EQ(std::count(locked.begin(), locked.end(), "wheel2"), 0);
    // The gift counts when its rise ends.
    EXPECT_EQ(hood.giftHood->count, 0);
    for (int i = 0; i < 100; ++i) {
        engine::anim::TweenManager::shared().advanceTime(1.0 / 60);
        engine::anim::AnimationClock::shared().advanceTime(1.0 / 60);
    }
    EXPECT_EQ(hood.giftHood->count, 1);

    // Played again: the gift is back, the pickup of an unlocked key is not.
    build(compositeLevel());
    int giftSensors = 0, pickups = 0;
    for (const auto& body : world.blocks.front().staticBodies) {
        giftSensors += body->cbTypes().has(world.GIFT_HIT);
        pickups += body->cbTypes().has(world.PICKUP_HIT);
    }
    EXPECT_EQ(giftSensors, 1);
    EXPECT_EQ(pickups, 0);
    space.clear();
    planA.removeChildren();
    game::ObjectPool::instance().purge();
}

namespace {

// A finish place and its finish top on the car's line at world x 900.
json finishLevel() {
    return json::array({item("finish_place", 900 + 512, {{"complex", true}, {"y", -77}}),
                        item("finishTop", 900 + 512, {{"graphic", true}})});
}

int starsIn(const Sprite& sprite) {
    int stars = 0;
    for (int i = 0; i < sprite.numChildren(); ++i)
        stars += dynamic_cast<const game::Star*>(sprite.getChildAt(i)) != nullptr;
    return stars;
}

}  // namespace

TEST_F(Items, TheFinishThrowsConfettiForASecondAndEightStarBurstsWithTheirSound) {
    game::ObjectPool::instance().purge();
    engine::anim::AnimationClock::shared().purge();
    game::Time::clearAllDelays();
    int64_t now = 1000;
    auto& timers = engine::app::Timers::shared();
    timers.update(now);
    build(finishLevel());
    std::vector<double> pitches;
    world.playAtSpeed = [&](const std::string& name, double volume, double speed) {
        EXPECT_EQ(name, "gift_jump2");
        EXPECT_EQ(volume, 1);
        pitches.push_back(speed);
    };
    bool finished = false;
    world.onFinish = [&] { finished = true; };
    auto* top = dynamic_cast<game::FinishTop*>(world.blocks.front().decorations.back());
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->part1().started);  // still until the finish

    enter(900);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(top->part1().started && top->part2().started);
    timers.update(now);  // the first burst at once
    ASSERT_EQ(starsIn(*top), 16);
    const auto* star = top->getChildAt(top->numChildren() - 1);
    // Around the second emitter's place: 350 to either side, from 350 above to 50 below.
    EXPECT_GE(star->x(), -350);
    EXPECT_LT(star->x(), 350);
    EXPECT_GT(star->y(), -350);
    EXPECT_LE(star->y(), 50);

    for (int i = 1; i <= 8; ++i) {
        timers.update(now += 500);
        EXPECT_EQ(top->part1().started, i < 2) << i;
        EXPECT_EQ(top->part2().started, i < 2) << i;
        EXPECT_EQ(pitches.size(), size_t(std::min(i + 1, 8))) << i;
    }
    for (double pitch : pitches) {
        EXPECT_GE(pitch, 0.8);
        EXPECT_LT(pitch, 1.1);
    }
    game::Time::clearAllDelays();
}

TEST_F(Items, AFinishWhoseTopWasDroppedStillFinishesWithoutStars) {
    game::Time::clearAllDelays();
    // The top stands in block 0, its finish place in block 1 at world x 1024; block 2 is bare.
    build(json::array({item("finishTop", 512, {{"graphic", true}})}),
          json::array({json::array({item("finish_place", 512, {{"complex", true}, {"y", -77}})}),
                       json::array()}));
    world.cameraPosition({0, -100, 960, 640});     // block 1 comes and links to the top
    world.cameraPosition({1100, -100, 960, 640});  // block 0 goes with the top
    ASSERT_EQ(world.blocks.front().id, 1);
    int pitches = 0, finishes = 0;
    world.playAtSpeed = [&](const std::string&, double, double) { ++pitches; };
    world.onFinish = [&] { ++finishes; };
    enter(1024);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game::Time::pending(), 0u);  // no confetti and no bursts to come
    EXPECT_EQ(pitches, 0);
}
