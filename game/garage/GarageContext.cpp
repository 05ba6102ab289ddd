/*
 * Both lookups read the garage's current car each time and give nullptr where a link is absent.
 */
#include "game/garage/GarageContext.h"

#include "game/physics/Car.h"
#include "game/physics/CarBody.h"

namespace game {

CarBody* GarageContext::body() const { return car ? car->carBodySprite : nullptr; }

Char* GarageContext::driver() const {
    CarBody* shown = body();
    return shown ? shown->driver : nullptr;
}

}  // namespace game
