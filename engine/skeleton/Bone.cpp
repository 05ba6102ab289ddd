/*
 * Combines a bone's setup, animation and offset into its matrix in armature space. The constructor
 * exposes the offset's fields to tweens; after that Armature calls pose parent-first, because each
 * bone reads its parent's world matrix.
 */
#include "engine/skeleton/Bone.h"

#include "engine/skeleton/Slot.h"

namespace engine::skeleton {

Bone::Bone(const BoneData& data, Bone* parent) : data_(data), parent_(parent) {
    exposeFloat(anim::Prop::x, &offset_.x);
    exposeFloat(anim::Prop::y, &offset_.y);
    exposeFloat(anim::Prop::rotation, &offset_.rotation);
    exposeFloat(anim::Prop::scaleX, &offset_.scaleX);
    exposeFloat(anim::Prop::scaleY, &offset_.scaleY);
    pose({});
}

Armature* Bone::childArmature() const {
    for (const Slot* slot : slots_)
        if (Armature* child = slot->childArmature()) return child;
    return nullptr;
}

void Bone::pose(const Transform& animated) {
    const Transform& setup = data_.setup;
    // A setup x of 10, animated 5 and offset 2 give 17, while scales of 2, 0.5 and 3 give 3.
    Transform local{setup.x + animated.x + offset_.x, setup.y + animated.y + offset_.y,
                    setup.rotation + animated.rotation + offset_.rotation,
                    setup.scaleX * animated.scaleX * offset_.scaleX,
                    setup.scaleY * animated.scaleY * offset_.scaleY};
    world_ = parent_ ? local.matrix().then(parent_->world_) : local.matrix();
}

}  // namespace engine::skeleton
