#pragma once
// A live armature, built from immutable armature data by the factory, and its
// own display: a sprite holding one container per slot in draw order. It
// moves when advanced (put it, or whatever owns it, on an animation clock);
// each advance moves the animation, poses the bones (offsets included),
// updates the slots and advances the nested armatures, then dispatches the
// events that advance queued: FRAME_EVENT (data: the event's name as a
// std::string) for each named event crossed, and COMPLETE once per play when
// the animation has made all its passes. Events of a play that a listener
// replaced with another play are dropped. Neither event bubbles.
//
// A nested armature belongs to its slot: its parent advances it, and it
// plays its default animation from the moment it is built.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/ArmatureData.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/Slot.h"

namespace engine::skeleton {

class Armature : public display::Sprite, public anim::IAnimatable {
public:
    static constexpr const char* COMPLETE = display::Event::COMPLETE;
    static constexpr const char* FRAME_EVENT = "frameEvent";

    // `data` is one of the library's armatures. The armature shows its setup
    // pose and plays nothing until told.
    Armature(std::shared_ptr<const SkeletonLibrary> library, const ArmatureData& data);
    ~Armature() override;

    const ArmatureData& data() const { return data_; }
    // nullptr when absent (or disposed).
    Bone* getBone(std::string_view name) const;
    Slot* getSlot(std::string_view name) const;
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }

    // Plays the named animation from its first frame, shown at once; false
    // with a log line, and nothing changed, when there is none.
    bool play(std::string_view animation);
    // Halts the animation where it is; the pose and offsets still apply.
    void stop();
    // Lets the current animation run on (a completed one plays again); one
    // that never played starts its default animation.
    void resume();
    bool isPlaying() const { return state_.isPlaying(); }
    // Empty when none has played.
    std::string_view currentAnimation() const;
    const AnimationState& animationState() const { return state_; }

    void advanceTime(double seconds) override;

    // Stops, drops listeners, queued events, bones, slots and displays (the
    // nested armatures disposed first). The empty object stays until its
    // owner destroys it; advancing it does nothing.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    struct Queued {
        const char* type;
        const EventData* event;  // nullptr for COMPLETE
        unsigned serial;
    };

    Slot::Shown makeDisplay(display::Sprite& holder, const DisplayData& display);
    // Moves the animation, poses, and updates the nested armatures; queues events.
    void update(double seconds);
    void applyPose();
    // Dispatches what update queued here and in the nested armatures.
    void dispatchQueued();
    template <class Visit>
    void forEachNested(Visit visit) const;

    std::shared_ptr<const SkeletonLibrary> library_;
    const ArmatureData& data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    AnimationState state_;
    std::vector<Transform> animated_;  // per bone, relative to the setup pose
    std::vector<int> slotIndex_;       // per slot
    std::vector<Color> slotColor_;     // per slot
    std::vector<const EventData*> crossed_;
    std::vector<Queued> queued_;
    bool disposed_ = false;
};

}  // namespace engine::skeleton
