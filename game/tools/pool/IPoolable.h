#pragma once
// What a pooled object offers to its pool: whether it is free and the end of
// a life. A new life starts in the kind's own renew(const Params&), which the
// pool calls with the kind's parameter struct. An object destroyed while it
// belongs to a pool (say with the display that held it) leaves that pool.

namespace game {

struct PoolInfo;

class IPoolable {
public:
    IPoolable() = default;
    IPoolable(const IPoolable&) = delete;
    IPoolable& operator=(const IPoolable&) = delete;
    virtual ~IPoolable();

    // True while the object is free.
    virtual bool destroyed() const = 0;
    // Ends the current life.
    virtual void destroy() = 0;

private:
    friend struct PoolInfo;
    friend class ObjectPool;
    PoolInfo* pool_ = nullptr;  // the pool holding this object, if any
};

}  // namespace game
