/*
 * Hands out ids from an atomic counter that starts past the reserved none and any-body ids.
 */
#include "engine/physics/CbType.h"

#include <atomic>

namespace engine::physics {

CbType CbType::make() {
    static std::atomic<std::uint64_t> next{kAnyBodyId + 1};
    return CbType(next++);
}

CbType CbType::anyBody() { return CbType(kAnyBodyId); }

}  // namespace engine::physics
