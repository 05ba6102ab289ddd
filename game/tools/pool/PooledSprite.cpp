/*
 * Switches one flag between free and living, so that a life starts and ends once.
 */
#include "game/tools/pool/PooledSprite.h"

#include "game/tools/pool/ObjectPool.h"

namespace game {

void PooledSprite::destroy() {
    if (destroyed_) return;
    // Set before returnObj, which calls destroy() again; that inner call then stops at the check
    // above.
    destroyed_ = true;
    ended();
    ObjectPool::instance().returnObj(this);
}

bool PooledSprite::revive() {
    if (!destroyed_) return false;
    destroyed_ = false;
    return true;
}

}  // namespace game
