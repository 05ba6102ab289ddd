// The items table: the dispensers' choice of the next item, and dragging items from the
// dispensers onto the car body of a hand-made garage and off it again.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/PixelMaskSprite.h"
#include "game/Launcher.h"
#include "game/garage/ItemsSelector.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/Table.h"
#include "game/garage/items/Item.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/SimpleButton.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/GarageHood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using engine::anim::Handle;
using engine::render::Point;
using game::Item;
using game::ItemsSelector;
using game::Launcher;

namespace {

// One letter per item: '.' free, 'n' free and newly unlocked, 'c' on the car, 'l' locked.
std::vector<ItemsSelector::Offer> offers(const std::string& letters) {
    std::vector<ItemsSelector::Offer> all;
    for (char c : letters) all.push_back({c == 'c', c == 'l', c == 'n'});
    return all;
}

TEST(ItemsSelectorChoice, NewKindsFirstThenTheFreeOnesFromTheLastOnwardsThenFromTheStart) {
    const struct {
        const char* items;
        int last;
        std::optional<int> next;
        int lastAfter;
    } cases[] = {
        {".....", -1, 0, 0},  // a fresh dispenser starts at its first kind
        {".....", 1, 2, 2},
        {".....", 4, 0, 0},   // past the end it wraps round
        {"cc...", -1, 2, 0},  // kinds on the car are skipped
        {"l.l..", 1, 3, 2},   // and locked ones
        {"..n..", -1, 2, 0},  // a new kind comes before the free ones
        {"n....", 0, 1, 1},   // but not one behind the search's start
        {".n.n.", 1, 3, 2},
        {"..c.l", 3, 0, 4},             // nothing free from the start on: from the first kind
        {"cc.cc", 2, 2, 3},             // the only free kind again, itself
        {"ccllc", 1, std::nullopt, 2},  // none: the search start stays advanced
        {"", -1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.items) + " after " + std::to_string(c.last));
        int last = c.last;
        EXPECT_EQ(ItemsSelector::getNext(offers(c.items), last), c.next);
        EXPECT_EQ(last, c.lastAfter);
    }
}

// The running application in the garage with the items page in view, the first car picked.
class ItemsOnTheCar : public RunningGame {
protected:
    static Launcher& root() { return *Launcher::instance; }
    static game::Garage& garage() { return *root().garage(); }
    static game::ItemsTable& table() {
        return static_cast<game::ItemsTable&>(garage().hood->table->page(3));
    }
    static ItemsSelector& rockets() { return table().selector(0); }
    static game::CarBody& body() { return *root().car()->carBodySprite; }

    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(tapIntoTheGarage());
        for (int i = 0; i < 3; ++i) garage().hood->table->next();
        runFor(2.5);
    }
    // The strip starts again, as on the next garage entry.
    void restartStrip() {
        garage().hood->stop();
        garage().hood->start();
        runFor(2.5);
    }
    // Presses an item on its plug point, lets its plug point rise above the finger, and lets go
    // with the finger at a point of the body's mask container.
    void dragTo(const Item& item, Point maskPoint) {
        press(item.localToGlobal({0, 0}));
        runFor(0.6);
        const Point to = body().maskContainer->localToGlobal(maskPoint);
        drag(to);
        release(to);
    }
    static std::vector<std::string> recorded() {
        std::vector<std::string> types;
        for (const auto& item : root().car()->data->items.value_or(std::vector<game::ItemData>{}))
            types.push_back(item.type);
        return types;
    }
    static int onBody(const std::string& type) {
        int count = 0;
        for (int i = 0; i < body().itemsHolder->numChildren(); ++i)
            if (auto* item = dynamic_cast<Item*>(body().itemsHolder->getChildAt(i)))
                count += item->type() == type;
        return count;
    }
    static std::string presented(const ItemsSelector& selector) {
        return selector.item() ? selector.item()->type() : "";
    }

    // Where a plug point lands on the body: the finger is this far below it once lifted.
    static constexpr Point ON_THE_BODY{380, 240};
    static constexpr Point FAR_OFF{-400, -300};
};

TEST_F(ItemsOnTheCar, ADispenserOffersItsKindsInTurnAndAKindIsNeverOnTheCarTwice) {
    EXPECT_EQ(presented(rockets()), "item_raketa1");
    EXPECT_EQ(presented(table().selector(3)), "item_kaminas_rudas") << "the locked pipe is skipped";

    Item& first = *rockets().item();
    dragTo(first, ON_THE_BODY);
    EXPECT_EQ(first.parent(), body().itemsHolder);
    EXPECT_TRUE(first.onCar());
    EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});
    runFor(2.2);
    EXPECT_EQ(presented(rockets()), "item_raketa2");

    dragTo(first, {300, 240});  // moved along the body
    EXPECT_EQ(onBody("item_raketa1"), 1);
    EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});

    restartStrip();
    EXPECT_EQ(rockets().items().front().get(), &first) << "the kind on the car keeps its item";
    EXPECT_EQ(presented(rockets()), "item_raketa2");
    EXPECT_EQ(onBody("item_raketa1"), 1);
}

