// Gifts and pickups on sensor bodies in a space of their own, their views in one plane, the HUD
// from an empty asset manager: when a gift counts and how many, what collecting a pickup stores,
// and views taken down while they still move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "engine/store/Store.h"
#include "game/physics/BodyPicture.h"
#include "game/proxy/GroundItem.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/utils/GiftsManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/Gift.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/PickUpItem.h"
#include "game/view/Star.h"
#include "tests/store/TempDir.h"

using engine::physics::Body;
using game::Gift;
using game::PickUpItem;
using nlohmann::json;

namespace {

constexpr double STEP = 1.0 / 60;

class Prizes : public ::testing::Test {
protected:
    void SetUp() override {
        game::ObjectPool::instance().purge();
        engine::anim::AnimationClock::shared().purge();
        gifts.emplace();
        gifts->hood = hood.get();
    }
    void TearDown() override { game::ObjectPool::instance().purge(); }

    // A sensor body in the space with the view as its picture and an item record.
    template <class View, class... Args>
    std::shared_ptr<Body> place(Args&&... args) {
        auto* view = plane.add<View>(assets, std::forward<Args>(args)...);
        auto body = Body::create(engine::physics::BodyType::Static);
        body->addShape(engine::physics::Shape::circle(45));
        game::bodyPicture::setPicture(*body, view);
        items.push_back(std::make_unique<game::GroundItem>());
        body->userData().set("groundItem", items.back().get());
        space.addBody(body);
        return body;
    }
    template <class View>
    static View* viewOf(const std::shared_ptr<Body>& body) {
        return dynamic_cast<View*>(game::bodyPicture::picture(*body));
    }
    static bool destroyed(const std::shared_ptr<Body>& body) {
        return (*body->userData().get<game::GroundItem*>("groundItem"))->destroyed;
    }
    void advance(double seconds) {
        for (; seconds > 1e-9; seconds -= STEP) {
            engine::anim::TweenManager::shared().advanceTime(STEP);
            engine::anim::AnimationClock::shared().advanceTime(STEP);
        }
    }
    int counted() const { return hood->giftHood->count; }
    int stars() const {
        int n = 0;
        for (int i = 0; i < plane.numChildren(); ++i)
            n += typeid(*plane.getChildAt(i)) == typeid(game::Star);
        return n;
    }

    engine::assets::AssetManager assets;
    std::unique_ptr<game::Hood> hood =
        std::make_unique<game::Hood>(assets, engine::render::Rect{0, 0, 480, 320});
    std::optional<game::GiftsManager> gifts;
    engine::physics::Space space{{0, 2500}};
    engine::display::Sprite plane;
    std::vector<std::unique_ptr<game::GroundItem>> items;
};

TEST_F(Prizes, AGiftCountsWhenItsRiseEndsAndAPlayCountsAtMostThree) {
    std::shared_ptr<Body> bodies[4];
    for (auto& body : bodies) body = place<Gift>();
    Gift* first = viewOf<Gift>(bodies[0]);
    gifts->collect(*bodies[0]);
    // The ring of stars lies under the gift, which the level no longer moves with its body.
    EXPECT_EQ(stars(), 10);
    EXPECT_EQ(plane.getChildAt(plane.numChildren() - 1), first);
    EXPECT_TRUE(first->hastostop());
    EXPECT_EQ(viewOf<Gift>(bodies[0]), nullptr);
    EXPECT_EQ(bodies[0]->space(), nullptr);
    EXPECT_TRUE(destroyed(bodies[0]));
    advance(1.45);
    EXPECT_EQ(counted(), 0);
    advance(0.1);
    EXPECT_EQ(counted(), 1);
    for (int i = 1; i < 4; ++i) gifts->collect(*bodies[i]);
    advance(1.6);
    EXPECT_EQ(counted(), 3);
    // Floated away, still in its plane.
    advance(1.5);
    EXPECT_EQ(first->parent(), &plane);
    EXPECT_FLOAT_EQ(first->alpha(), 0);
}

TEST_F(Prizes, ViewsTakenDownWhileTheyMoveAreLeftAloneAndACollectedGiftStillCountsOnce) {
    auto early = place<Gift>(), late = place<Gift>(), pickup = place<PickUpItem>("wheel2");
    Gift* earlyView = viewOf<Gift>(early);
    PickUpItem* pickupView = viewOf<PickUpItem>(pickup);
    gifts->collect(*early);
    pickupView->stop();
    advance(0.7);
    // The scene is cleared under them: its plane lets its views go.
    plane.removeChild(earlyView);
    plane.removeChild(pickupView);
    EXPECT_EQ(counted(), 1);
    advance(2);
    EXPECT_EQ(counted(), 1);
    // A gift whose HUD has gone counts nothing and harms nothing.
    Gift* lateView = viewOf<Gift>(late);
    gifts->collect(*late);
    hood.reset();
    advance(0.5);
    plane.removeChild(lateView);
    advance(2);
}

TEST_F(Prizes, APickupSparklesInABoxAroundItsFoot) {
    PickUpItem* view = viewOf<PickUpItem>(place<PickUpItem>("wheel2"));
    const auto& sparkle = view->sparkle();
    EXPECT_EQ(sparkle.emitterY, 30);
    advance(0.5);
    // One every 0.08 s from 0.08 s on, each born within 1.5 x 35 of the middle, rising.
    EXPECT_EQ(sparkle.numChildren(), 6);
    for (int i = 0; i < sparkle.numChildren(); ++i) {
        EXPECT_LT(std::abs(sparkle.getChildAt(i)->x()), 1.5 * 35);
        EXPECT_LT(sparkle.getChildAt(i)->y(), 30 + 35);
    }
}

TEST_F(Prizes, APickupUnlocksItsKeyThroughTheStoreOnce) {
    TempDir dir;
    engine::store::Store store("map_state", dir.path());
    game::LockedItemsMgr unlocks;
    unlocks.init(store);
    auto body = place<PickUpItem>("stick07");
    PickUpItem* view = viewOf<PickUpItem>(body);
    unlocks.collect(*body);
    const auto onDisk = [&](const char* key) {
        return engine::store::Store("map_state", dir.path()).get(key);
    };
    const json locked = *onDisk(game::LockedItemsMgr::LOCKED_KEY);
    EXPECT_EQ(std::count(locked.begin(), locked.end(), "stick07"), 0);
    EXPECT_EQ(locked.size(), game::LockedItemsMgr::defaultLocked().size() - 1);
    EXPECT_EQ(onDisk(game::LockedItemsMgr::NEW_KEY), json{"stick07"});
    EXPECT_TRUE(view->hastostop());
    EXPECT_FALSE(view->sparkle().started);  // its sparkles end where they are
    EXPECT_EQ(view->parent(), &plane);
    EXPECT_EQ(viewOf<PickUpItem>(body), nullptr);
    EXPECT_EQ(body->space(), nullptr);
    EXPECT_TRUE(destroyed(body));
    // A second contact with the same sensor, and a gift's sensor, unlock nothing.
    store.set(game::LockedItemsMgr::NEW_KEY, "untouched");
    unlocks.collect(*body);
    unlocks.collect(*place<Gift>());
    EXPECT_EQ(store.get(game::LockedItemsMgr::NEW_KEY), json("untouched"));
    advance(3);
}

}  // namespace
