#pragma once
// The driver in a car: a skeletal armature whose nested mouth acts out voiced emotions (voices
// played under the driver's letter) and whose eyes follow a point.

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "engine/render/Point.h"

namespace engine::skeleton {
class Armature;
class Bone;
class SkeletonFactory;
}  // namespace engine::skeleton

namespace game {

class EmotionMouth;

class Char : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    // Builds the named armature from `factory`; without a factory or an armature of that name the
    // driver is empty and every call on it does nothing.
    explicit Char(const engine::skeleton::SkeletonFactory* factory,
                  const std::string& armatureName = "Boy");
    ~Char() override;

    // The driver's armature, a child 10 units below the origin (nullptr when none was built).
    engine::skeleton::Armature* armature = nullptr;
    // The mouth: the nested armature of the bone "burna".
    engine::skeleton::Armature* burnaarmature = nullptr;
    // The bone "akys", whose offset moves both eyes.
    engine::skeleton::Bone* eyeBone = nullptr;
    // The voice letter put before every voice sound name.
    std::string charLetter = "B";

    // Puts the driver on the animation clock and lets its animation run.
    void start();
    // Takes the driver off the animation clock.
    void stop();
    void advanceTime(double seconds) override;

    // Voices and acts out an emotion now, or after `delay` seconds.
    void showEmotion(const std::string& id, double delay = 0);
    // Turns the eyes towards a point in the driver's space, or (none) sends them back to the
    // centre.
    void updateEyes(std::optional<engine::render::Point> point);

    // The id of the last emotion shown; empty before the first.
    const std::string& lastEmotion() const;

private:
    std::unique_ptr<EmotionMouth> mouth_;
};

}  // namespace game
