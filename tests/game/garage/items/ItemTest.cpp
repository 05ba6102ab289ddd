// The add-on item family: the table of kinds against its baked pictures, where each kind emits
// from, the hover and plugged looks, a rocket's flame, and the item a level pickup shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/garage/items/Flame.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/PickUpItem.h"
#include "tests/game/utils/BakedGroups.h"

using engine::anim::AnimationClock;
using engine::anim::TweenManager;
using engine::display::Image;
using engine::display::Sprite;
using game::Item;
using game::ItemFactory;
using game::ItemKind;

namespace {

// The cast is to a reference, so a picture that is no Image throws std::bad_cast and fails the
// test there, instead of yielding a null to check.
const engine::render::Texture& textureOf(const engine::display::DisplayObject& picture) {
    return dynamic_cast<const Image&>(picture).texture();
}

// The item anywhere below `root`.
const Item* findItem(const engine::display::DisplayObject& root) {
    // Depth first, and `root` itself counts. The pointer returned is borrowed from the tree and
    // lives no longer than the tree does.
    if (auto* item = dynamic_cast<const Item*>(&root)) return item;
    auto* sprite = dynamic_cast<const Sprite*>(&root);
    // A node that is no Sprite has no children to search: `sprite` is then null and the loop ends
    // before its first step.
    for (int i = 0; sprite && i < sprite->numChildren(); ++i)
        if (const Item* found = findItem(*sprite->getChildAt(i))) return found;
    return nullptr;
}

// The point is in the picture's own pixels, measured from its top left corner. Points exactly on
// an edge count as inside.
bool inside(engine::render::Point p, const engine::render::Texture& picture) {
    return p.x >= 0 && p.y >= 0 && p.x <= picture.width() && p.y <= picture.height();
}

}  // namespace

TEST(ItemKinds, EveryKindFindsItsPicturePlugAndFlameAndItsPointsLieOnItsPicture) {
    ASSERT_EQ(ItemKind::all().size(), 45u);
    BakedGroups baked;
    for (const char* group : {game::AssetsOrganizer::START_ASSETS, game::AssetsOrganizer::GARAGE})
        ASSERT_TRUE(baked.load(group)) << group;
    // The sets drop duplicates, so 45 entries after 45 inserts means that no name, key or type
    // occurs twice.
    std::set<std::string_view> names, keys, types;
    for (const ItemKind& kind : ItemKind::all()) {
        SCOPED_TRACE(std::string(kind.name));
        names.insert(kind.name);
        keys.insert(kind.key);
        types.insert(kind.type);  // one emitter per type: two kinds may not share one
        const auto item = ItemFactory::create(kind.name, *baked.assets);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->plug().texture());
        // A flag's picture is a Sprite of two images, any other is a single Image. For a flag the
        // pivot is measured against the first part, and the second must have a texture too.
        const auto* flagParts = dynamic_cast<const Sprite*>(&item->picture());
        const auto& picture = textureOf(flagParts ? *flagParts->getChildAt(0) : item->picture());
        ASSERT_TRUE(picture);
        if (flagParts) {
            EXPECT_TRUE(textureOf(*flagParts->getChildAt(1)));
        }
        EXPECT_TRUE(inside(kind.pivot, picture));
        // A kind with a flame is checked at the flame's point and its particlePoint is passed
        // over. A kind with neither flame nor particles has just its pivot checked.
        if (kind.flame) {
            EXPECT_TRUE(item->flame()->image().texture());
            EXPECT_TRUE(inside(kind.flame->at, picture));
        } else if (kind.particles) {
            EXPECT_TRUE(inside(kind.particlePoint, picture));
        }
    }
    EXPECT_EQ(names.size(), 45u);
    EXPECT_EQ(keys.size(), 45u);
    EXPECT_EQ(types.size(), 45u);
    // A locked kind is found by its key and goes by it: the items table matches types to keys.
    for (const std::string& key : game::LockedItemsMgr::defaultLocked()) {
        const ItemKind* kind = game::LockedItemsMgr::getClassByType(key);
        // The locked list also holds keys with these prefixes, which belong to no item kind. For
        // them the lookup has to give null; for the rest it has to give a row whose type equals
        // the key.
        if (key.starts_with("wheel") || key.starts_with("spr") || key.starts_with("stick")) {
            EXPECT_EQ(kind, nullptr) << key;
            continue;
        }
        ASSERT_NE(kind, nullptr) << key;
        EXPECT_EQ(kind->type, key);
    }
}

