#pragma once
// A mouth on its own, without a driver: the armature "Burna", 10 units below the origin and on
// the animation clock from its making, acting out emotions voiced by the sound names without a
// driver's letter.

#include <memory>
#include <string>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"

namespace engine::skeleton {
class Armature;
class SkeletonFactory;
}  // namespace engine::skeleton

namespace game {

class EmotionMouth;

class Mouth2 : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    // Without a factory or an armature "Burna" the mouth is empty and only voices emotions.
    explicit Mouth2(const engine::skeleton::SkeletonFactory* factory);
    ~Mouth2() override;

    // The mouth's armature, a child 10 units below the origin (nullptr when none was built).
    engine::skeleton::Armature* armature = nullptr;

    void advanceTime(double seconds) override;
    // Voices and acts out an emotion now.
    void newEmotion(const std::string& id);
    // The id of the last emotion shown; empty before the first.
    const std::string& lastEmotion() const;

private:
    std::unique_ptr<EmotionMouth> mouth_;
};

}  // namespace game
