#pragma once
// The add-on items page of the garage's table strip: four dispensers (rockets, flags and lamps,
// horns, pipes) from which the child drags items onto the car body. An item dropped on the body
// plugs on there, one dropped just off it snaps on, any other falls away and later returns to
// its dispenser; items on the car can be dragged again. The car's record follows every change.

#include <array>
#include <optional>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/anim/Tweenable.h"
#include "engine/display/Touch.h"
#include "engine/render/Point.h"
#include "game/garage/BodyMask.h"
#include "game/garage/GarageContext.h"
#include "game/garage/ITable.h"
#include "game/tools/display/FingerDrag.h"

namespace game {

class Car;
class Char;
class Item;
class ItemsSelector;
struct Services;

class ItemsTable : public ITable {
public:
    static constexpr ITable::CameraSetting CAMERA{0.9f, 30};
    static constexpr int SELECTORS = 4;
    // The plug point comes to sit this far above the finger while an item is dragged.
    static constexpr float LIFT = 30;
    // How far a dropped item that misses the car falls, and in what time.
    static constexpr float FALL = 900;
    static constexpr double FALL_SECONDS = 0.7;

    // Builds the dispensers and starts decoding the body mask.
    ItemsTable(const Services& services, const GarageContext& garage);

    // Every strip start: each dispenser's items are made anew, but for the kinds on the car.
    void setupItems();
    void unlockItem(const std::string& key) override;
    void start() override;
    void stop() override;
    // Whether a point of the body's mask container lies on the body.
    bool hit(engine::render::Point p) const { return mask_.hit(p); }

    ItemsSelector& selector(int index) const { return *selectors_[index]; }

private:
    // The finger's offset from the dragged item's origin, in drag-layer units; its vertical part
    // eases towards the lift.
    struct Hold : engine::anim::Tweenable {
        Hold();
        float x = 0, y = 0;
    };
    struct Drag {
        engine::anim::Handle<Item> item;
        Hold hold;
        engine::render::Point finger;
    };

    // The drag's steps, each while a car stands in the garage.
    void grab(Item& item, const engine::display::Touch& touch);
    void move(Item& item, const engine::display::Touch& touch);
    void release(Item& item, const engine::display::Touch& touch);
    // Plugs the item onto the car's items layer, moving it by `shift` as it settles.
    void plug(Item& item, Car& car, std::optional<engine::render::Point> shift);
    void fall(Item& item, Car& car);
    void follow(Item& item);
    // The plug point in the body's mask container: the finger less the hold offset, which is
    // divided by `scale` to turn it into body units.
    engine::render::Point plugPoint(const engine::display::Touch& touch, const Car& car,
                                    float scale) const;

    GarageContext garage_;
    std::array<ItemsSelector*, SELECTORS> selectors_{};
    BodyMask mask_;
    // One item is dragged at a time, by the finger that took it, in the strip (the drag layer).
    FingerDrag<Item> fingers_;
    Drag drag_;
    engine::anim::Handle<Char> driver_;
    // The items layer of the car the page is started for: it takes touches only meanwhile.
    engine::anim::Handle<engine::display::Sprite> itemsLayer_;
};

}  // namespace game
