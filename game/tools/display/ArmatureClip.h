#pragma once
// A skeletal armature shown as a sprite: the armature's display is its only
// child. Advanced by the animation clock when made with that choice, else by
// its owner.

#include <memory>
#include <string>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"

namespace engine::skeleton {
class Armature;
}

namespace game {

class ArmatureClip : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    // An absent armature gives an empty clip that does nothing.
    // Leaves the clock when destroyed (the clock forgets destroyed objects).
    explicit ArmatureClip(std::unique_ptr<engine::skeleton::Armature> armature,
                          bool onClock = false);

    engine::skeleton::Armature* armature() const { return armature_; }

    void advanceTime(double seconds) override;
    // Plays the named animation from its first frame.
    void playAnimation(const std::string& name);
    // Lets the current animation run; stop() halts it.
    void start();
    void stop();

private:
    engine::skeleton::Armature* armature_ = nullptr;
};

}  // namespace game
