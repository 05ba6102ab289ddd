#pragma once
// What a pooled object offers to its pool: whether it is free, a new life from
// a parameter record, and the end of a life. An object destroyed while it
// belongs to a pool (say with the display that held it) leaves that pool.

namespace game {

class Params;
struct PoolInfo;

class IPoolable {
public:
    IPoolable() = default;
    IPoolable(const IPoolable&) = delete;
    IPoolable& operator=(const IPoolable&) = delete;
    virtual ~IPoolable();

    // True while the object is free.
    virtual bool destroyed() const = 0;
    // Starts a new life from the kind's parameters.
    virtual void renew(const Params& params) = 0;
    // Ends the current life.
    virtual void destroy() = 0;

private:
    friend struct PoolInfo;
    friend class ObjectPool;
    PoolInfo* pool_ = nullptr;  // the pool holding this object, if any
};

}  // namespace game
