#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/json/Document.h"
#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/utils/GroundManager.h"
#include "game/utils/Setup.h"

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
    inColumn->userData().set("sprite", static_cast<engine::display::DisplayObject*>(picture));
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
