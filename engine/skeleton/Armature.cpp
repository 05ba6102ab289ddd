/*
 * Builds a live tree of bones, slots and nested armatures from shared data and moves it through
 * time. advanceTime works in two passes: update moves and poses this armature and then its nested
 * ones, queuing events, and dispatchQueued tells the listeners afterwards, so they see the tree in
 * its new pose. Both passes reach the children through forEachNested, and state_ supplies the time
 * that applyPose samples. dispose sets a flag that play, resume and advanceTime check before doing
 * anything.
 */
#include "engine/skeleton/Armature.h"

#include "engine/anim/Handle.h"
#include "engine/display/Image.h"
#include "engine/skeleton/SkeletonLog.h"

namespace engine::skeleton {

namespace {

void place(display::DisplayObject& object, const Transform& t) {
    object.setPosition(t.x, t.y);
    object.setRotation(t.rotation);
    object.setScaleX(t.scaleX);
    object.setScaleY(t.scaleY);
}

}  // namespace

Armature::Armature(std::shared_ptr<const SkeletonLibrary> library, const ArmatureData& data)
    : library_(std::move(library)), data_(data) {
    setName(data.name);
    bones_.reserve(data.bones.size());
    // Parents precede their children in the data, so the parent's Bone already exists when a child
    // asks for its pointer.
    for (const BoneData& bone : data.bones)
        bones_.push_back(
            std::make_unique<Bone>(bone, bone.parent >= 0 ? bones_[bone.parent].get() : nullptr));
    slots_.reserve(data.slots.size());
    for (const SlotData& slot : data.slots) {
        auto* holder = add<display::Sprite>();
        std::vector<Slot::Shown> shown;
        for (const DisplayData& d : slot.displays) shown.push_back(makeDisplay(*holder, d));
        Bone* bone = bones_[slot.bone].get();
        slots_.push_back(std::make_unique<Slot>(slot, bone, holder, std::move(shown)));
        // Slots join their bone in draw order, which decides the nested armature that
        // childArmature finds first.
        bone->slots_.push_back(slots_.back().get());
    }
    applyPose();
}

Armature::~Armature() = default;

Slot::Shown Armature::makeDisplay(display::Sprite& holder, const DisplayData& d) {
    if (d.kind == DisplayData::Kind::Armature) {
        // The data was checked when read: the armature exists and nests no cycle.
        auto* child = holder.addChild(
            std::make_unique<Armature>(library_, *library_->data().armature(d.name)));
        place(*child, d.transform);
        // The child has played nothing yet, so this starts its default animation if it has one.
        child->resume();
        return {child, child};
    }
    const int index = library_->data().regionIndex(d.name);
    auto* image = holder.add<display::Image>(library_->texture(index));
    const auto& regionPivot = library_->data().regions[index].pivot;
    // The display's own pivot wins over the region's; with neither, a 40 by 20 picture gets (20,
    // 10).
    render::Point pivot =
        d.pivot       ? *d.pivot
        : regionPivot ? *regionPivot
                      : render::Point{image->texture().width() / 2, image->texture().height() / 2};
    image->setPivot(pivot.x, pivot.y);
    place(*image, d.transform);
    return {image, nullptr};
}

Bone* Armature::getBone(std::string_view name) const {
    for (const auto& bone : bones_)
        if (bone->name() == name) return bone.get();
    return nullptr;
}

Slot* Armature::getSlot(std::string_view name) const {
    for (const auto& slot : slots_)
        if (slot->name() == name) return slot.get();
    return nullptr;
}

bool Armature::play(std::string_view animation) {
    if (disposed_) return false;
    const AnimationData* found = data_.animation(animation);
    if (!found) {
        logLine("armature '" + data_.name + "' has no animation '" + std::string(animation) + "'");
        return false;
    }
    state_.play(found);
    applyPose();
    return true;
}

void Armature::stop() { state_.stop(); }

void Armature::resume() {
    if (disposed_) return;
    if (state_.animation())
        state_.resume();
    else if (data_.defaultAnimation >= 0)
        state_.play(&data_.animations[data_.defaultAnimation]);
    applyPose();
}

std::string_view Armature::currentAnimation() const {
    return state_.animation() ? std::string_view(state_.animation()->name) : std::string_view();
}

void Armature::advanceTime(double seconds) {
    if (disposed_) return;
    update(seconds);
    dispatchQueued();
}

template <class Visit>
void Armature::forEachNested(Visit visit) const {
    // A visit that returns false may have seen this armature destroyed, so the loop returns
    // without touching slots_ again.
    for (const auto& slot : slots_)
        for (const Slot::Shown& shown : slot->displays())
            if (shown.armature && shown.object && !visit(*shown.armature)) return;
}

void Armature::update(double seconds) {
    crossed_.clear();
    const bool completed = state_.advance(seconds, crossed_);
    // The serial ties each entry to the play that crossed it. COMPLETE goes in behind the events
    // of the same step.
    for (const EventData* e : crossed_) queued_.push_back({FRAME_EVENT, e, state_.serial()});
    if (completed) queued_.push_back({COMPLETE, nullptr, state_.serial()});
    applyPose();
    forEachNested([seconds](Armature& child) {
        child.update(seconds);
        return true;
    });
}

void Armature::applyPose() {
    // Each pose starts afresh from the setup values, so a bone or slot without a timeline in the
    // current animation keeps nothing from an earlier one.
    animated_.assign(bones_.size(), Transform{});
    slotIndex_.resize(slots_.size());
    slotColor_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slotIndex_[i] = slots_[i]->data().displayIndex;
        slotColor_[i] = slots_[i]->data().color;
    }
    if (const AnimationData* animation = state_.animation()) {
        const float t = state_.time();
        for (const BoneTimeline& line : animation->bones) {
            Transform& a = animated_[line.bone];
            if (!line.translate.empty()) {
                render::Point v = sample(line.translate, t);
                a.x = v.x, a.y = v.y;
            }
            if (!line.rotate.empty()) a.rotation = sample(line.rotate, t);
            if (!line.scale.empty()) {
                render::Point v = sample(line.scale, t);
                a.scaleX = v.x, a.scaleY = v.y;
            }
        }
        for (const SlotTimeline& line : animation->slots) {
            if (!line.display.empty()) slotIndex_[line.slot] = sample(line.display, t);
            if (!line.color.empty()) slotColor_[line.slot] = sample(line.color, t);
        }
    }
    // Index order poses a parent before its children, which read its world matrix.
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i]->pose(animated_[i]);
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->update(slotIndex_[i], slotColor_[i]);
}

