/*
 * Builds the car catalogue from two constant tables and publishes it through a static pointer. The
 * constructor makes the wheels first, because each car picks its starting wheels by index from
 * that list, then clones one shared template per car and fills in what differs. Cars with the same
 * wheel index would share one wheel record.
 */
#include "game/physics/CarSetup.h"

namespace game {

CarSetup* CarSetup::instance = nullptr;

namespace {

using engine::physics::Material;
using engine::physics::Vec2;

struct WheelKind {
    const char* image;
    double scale;
};

// Selector order.
constexpr WheelKind kWheelKinds[] = {
    {"wheel3", 1},  {"wheel1", 1.2},  {"wheel2", 1.3}, {"wheel4", 1},    {"wheel5", 1.1},
    {"wheel6", 1},  {"wheel7", 1},    {"wheel8", 1.1}, {"wheel9", 1.2},  {"wheel10", 1},
    {"wheel11", 1}, {"wheel12", 1.1}, {"wheel13", 1},  {"wheel14", 1.1},
};

struct CarKind {
    int id;
    const char* carbodyImg;
    const char* driverImg;
    engine::render::Point driverPoss;
    int wheel;  // index into the wheel kinds, front and rear
};

// Shelf slot order: slot 2 holds car 4 and slot 3 holds car 3.
constexpr CarKind kCarKinds[] = {
    {1, "mask1", "boy", {100, -70}, 0},
    {2, "mask2", "girl", {90, -65}, 1},
    {4, "mask4", "monkey", {110, -50}, 7},
    {3, "mask3", "dog", {95, -50}, 6},
};

std::shared_ptr<const WheelData> makeWheel(const WheelKind& kind) {
    auto wheel = std::make_shared<WheelData>();
    wheel->size = 80;
    wheel->image = kind.image;
    wheel->material = Material{.elasticity = 0.8,
                               .dynamicFriction = 5,
                               .staticFriction = 5.4,
                               .density = 1.5,
                               .rollingFriction = 0.5};
    wheel->scale = kind.scale;
    wheel->velocityScale = 0.6;
    return wheel;
}

// The values every car shares.
CarData makeTemplate() {
    CarData car;
    car.carbody = "bus_mask";
    car.carbodyBack = "bus_back";
    car.carbodyTop = "bus_top";
    // Spring and guide start from the same point on each side, and rear and front sit at the same
    // height, 182.
    car.joint1_anchor1 = car.line1_anchor1 = Vec2{-160, 182};
    car.joint2_anchor1 = car.line2_anchor1 = Vec2{216, 182};
    car.canvas = engine::render::Rect{20, 2, 730, 382};
    return car;
}

}  // namespace

CarSetup::CarSetup() {
    for (const WheelKind& kind : kWheelKinds) wheels.push_back(makeWheel(kind));
    const CarData model = makeTemplate();
    for (const CarKind& kind : kCarKinds) {
        std::shared_ptr<CarData> car = model.clone();
        car->carbodyImg = kind.carbodyImg;
        // The index counts from 0 in selector order, so car 4 with index 7 gets "wheel8" at scale
        // 1.1. Reordering the wheel table changes the cars' starting wheels.
        car->frontWheel = car->rearWheel = wheels[kind.wheel];
        car->driverImg = kind.driverImg;
        car->driverPoss = kind.driverPoss;
        // Set on the clone, because clone() leaves the id at 0.
        car->id = kind.id;
        cars.push_back(car);
    }
    instance = this;
}

CarSetup::~CarSetup() {
    // A newer catalogue may have taken over the pointer, and destroying an older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

}  // namespace game
