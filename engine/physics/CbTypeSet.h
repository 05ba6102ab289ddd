#pragma once
// The set of callback types one shape, body or compound carries.

#include <vector>

#include "engine/physics/CbType.h"

namespace engine::physics {

/// The callback types one shape, body or compound carries; adding a type twice keeps it once.
class CbTypeSet {
public:
    void add(CbType type);
    void remove(CbType type);
    bool has(CbType type) const;
    void clear() { types_.clear(); }
    bool empty() const { return types_.empty(); }
    std::size_t size() const { return types_.size(); }

private:
    std::vector<CbType> types_;
};

}  // namespace engine::physics