TEST(ItemExhaust, EachKindEmitsFromItsPointRelativeToThePlugPoint) {
    // `from` is the emitting point minus the plug point. An empty `particles` marks a kind that
    // emits nothing, whose position is then not compared; an empty `freq` must come back empty as
    // well.
    struct Case {
        const char* name;
        const char* type;
        std::optional<game::ExhaustKind> particles;
        engine::render::Point from;
        std::optional<double> freq;
    };
    using enum game::ExhaustKind;
    const Case cases[] = {
        // 60 x the flame's size left of the flame: (54 - 159 - 90, 38 - 83).
        {"Rocket1", "item_raketa1", Rocket, {-195, -45}, 2},
        {"Rocket7", "item_raketa7", Rocket, {-150, -44}, 2},
        {"PipeRusty", "item_kaminas_rudas", Black, {-17, -194}, {}},
        // The picture's turn is not applied.
        {"Pipe8", "item_kaminas8", Bubble, {-163, -112}, 2},
        {"PipeGold", "item_kaminas_siaudelis", Bubble, {-61, -207}, 2},
        {"PipeSiaudelis", "item_kaminas6", Bubble, {-57, -234}, 2},
        {"Flag03", "flag03", {}, {}, {}},
    };
    // Nothing is loaded into this manager: types, points and frequencies come out right without
    // any texture.
    const engine::assets::AssetManager assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = ItemFactory::create(c.name, assets);
        EXPECT_EQ(item->type(), c.type);
        EXPECT_EQ(item->particles(), c.particles);
        EXPECT_EQ(item->freq(), c.freq);
        if (c.particles) {
            EXPECT_EQ(item->particlesPosition(), c.from);
        }
    }
    EXPECT_EQ(ItemFactory::create("Rocket11", assets), nullptr);
}

// The tween manager and the animation clock are shared by the whole process. Purging the clock on
// both sides of a test keeps flames left running elsewhere out of the counts and contains() checks
// made here.
class ItemLooks : public ::testing::Test {
protected:
    void SetUp() override { AnimationClock::shared().purge(); }
    void TearDown() override { AnimationClock::shared().purge(); }

    static void run(double seconds) {
        // The small allowance absorbs the rounding of the summed 0.01 steps, so run(0.2) takes 20
        // steps and not 21. Tweens advance before the clock in each step.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            TweenManager::shared().advanceTime(0.01);
            AnimationClock::shared().advanceTime(0.01);
        }
    }
    void expectScales(float plug, float picture) const {
        EXPECT_NEAR(item->plug().scaleX(), plug, 1e-4);
        EXPECT_NEAR(item->picture().scaleX(), picture, 1e-4);
    }

    // Declared before `item` because members are initialised in this order and the factory call
    // below needs a finished manager.
    const engine::assets::AssetManager assets;
    std::unique_ptr<Item> item = ItemFactory::create("Rocket6", assets);
};

TEST_F(ItemLooks, TheHoverLookGrowsOnceAndPluggingAlwaysSettlesAtTheOwnSize) {
    item->returnToNeutral();  // no hover look to leave
    EXPECT_FALSE(TweenManager::shared().isTweening(item->plug()));
    item->prepare();
    run(0.2);
    // The two runs add up to 0.4 s since the first prepare(), by which time the full hover scales
    // must be reached. The second call must neither restart the growth nor add to it.
    item->prepare();  // already on: the growth goes on undisturbed
    run(0.2);
    expectScales(Item::HOVER_PLUG_SCALE, Item::HOVER_PICTURE_SCALE);
    EXPECT_TRUE(item->hovering());

    item->returnToNeutral();
    run(0.05);
    // The return is cut off after 0.05 s, so plugin() starts from scales between the hover look
    // and 1. It must still end at exactly 1 and clear the hover state.
    item->plugin();  // from halfway back
    run(0.4);
    expectScales(1, 1);
    EXPECT_FALSE(item->hovering());
    item->plugin();  // plugged again where it is
    run(0.4);
    expectScales(1, 1);
}

