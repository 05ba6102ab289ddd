#pragma once
// A live bone of an armature. Its pose is the setup pose, then the playing
// animation, then its offset: a transform the game writes (or tweens move by
// the names "x", "y", "rotation", "scaleX", "scaleY") that the next advance of
// the armature applies. Positions add, rotations add, scales multiply.

#include <string>
#include <vector>

#include "engine/anim/Tweenable.h"
#include "engine/render/Matrix.h"
#include "engine/skeleton/BoneData.h"

namespace engine::skeleton {

class Armature;
class Slot;

class Bone : public anim::Tweenable {
public:
    Bone(const BoneData& data, Bone* parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const std::string& name() const { return data_.name; }
    const BoneData& data() const { return data_; }
    Bone* parent() const { return parent_; }

    Transform& offset() { return offset_; }
    const Transform& offset() const { return offset_; }

    // The bone's space in the armature's space, as of the last advance.
    const render::Matrix& worldMatrix() const { return world_; }

    // The nested armature shown by the first slot on this bone that shows
    // one, or nullptr.
    Armature* childArmature() const;

private:
    friend class Armature;
    // Sets the world matrix from the animated pose (relative to the setup
    // pose) and the offset; the parent's is already up to date.
    void pose(const Transform& animated);

    const BoneData& data_;
    Bone* parent_;
    Transform offset_;
    render::Matrix world_;
    std::vector<Slot*> slots_;
};

}  // namespace engine::skeleton
