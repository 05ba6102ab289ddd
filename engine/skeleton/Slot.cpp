/*
 * Applies a display index and colour to display objects made beforehand, then moves the holder to
 * its bone. The constructor calls update with the data's setup values; later calls skip visibility
 * and colour that have not changed but still run place. Once the holder is gone, update does
 * nothing and display returns nullptr.
 */
#include "engine/skeleton/Slot.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/skeleton/Bone.h"

namespace engine::skeleton {

Slot::Slot(const SlotData& data, Bone* bone, display::Sprite* holder, std::vector<Shown> displays)
    : data_(data), bone_(bone), holder_(holder), displays_(std::move(displays)) {
    holder_->setName(data.name);
    update(data.displayIndex, data.color);
}

display::DisplayObject* Slot::display() const {
    if (index_ < 0 || !alive()) return nullptr;
    return displays_[index_].object.get();
}

Armature* Slot::childArmature() const { return display() ? displays_[index_].armature : nullptr; }

void Slot::update(int index, const Color& color) {
    if (!alive()) return;
    // index_ starts at -2, so even a first index of -1 gets here and hides the displays.
    if (index != index_) {
        for (int i = 0; i < int(displays_.size()); ++i)
            if (displays_[i].object) displays_[i].object->setVisible(i == index);
        index_ = index;
    }
    if (!colorApplied_ || !(color == color_)) {
        color_ = color;
        colorApplied_ = true;
        holder_->setAlpha(color.a);
        for (const Shown& shown : displays_)
            if (!shown.armature && shown.object)
                static_cast<display::Image*>(shown.object.get())->setColor(color.rgb());
    }
    place();
}

void Slot::place() {
    // The holder takes the bone's world transform; a skew that non-uniform
    // scales of turned parents would make is dropped.
    const render::Matrix& m = bone_->worldMatrix();
    float scaleX = std::hypot(m.a, m.b);
    // Dividing the determinant by scaleX keeps a mirror's sign: a=2, b=0, c=0, d=-3 gives scaleX 2
    // and scaleY -3, where a plain length would lose the minus.
    float scaleY = scaleX > 0 ? (m.a * m.d - m.b * m.c) / scaleX : std::hypot(m.c, m.d);
    holder_->setPosition(m.tx, m.ty);
    holder_->setScaleX(scaleX);
    holder_->setScaleY(scaleY);
    holder_->setRotation(std::atan2(m.b, m.a));
}

}  // namespace engine::skeleton
