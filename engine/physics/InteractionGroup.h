#pragma once
// Sets of bodies that may ignore one another.

#include <cstdint>
#include <memory>

namespace engine::physics {

/// A set of bodies that may ignore one another: when `ignore` is set, no two members collide,
/// sense or float in each other. Bodies join it with Body::setGroup.
class InteractionGroup {
public:
    static std::shared_ptr<InteractionGroup> create(bool ignore = true);

    bool ignore() const { return ignore_; }

    /// The tag shapes of member bodies carry; 0 when the group ignores nothing.
    std::uintptr_t tag() const;

private:
    explicit InteractionGroup(bool ignore) : ignore_(ignore) {}

    bool ignore_;
};

}  // namespace engine::physics
