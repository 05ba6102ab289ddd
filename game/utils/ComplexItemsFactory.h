#pragma once
// Makes the pictures of a level's decorations by their kind and builds its composite items:
// the sensors of pickups, gifts, triggers and the finish place with their views, the pinned
// sticks and the hanging chains. It links each finish place with its scene's finish top.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CbType.h"
#include "engine/physics/Vec2.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace engine::physics {
class Body;
class Joint;
class Space;
}  // namespace engine::physics
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class DistanceSoundMgr;
class LockedItemsMgr;
struct GroundItem;

class ComplexItemsFactory {
public:
    // The callback types the world builder hands out: pinned sticks get `cb` and `sounding` (their
    // hits sound), each sensor its own.
    struct CbTypes {
        engine::physics::CbType cb, trigger, pickup, gift, finish, sounding;
    };
    // Where a composite item goes: its space and plane, and the block lists that own its bodies
    // and joints.
    struct Target {
        engine::physics::Space& space;
        engine::display::Sprite& plane;
        std::vector<std::shared_ptr<engine::physics::Body>>& bodies;
        std::vector<std::shared_ptr<engine::physics::Joint>>& joints;
    };

    static constexpr int MAX_CHAIN_LINKS = 100;

    ComplexItemsFactory(const engine::assets::AssetManager& assets,
                        const engine::skeleton::SkeletonFactory* skeletons, CbTypes types);

    // Asked whether a pickup's key is still locked; without it no pickup is built.
    LockedItemsMgr* lockedItems = nullptr;
    // Where a trigger's `sound` loops; without it triggers are silent.
    DistanceSoundMgr* distanceSounds = nullptr;
    // Told what cannot be built, in one line: a decoration without a picture, an unknown kind.
    std::function<void(const std::string& line)> leftOut;

    // The decoration's picture, not yet placed; an image of an absent texture shows nothing.
    std::unique_ptr<engine::display::DisplayObject> createDecoration(GroundItem& item);
    // Builds the composite item at the block's item origin; gives the body of a pinned stick.
    std::shared_ptr<engine::physics::Body> createBody(GroundItem& item,
                                                      engine::physics::Vec2 origin,
                                                      const Target& target);
    // Per-kind settings of a plain body: balloons float and keep upright.
    static void setupBody(const GroundItem& item, engine::physics::Body& body);
    // A new scene: its finish place links only to a finish top of its own.
    void renew();
    // A decoration goes with its block: no finish place links to it any more.
    void forget(const engine::display::DisplayObject* decoration);

private:
    std::shared_ptr<engine::physics::Body> sensor(GroundItem& item, engine::physics::Vec2 at,
                                                  const Target& target);
    std::unique_ptr<engine::display::DisplayObject> finishTop();
    std::unique_ptr<engine::display::DisplayObject> torch();
    void pickup(GroundItem& item, engine::physics::Vec2 at, const Target& target);
    void finishPlace(GroundItem& item, engine::physics::Vec2 at, const Target& target);
    void gift(GroundItem& item, engine::physics::Vec2 at, const Target& target);
    void trigger(GroundItem& item, engine::physics::Vec2 at, const Target& target);
    std::shared_ptr<engine::physics::Body> stick(GroundItem& item, engine::physics::Vec2 at,
                                                 const Target& target);
    void chain(GroundItem& item, engine::physics::Vec2 at, const Target& target);

    const engine::assets::AssetManager& assets_;
    const engine::skeleton::SkeletonFactory* skeletons_;
    CbTypes types_;
    engine::display::DisplayObject* lastFinish_ = nullptr;
    std::shared_ptr<engine::physics::Body> lastFinishBody_;
};

}  // namespace game
