#include "game/garage/GarageContext.h"

#include "game/physics/Car.h"
#include "game/physics/CarBody.h"

namespace game {

Char* GarageContext::driver() const {
    return car && car->carBodySprite ? car->carBodySprite->driver : nullptr;
}

}  // namespace game
