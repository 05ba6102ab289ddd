#pragma once
// The base of pooled sprites that end their own life: free at birth, and
// handed back to their pool (so out of their parent) by destroy().

#include "engine/display/Sprite.h"
#include "game/tools/pool/IPoolable.h"

namespace game {

class PooledSprite : public engine::display::Sprite, public IPoolable {
public:
    bool destroyed() const final { return destroyed_; }
    // Marks it free, runs ended() and returns it to its pool; nothing when free.
    void destroy() final;

protected:
    // Starts a life: false, changing nothing, while a life is running.
    bool revive();
    // What a kind undoes when its life ends, before it goes back to the pool.
    virtual void ended() {}

private:
    bool destroyed_ = true;
};

}  // namespace game
