/*
 * Converts a touch's stored stage positions, current and previous, into an object's own space
 * through that object's globalToLocal.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"

namespace engine::display {

render::Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal({globalX, globalY});
}

render::Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

}  // namespace engine::display