TEST_F(ItemsOnTheCar, AFallLeavesTheRecordAsItWasAndTheNextStripStartDisposesTheFallenItem) {
    Item& first = *rockets().item();
    dragTo(first, ON_THE_BODY);
    runFor(2.2);
    Handle<Item> second = rockets().item();
    dragTo(*second, FAR_OFF);
    EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});
    runFor(1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->onCar());
    EXPECT_EQ(second->parent(), garage().hood->table) << "it lies where it fell";
    EXPECT_EQ(presented(rockets()), "item_raketa3");

    dragTo(first, FAR_OFF);  // pulled off the car
    EXPECT_TRUE(recorded().empty());
    runFor(1);
    EXPECT_FALSE(first.onCar());

    restartStrip();
    EXPECT_FALSE(second) << "the fallen item went with the strip's restart";
    for (int i = 0; i < garage().hood->table->numChildren(); ++i)
        EXPECT_EQ(dynamic_cast<Item*>(garage().hood->table->getChildAt(i)), nullptr);
    EXPECT_EQ(presented(rockets()), "item_raketa1") << "the pulled-off kind is offered again";
}

// A second finger on the item that the first plugs on the car, lifting far off it just after:
// the item stays plugged where the first finger put it, and the record agrees.
TEST_F(ItemsOnTheCar, ASecondFingerOnTheSameItemNeitherTakesTheDropOverNorEndsIt) {
    Handle<Item> item = rockets().item();
    const Point from = item->localToGlobal({0, 0});
    const Point onTheBody = body().maskContainer->localToGlobal(ON_THE_BODY);
    const Point farOff = body().maskContainer->localToGlobal(FAR_OFF);
    fingerAt(SDL_FINGERDOWN, 1, from);
    fingerAt(SDL_FINGERDOWN, 2, from);
    runFor(0.6);
    fingerAt(SDL_FINGERMOTION, 1, onTheBody);
    fingerAt(SDL_FINGERUP, 1, onTheBody);
    runFor(0.3);
    ASSERT_EQ(item->parent(), body().itemsHolder);
    const Point plugged{item->x(), item->y()};
    fingerAt(SDL_FINGERMOTION, 2, farOff);
    fingerAt(SDL_FINGERUP, 2, farOff);
    runFor(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->parent(), body().itemsHolder);
    EXPECT_TRUE(item->onCar());
    EXPECT_EQ((Point{item->x(), item->y()}), plugged) << "it stays where it was plugged";
    EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});
}

TEST_F(ItemsOnTheCar, ItemsOnOneShelfCarStayOnItWhileAnotherCarIsInTheGarage) {
    Handle<Item> first = rockets().item();
    dragTo(*first, ON_THE_BODY);
    game::CarBody& decorated = body();
    runFor(2.2);
    Handle<Item> waiting = rockets().item();

    for (size_t slot : {size_t(1), size_t(0)}) {
        tap(garage().hood->backButton());
        ASSERT_TRUE(runUntil([] { return shown(root().shelf()) && !root().shelf()->cover(); }));
        tap(*root().shelf()->cars()[slot]);
        ASSERT_TRUE(runUntil([] { return shown(root().garage()) && !garage().cover(); }));
        runFor(2.5);
        SCOPED_TRACE("garage with car " + std::to_string(slot));
        ASSERT_TRUE(first) << "the first car's rocket was disposed";
        EXPECT_EQ(first->parent(), decorated.itemsHolder);
        EXPECT_TRUE(first->onCar());
        EXPECT_FALSE(waiting) << "the item left waiting in the dispenser goes";
    }
    EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});
    EXPECT_EQ(rockets().items().front().get(), first.get()) << "back on its car's dispenser";
}

TEST_F(ItemsOnTheCar, AKindUnlockedInALevelComesFirstAndSparklesUntilItIsTaken) {
    root().lockedItemMgr->unlockItem("item_raketa7");
    restartStrip();
    ASSERT_EQ(presented(rockets()), "item_raketa7");
    ASSERT_TRUE(rockets().sparkle());
    EXPECT_TRUE(rockets().sparkle()->started);

    press(rockets().item()->localToGlobal({0, 0}));
    EXPECT_FALSE(root().lockedItemMgr->isNewUnlocked("item_raketa7"));
    EXPECT_FALSE(rockets().sparkle()->started);
}

// The car's items answer touches on the items page only: elsewhere a finger that drags over one
// leaves it plugged where it was.
TEST_F(ItemsOnTheCar, PluggedItemsStayPutUnderFingersOffTheItemsPage) {
    Item& rocket = *rockets().item();
    dragTo(rocket, ON_THE_BODY);
    runFor(2.2);
    ASSERT_EQ(rocket.parent(), body().itemsHolder);
    const Point plugged{rocket.x(), rocket.y()};
    const struct {
        const char* where;
        std::function<void()> go;
    } cases[] = {
        {"the stickers page", [&] { tap(garage().hood->table->backButton()); }},
        {"the shelf", [&] { tap(garage().hood->backButton()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        c.go();
        runFor(3);
        press(rocket.localToGlobal({0, 0}));
        runFor(0.6);
        drag({240, 20});
        release({240, 20});
        runFor(1);
        EXPECT_EQ(rocket.parent(), body().itemsHolder);
        EXPECT_EQ((Point{rocket.x(), rocket.y()}), plugged);
        EXPECT_EQ(recorded(), std::vector<std::string>{"item_raketa1"});
    }
}

}  // namespace
