#pragma once
// Callback types: tags on shapes, bodies and compounds that listeners pair up.

#include <cstdint>

namespace engine::physics {

/// A callback type: a tag that shapes, bodies and compounds carry and that listeners pair up.
/// Every make() gives a new type; a default-constructed CbType is "no type" and is never carried.
/// anyBody() is matched by every body without being carried.
class CbType {
public:
    CbType() = default;

    static CbType make();
    static CbType anyBody();

    bool isNone() const { return id_ == 0; }
    bool isAnyBody() const { return id_ == kAnyBodyId; }

    friend bool operator==(CbType a, CbType b) = default;

private:
    static constexpr std::uint64_t kAnyBodyId = 1;

    explicit CbType(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine::physics