void Armature::dispatchQueued() {
    // A listener may play, dispose or destroy this armature or its parts, so
    // every step checks that they are still there.
    const anim::Handle<Armature> self(this);
    // The handle is tested first because disposed_ cannot be read once the object is destroyed.
    auto gone = [&] { return !self || self->disposed_; };
    if (!queued_.empty()) {
        std::vector<Queued> due;
        // Taking the queue into a local keeps the loop valid when a listener disposes or advances
        // this armature, which changes queued_.
        due.swap(queued_);
        for (const Queued& q : due) {
            // If a listener starts another play, the serial goes from 4 to 5 and the entries
            // stamped 4 are skipped. stop leaves the serial alone, so entries still go out after
            // it.
            if (q.serial != state_.serial()) continue;
            if (q.event)
                dispatchEventWith(q.type, false, q.event->name);
            else
                dispatchEventWith(q.type);
            if (gone()) return;
        }
    }
    forEachNested([&](Armature& child) {
        child.dispatchQueued();
        return !gone();
    });
}

void Armature::dispose() {
    if (disposed_) return;
    // Set before the teardown, so that a dispose call made during it returns at once.
    disposed_ = true;
    state_.stop();
    queued_.clear();
    removeEventListeners();
    // The children are reached through slots_, so they are disposed before it is cleared.
    forEachNested([](Armature& child) {
        child.dispose();
        return true;
    });
    slots_.clear();
    bones_.clear();
    removeChildren();
}

}  // namespace engine::skeleton
