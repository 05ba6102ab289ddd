/*
 * Takes a dying object off its pool's list, so that no dangling pointer stays there.
 */
#include "game/tools/pool/IPoolable.h"

#include "game/tools/pool/ObjectPool.h"

namespace game {

IPoolable::~IPoolable() {
    if (pool_) pool_->forget(this);
}

}  // namespace game
