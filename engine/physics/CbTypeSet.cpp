/*
 * Keeps the types in a vector searched linearly; add() drops duplicates, "no type" and anyBody(),
 * so has() is false for the latter two.
 */
#include "engine/physics/CbTypeSet.h"

#include <algorithm>

namespace engine::physics {

void CbTypeSet::add(CbType type) {
    if (type.isNone() || type.isAnyBody() || has(type)) return;
    types_.push_back(type);
}

void CbTypeSet::remove(CbType type) { std::erase(types_, type); }

bool CbTypeSet::has(CbType type) const {
    return std::find(types_.begin(), types_.end(), type) != types_.end();
}

}  // namespace engine::physics
