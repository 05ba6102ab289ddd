// A car built by touch in the running garage, with new wheels, add-on items and stickers, keeps
// its record and its body picture's layers through the map, a scene, and back to the shelf.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/ItemsSelector.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/StickSelector.h"
#include "game/garage/Table.h"
#include "game/garage/WheelSelector.h"
#include "game/garage/WheelsTable.h"
#include "game/garage/items/Item.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/WheelBody.h"
#include "game/physics/WheelData.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/GarageHood.h"
#include "game/view/Hood.h"
#include "game/view/ShelfCar.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

using engine::display::DisplayObject;
using engine::render::Point;
using game::Launcher;

namespace {

// This and garage() dereference without a check, so a test must first have seen the application,
// and for garage() the garage, come up.
Launcher& root() { return *Launcher::instance; }
game::Garage& garage() { return *root().garage(); }
template <class Page>
Page& page(int index) {
    // The cast is unchecked, so index and type must agree: page 1 holds the wheels, 2 the stickers
    // and 3 the items.
    return static_cast<Page&>(garage().hood->table->page(index));
}
bool onTop(const DisplayObject* screen) {
    // Last among the root's children means drawn over the other screens. The null and parent
    // checks come first, so the index is asked for a real child.
    return screen && screen->parent() == &root() &&
           root().getChildIndex(screen) == root().numChildren() - 1;
}

std::string placed(const DisplayObject& object) {
    char text[96];
    // Rounding to one or two decimals lets the looks be compared as text without tiny float
    // differences counting as changes.
    std::snprintf(text, sizeof text, " at %.1f,%.1f turned %.2f scaled %.2f", object.x(),
                  object.y(), object.rotation(), object.scaleX());
    return text;
}

// The car's record and its body picture's item and sticker layers, one line a part.
std::vector<std::string> look(const game::Car& car) {
    // The front wheel comes first: wheel5 in front and wheel1 behind give "record wheels wheel5
    // wheel1".
    std::vector<std::string> lines = {"record wheels " + car.data->frontWheel->image + " " +
                                      car.data->rearWheel->image};
    const game::CarBody& body = *car.carBodySprite;
    // A record with no item list counts as an empty one. The loop runs over a copy, but each copy
    // still points to the same item object.
    for (const game::ItemData& item : car.data->items.value_or(std::vector<game::ItemData>{})) {
        // A recorded item may have no object, or one that sits elsewhere. Its line then says so in
        // place of a position, so losing the item from the body changes the look.
        const bool onBody = item.item && item.item->parent() == body.itemsHolder;
        lines.push_back("record item " + item.type +
                        (onBody ? placed(*item.item) : std::string(" off the body")));
    }
    for (int i = 0; i < body.itemsHolder->numChildren(); ++i) {
        // A child of another type gives a line of its own, so a stray object in the layer shows up
        // in the comparison.
        const auto* item = dynamic_cast<const game::Item*>(body.itemsHolder->getChildAt(i));
        lines.push_back("items layer " + (item ? item->type() + placed(*item) : "not an item"));
    }
    for (int i = 0; i < body.stickersHolder->numChildren(); ++i) {
        const DisplayObject& sticker = *body.stickersHolder->getChildAt(i);
        lines.push_back("stickers layer " + sticker.name() + placed(sticker));
    }
    return lines;
}

// Adds the garage's gestures to the running application. The put methods press what is on display,
// so showPage must first have brought up the matching page.
class CarRoundTrip : public RunningGame {
protected:
    // Presses a wheel, sticker or item, lets it rise above the finger, and lets go at a stage
    // point found once it is held: a grab places the wheels' drop zones.
    void dragTo(Point from, const std::function<Point()>& target, double lift) {
        press(from);
        runFor(lift);
        const Point to = target();
        drag(to);
        release(to);
        // Gives the dropped part time to settle before the next gesture or look.
        runFor(1.2);
    }
    // Steps forwards only, so `index` must not lie before the current page; the test visits 1, 2
    // and 3 in that order. The wait lets the strip stop moving before positions on it are read.
    void showPage(int index) {
        while (garage().hood->table->index() != index) garage().hood->table->next();
        runFor(2.5);
    }
    // If no shown selector has this kind, nothing is dragged; the test notices through its check
    // of the record's wheels.
    void putWheel(const std::string& kind, game::WheelsTable::Wheel wheel) {
        auto& table = page<game::WheelsTable>(1);
        for (game::WheelSelector* s : table.shownSelectors())
            if (s->type == kind) {
                dragTo(
                    at(*s),
                    [&table, wheel] {
                        const auto& area = table.hitArea(wheel);
                        // The area's position is in the table's coordinates, while a drag needs a
                        // stage point.
                        return table.localToGlobal({area.x(), area.y()});
                    },
                    0.1);
            }
    }
    void putSticker(const std::string& key, Point canvasPoint) {
        game::StickSelector& sticker = *page<game::DecorationsTable>(2).sticker(key);
        // Bounds measured against the stage, so their centre can be pressed as it is.
        const auto box = sticker.picture().bounds(&app->gpu().stage());
        const game::CarBody& body = *root().car()->carBodySprite;
        dragTo(
            {box.x + box.width / 2, box.y + box.height / 2},
            [&body, canvasPoint] { return body.canvasHolder->localToGlobal(canvasPoint); }, 0.4);
    }
    void putItem(int dispenser, Point maskPoint) {
        game::Item& item = *page<game::ItemsTable>(3).selector(dispenser).item();
        const game::CarBody& body = *root().car()->carBodySprite;
        dragTo(
            item.localToGlobal({0, 0}),
            [&body, maskPoint] { return body.maskContainer->localToGlobal(maskPoint); }, 0.6);
    }
};

TEST_F(CarRoundTrip, ACarBuiltInTheGarageComesBackFromASceneWithTheSameRecordAndLayers) {
    ASSERT_TRUE(tapIntoTheGarage());
    // This reference and the next are used to the end, across every change of screen, so the test
    // also relies on both objects living on while other screens show.
    game::ShelfCar& shelfCar = *root().shelf()->cars()[0];
    game::Car& car = *root().car();

    showPage(1);
    putWheel("wheel5", game::WheelsTable::FRONT);
    putWheel("wheel1", game::WheelsTable::REAR);
    showPage(2);
    putSticker("stick01", {200, 150});
    putSticker("stick02", {500, 250});
    showPage(3);
    putItem(0, {300, 240});
    putItem(1, {380, 240});
    putItem(2, {460, 240});

    // The look that every later stop is compared with. The checks after it make sure that the
    // wheels, three items and two stickers really arrived, as an equal but bare car would
    // otherwise pass.
    const std::vector<std::string> built = look(car);
    ASSERT_EQ(built.front(), "record wheels wheel5 wheel1");
    ASSERT_EQ(car.frontWheelGr->data->image, "wheel5");
    ASSERT_EQ(car.rearWheelGr->data->image, "wheel1");
    ASSERT_EQ(car.data->items.value_or(std::vector<game::ItemData>{}).size(), 3u);
    ASSERT_EQ(car.carBodySprite->itemsHolder->numChildren(), 3);
    ASSERT_EQ(car.carBodySprite->stickersHolder->numChildren(), 2);

    tap(garage().hood->mapButton());
    // Waits until the map is in front and its cover is gone before tapping on it.
    ASSERT_TRUE(runUntil([] { return onTop(root().map()) && !root().map()->cover(); }));
    tap(root().map()->button(0));
    ASSERT_TRUE(runUntil([] { return root().game() && root().game()->isSetUp(); }));
    game::Game& level = *root().game();
    ASSERT_TRUE(runUntil([] { return !root().black.onDisplay(); }));  // the opening
    // The scene must use the very same body object, not a likeness; the look below then shows that
    // nothing on it was moved or dropped.
    EXPECT_EQ(level.car->carBodySprite, car.carBodySprite);
    EXPECT_EQ(look(*level.car), built) << "in the scene";
    EXPECT_EQ(level.car->frontWheelGr->data->image, "wheel5");
    EXPECT_EQ(level.car->rearWheelGr->data->image, "wheel1");

    // The way back goes by map and garage to the shelf, and the look is compared again at the last
    // two.
    tap(level.menu()->exitButton());
    ASSERT_TRUE(runUntil([] { return onTop(root().map()) && !root().map()->cover(); }));
    tap(root().map()->garagePoint());
    ASSERT_TRUE(runUntil([] { return onTop(root().garage()) && !garage().cover(); }));
    EXPECT_EQ(look(car), built) << "back in the garage";
    tap(garage().hood->backButton());
    ASSERT_TRUE(runUntil([] { return onTop(root().shelf()) && !root().shelf()->cover(); }));

    EXPECT_EQ(shelfCar.body(), car.carBodySprite) << "the shelf took the body back";
    EXPECT_EQ(look(car), built) << "on the shelf";
    // The shelf car has wheel objects of its own, which the look does not cover, so they are
    // checked apart.
    EXPECT_EQ(shelfCar.frontWheel()->data->image, "wheel5");
    EXPECT_EQ(shelfCar.rearWheel()->data->image, "wheel1");
}

}  // namespace