TEST_F(ItemLooks, AFlameGrowsFlickersAndHidesOnlyOnceItHasShrunk) {
    game::Flame& flame = *item->flame();
    EXPECT_FALSE(flame.visible());  // as made
    EXPECT_FLOAT_EQ(flame.scaleX(), Item::FLAME_OFF_SCALE);

    item->flameTurn("on");
    run(0.6);
    EXPECT_TRUE(flame.visible());
    EXPECT_FLOAT_EQ(flame.scaleX(), 1);
    // Its width flickers within 0.7 to 1 of its size, its height stays.
    std::set<float> widths;
    // Twenty samples 0.06 s apart cover 1.2 s of flicker. The upper bound is strict, and more than
    // one distinct width must turn up, or a frozen flame would pass.
    for (int i = 0; i < 20; ++i) {
        run(0.06);
        widths.insert(flame.image().scaleX());
        EXPECT_GE(flame.image().scaleX(), 0.7f * flame.scaleSize - 1e-4);
        EXPECT_LT(flame.image().scaleX(), flame.scaleSize);
        EXPECT_FLOAT_EQ(flame.image().scaleY(), flame.scaleSize);
    }
    EXPECT_GT(widths.size(), 1u);

    item->flameTurn("off");
    run(0.3);
    EXPECT_TRUE(flame.visible());  // still shrinking
    // Turned on again 0.3 s into the shrinking. The 0.6 s run that follows is long enough for a
    // shrink to finish, so one that had survived would have hidden the flame and taken it off the
    // clock.
    item->flameTurn("on");         // cancels the shrinking
    run(0.6);
    EXPECT_TRUE(flame.visible());
    EXPECT_TRUE(AnimationClock::shared().contains(&flame));
    EXPECT_FLOAT_EQ(flame.scaleX(), 1);

    item->flameTurn("off");
    run(0.6);
    EXPECT_FALSE(flame.visible());
    // Once hidden, the flame must also leave the clock, or it would go on being advanced while
    // nobody sees it.
    EXPECT_FALSE(AnimationClock::shared().contains(&flame));
    EXPECT_FLOAT_EQ(flame.scaleX(), Item::FLAME_OFF_SCALE);
    item->flameTurn("bright");  // not a state
    EXPECT_FALSE(TweenManager::shared().isTweening(flame));
}

TEST_F(ItemLooks, OnlyRocketsCarryAFlame) {
    // Holds all the items until the clock is counted at the end. The fixture's own Rocket6 is
    // never turned on here, so it adds nothing to the ten.
    std::vector<std::unique_ptr<Item>> made;
    for (const ItemKind& kind : ItemKind::all()) {
        made.push_back(ItemFactory::create(kind, assets));
        EXPECT_EQ(made.back()->hasFlame(), kind.name.starts_with("Rocket")) << kind.name;
        // Also called on items without a flame, where it must do nothing.
        made.back()->flameTurn("on");
    }
    EXPECT_EQ(AnimationClock::shared().size(), 10u);  // the rockets' flames
}

TEST(Pickups, AnItemPickupShowsANewItemOfItsKeysKindWithTheFlameHidden) {
    const engine::assets::AssetManager assets;
    for (const ItemKind& kind : ItemKind::all()) {
        SCOPED_TRACE(std::string(kind.key));
        const game::PickUpItem pickup(assets, std::string(kind.key));
        const Item* shown = findItem(pickup);
        ASSERT_NE(shown, nullptr);
        // Compares addresses: the item must refer to the very row of the table, not to an equal
        // copy.
        EXPECT_EQ(&shown->kind(), &kind);
        EXPECT_FLOAT_EQ(shown->scaleX(), 0.7f);
        if (shown->flame()) {
            EXPECT_FALSE(shown->flame()->visible());
        }
    }
    // Keys without a row in the table show no item, even when they look like one, as
    // "item_kaminas10" does. The temporary pickup lives until the comparison is done.
    for (const char* key : {"item_kaminas10", "garsas", "flag15", "wheel2"})
        EXPECT_EQ(findItem(game::PickUpItem(assets, key)), nullptr) << key;
}
