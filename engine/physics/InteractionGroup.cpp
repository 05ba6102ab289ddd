/*
 * Tags a group with its own address, so two living groups never share a tag.
 */
#include "engine/physics/InteractionGroup.h"

namespace engine::physics {

std::shared_ptr<InteractionGroup> InteractionGroup::create(bool ignore) {
    return std::shared_ptr<InteractionGroup>(new InteractionGroup(ignore));
}

std::uintptr_t InteractionGroup::tag() const {
    return ignore_ ? reinterpret_cast<std::uintptr_t>(this) : 0;
}

}  // namespace engine::physics
