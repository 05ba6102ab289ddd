// The hit sounds of the car body striking sounding level items: the level a hit's impulse gives,
// and real collisions in a built scene, each taking its item's sound and the next variant of the
// one cycle that all hits share.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/json/Document.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/GroundManager.h"
#include "game/utils/InteractionSounds.h"
#include "game/utils/Setup.h"

using engine::physics::Body;
using game::InteractionSounds;
using game::SoundManager;
using nlohmann::json;

TEST(InteractionSounds, AHitSoundsAboveAThousandAndCapsAtSixThousand) {
    struct Case {
        double impulse;
        std::optional<double> level;
    } cases[] = {{0, std::nullopt}, {1000, std::nullopt}, {1001, 1001.0 / 5000},
                 {5000, 1},         {6000, 1.2},          {50000, 1.2}};
    for (const Case& c : cases) {
        auto level = InteractionSounds::hitLevel(c.impulse);
        ASSERT_EQ(level.has_value(), c.level.has_value()) << c.impulse;
        if (level) {
            EXPECT_DOUBLE_EQ(*level, *c.level) << c.impulse;
        }
    }
}

namespace {

// A scene whose block 0 holds a stone, a skull and a pinned stick, and a ball that carries the
// car body's type to throw at them.
class Hits : public ::testing::Test {
protected:
    void SetUp() override {
        SoundManager::reset();
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        json items = json::array();
        const struct {
            const char* type;
            double x;
            bool complex;
        } placed[] = {{"stone", 100, false}, {"skull", 400, false}, {"stick3", 700, true}};
        for (const auto& p : placed)
            items.push_back({{"type", p.type},
                             {"x", p.x},
                             {"y", 300},
                             {"scaleX", 1},
                             {"scaleY", 1},
                             {"rotation", 0},
                             {"planb", 1},
                             {"complex", p.complex},
                             {"isDynamic", false}});
        json blocks = json::array({{{"id", 0}, {"name", "ground0"}, {"itemsArray", items}}});
        engine::json::Document file(
            {{"startPos", {{"x", 600}, {"y", 0}}}, {"dataString", blocks.dump()}}, "level_1.json");
        auto record = std::make_unique<game::GroundData2>();
        record->dataFromJSON(file.root());
        proxy.scenes[0] = std::move(record);
        world.setup(ground, space, planA, planB, planB2, carPlan);
    }
    void TearDown() override {
        game::PhysicsData::reset();
        SoundManager::reset();
    }

    std::shared_ptr<Body> named(const std::string& name) const {
        for (const auto& body : space.bodies())
            if (auto* n = body->userData().get<std::string>("name"); n && *n == name) return body;
        return nullptr;
    }
    // Throws a heavy ball straight down onto the item's top at `speed` and lets it bounce.
    void throwAt(const std::string& item, double speed) {
        auto target = named("Item_" + item);
        ASSERT_TRUE(target) << item;
        auto box = target->bounds();
        auto ball =
            Body::create(engine::physics::BodyType::Dynamic, {box.x + box.width / 2, box.y - 45});
        ball->addShape(engine::physics::Shape::circle(40));
        ball->cbTypes().add(InteractionSounds::instance->CAR_BODY_HIT);
        ball->setVelocity({0, speed});
        space.addBody(ball);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(space.step(1.0 / 60, 10, 10));
        space.removeBody(ball);
    }
    static bool played(const std::string& name) { return SoundManager::record(name) != nullptr; }

    engine::assets::AssetManager assets;
    game::GroundProxy proxy{assets, true, nullptr};
    game::GroundManager world{assets, proxy};
    engine::physics::Space space{{0, 0}};
    engine::display::Sprite ground, planA, planB, planB2, carPlan;
};

}  // namespace

TEST_F(Hits, EachHardHitTakesItsItemsSoundAndTheNextVariantOfTheSharedCycle) {
    throwAt("stone", 50);  // too soft: silent, and no variant is used up
    throwAt("stone", 1500);
    throwAt("skull", 1500);
    throwAt("stick3", 1500);  // a pinned stick has no record: it sounds as wood
    throwAt("stone", 1500);
    for (const char* name : {"akmuo_01", "Atsitrenkia_kaukole2", "medinis_01", "akmuo_03"})
        EXPECT_TRUE(played(name)) << name;
    for (const char* name : {"akmuo_02", "Atsitrenkia_kaukole1", "medinis_02"})
        EXPECT_FALSE(played(name)) << name;
}
