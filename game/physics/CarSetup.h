#pragma once
// The catalogue of the game's cars: the fourteen wheel kinds in the order of the garage's wheel
// selector and the four cars of the shelf by slot, each with its driver and starting wheels.
// Built once; the latest built is `instance`.

#include <memory>
#include <vector>

#include "game/physics/CarData.h"
#include "game/physics/WheelData.h"

namespace game {

class CarSetup {
public:
    static CarSetup* instance;

    CarSetup();
    ~CarSetup();
    CarSetup(const CarSetup&) = delete;
    CarSetup& operator=(const CarSetup&) = delete;

    // The four cars by shelf slot 0 to 3.
    std::vector<std::shared_ptr<CarData>> cars;
    // The fourteen wheel kinds in selector order.
    std::vector<std::shared_ptr<const WheelData>> wheels;
};

}  // namespace game
