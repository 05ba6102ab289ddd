#pragma once
// A live slot of an armature: a container in the armature's draw order that
// follows its bone and shows one of its displays (an atlas image or a nested
// armature) in its colour. The displays are made once; switching shows one
// and hides the others.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/Color.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

class Armature;
class Bone;

class Slot {
public:
    // One made display: the object in the holder (empty once destroyed) and, for a nested
    // armature, that armature (the same object).
    struct Shown {
        anim::Handle<display::DisplayObject> object;
        Armature* armature = nullptr;
    };

    Slot(const SlotData& data, Bone* bone, display::Sprite* holder, std::vector<Shown> displays);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const std::string& name() const { return data_.name; }
    const SlotData& data() const { return data_; }
    Bone* bone() const { return bone_; }
    // -1 when nothing is shown.
    int displayIndex() const { return index_; }
    const Color& color() const { return color_; }
    // What the slot shows now, or nullptr.
    display::DisplayObject* display() const;
    // The nested armature the slot shows now, or nullptr.
    Armature* childArmature() const;

private:
    friend class Armature;
    bool alive() const { return bool(holder_); }
    // Shows display `index` (-1: none) in `color`; follows the bone.
    void update(int index, const Color& color);
    void place();
    // Every nested armature of the slot, shown or not.
    const std::vector<Shown>& displays() const { return displays_; }

    const SlotData& data_;
    Bone* bone_;
    anim::Handle<display::Sprite> holder_;
    std::vector<Shown> displays_;
    int index_ = -2;  // nothing applied yet
    Color color_;
    bool colorApplied_ = false;
};

}  // namespace engine::skeleton
