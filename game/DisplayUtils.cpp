/*
 * Compares aspect ratios to pick one uniform scale: 100x100 into 200x100 gives 2 covering, 1
 * inside.
 */
#include "game/DisplayUtils.h"

namespace game {

float DisplayUtils::fitIntoRect(float w, float h, float W, float H, bool fillRect) {
    float sX = W / w, sY = H / h;
    bool widerThanTarget = w / h >= W / H;
    if (fillRect) return widerThanTarget ? sY : sX;
    return widerThanTarget ? sX : sY;
}

}  // namespace game
