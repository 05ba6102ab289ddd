#pragma once
// The world builder: turns the level record of the scene being played into terrain blocks of
// bodies and pictures around the part of the world the camera shows, and takes them down again
// once the camera has left them behind. It also builds each block's items and handles the level's
// collisions: one-way platforms, dust, water, triggers, gifts, pickups and the finish.

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/CbType.h"
#include "engine/physics/Vec2.h"
#include "engine/render/Rect.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::render {
class Program;
}
namespace engine::physics {
class Body;
class Joint;
class Listener;
class Space;
struct InteractionCallback;
}  // namespace engine::physics
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class ArmatureClip;
class Camera;
class Char;
class ComplexItemsFactory;
class DistanceSoundMgr;
class FinishTop;
class GiftsManager;
class GroundData2;
class GroundProxy;
class InteractionSounds;
struct GroundBlockDataItem2;
struct GroundItem;
class LockedItemsMgr;

class GroundManager {
public:
    static constexpr float blockSize = 1024;
    static constexpr float blockSizeH = 646;
    static constexpr float BLOCK_Y = 400;

    // One live block: its body and what it owns.
    struct Block {
        int id = 0;  // the run index k; entry k mod N of the record
        std::string name;
        std::shared_ptr<engine::physics::Body> body;
        engine::display::Sprite* sprite = nullptr;  // absent without ground
        std::vector<std::shared_ptr<engine::physics::Body>> staticBodies;
        std::vector<std::shared_ptr<engine::physics::Joint>> joints;  // of its composite items
        std::vector<engine::display::DisplayObject*> decorations;
        // Decorations made for a plane that is not shown; they go with the block.
        std::vector<std::unique_ptr<engine::display::DisplayObject>> hiddenDecorations;
    };

    // `skeletons` builds the armatures of animated decorations; without it they show nothing.
    GroundManager(const engine::assets::AssetManager& assets, GroundProxy& levels,
                  const engine::skeleton::SkeletonFactory* skeletons = nullptr);
    ~GroundManager();
    GroundManager(const GroundManager&) = delete;
    GroundManager& operator=(const GroundManager&) = delete;

    int sceneId = 0;
    GroundData2* groundData = nullptr;
    std::deque<Block> blocks;  // in x order, consecutive run indices
    bool gameOn = false;
    std::function<void()> onStart, onFinish;

    // The level's callback types, made once; the car carries them (its compound, wheels, body).
    const engine::physics::CbType CAR_HIT, ALL_HIT, WHEELS_HIT, WATER_HIT;
    // The sensor types of triggers, pickups, gifts and the finish place, for the composite items.
    // A sensor keeps its level item under "groundItem" (a GroundItem*).
    const engine::physics::CbType TRIGGER_HIT, PICKUP_HIT, GIFT_HIT, FINISH_CB;

    // The level run's camera, which triggers zoom and shift; none: they leave it.
    Camera* camera = nullptr;
    // The gift collector and the unlock bookkeeping; without them gifts are not collected and
    // pickups are neither built nor collected.
    GiftsManager* giftsManager = nullptr;
    LockedItemsMgr* lockedItemMgr = nullptr;
    // The level run's positional loops, which triggers with a sound join; none: they are silent.
    DistanceSoundMgr* distanceSounds = nullptr;
    // The car's driver, whom triggers and the finish show emotions; none: nobody shows them.
    Char* driver = nullptr;

    // Where one splash of a body entering water goes: its x, the water's top (its lowest y), the
    // impulse scale, and the plane and child index just behind the water.
    struct SplashAt {
        double x, top, impulse;
        engine::display::Sprite* plane;
        int index;
    };
    // Makes a splash: a new Splash there unless replaced; cleared, water only sounds.
    std::function<void(const SplashAt&)> onSplash;
    // Plays a sound at a volume and a play speed (1: its own pitch) through the root's mixer;
    // without it the finish bursts sound at their own pitch.
    std::function<void(const std::string& name, double volume, double speed)> playAtSpeed;

    // The start clip of this scene, in block `blockId`; the start trigger plays it. It is
    // forgotten with its block and at every setup, so a clip of an earlier scene never plays.
    void setStartClip(ArmatureClip* clip, int blockId);

    // The number of segments of a water or lava surface band `width` points wide: one per 50
    // points, and at least one.
    static int bandSegments(double width);

    // Prepares the world of scene `sceneId` in these planes and space; builds block 0 only.
    void setup(engine::display::Sprite& display, engine::physics::Space& space,
               engine::display::Sprite& planA, engine::display::Sprite& planB,
               engine::display::Sprite& planB2, engine::display::Sprite& carPlan);
    // The streaming step, once per frame with the camera's visible area in world points.
    void cameraPosition(const engine::render::Rect& visibleArea);
    // The car's start point: x from the left edge of block 0, y as the file gives it.
    engine::physics::Vec2 startPosition() const;
    // Drops a block with everything it owns and every dynamic body in its column.
    void destroyGroundBlock(Block& block);
    // Takes a body out of the world: a compound's body takes its whole compound out; any other
    // loses its joints, shapes and callback types and its picture is disposed. Harmless twice.
    // Inside a step (a handler) the body leaves when the step ends and loses its shapes and types
    // at the next streaming step.
    void destroyBody(engine::physics::Body& body);

private:
    using Callback = engine::physics::InteractionCallback;

    Block createGroundBlock(int k);
    void addGround(Block& block, GroundBlockDataItem2& entry);
    void createItems(Block& block, GroundBlockDataItem2& entry);
    // The item's picture, pivoted at its centre, at `at` with the item's scale and rotation.
    std::unique_ptr<engine::display::Image> makePicture(const GroundItem& item,
                                                        engine::physics::Vec2 at) const;
    void addDecoration(Block& block, GroundItem& item, engine::physics::Vec2 at);
    void addPlainBody(Block& block, const GroundItem& item, engine::physics::Vec2 at);
    void addPicture(engine::physics::Body& body, const GroundItem& item);
    void addSurfaceBand(engine::physics::Body& body, const GroundItem& item);
    // Logs what cannot be built, once per play for each line.
    void leftOut(const std::string& line);
    void makeListeners();
    void impactDust(const Callback& callback);
    void skidDust(const Callback& callback);
    void waterSplash(const Callback& callback);
    void trigger(const Callback& callback);
    void removeById(const std::string& id);
    void startTrigger(GroundItem* item);
    void gift(const Callback& callback);
    void pickup(const Callback& callback);
    void finish(const Callback& callback);
    static FinishTop* finishTopOf(const Callback& callback);
    // The finish top's confetti and star bursts.
    void celebrate(FinishTop& top) const;
    void finishRemovals();
    void removeJointsOf(const engine::physics::Body& body);

    const engine::assets::AssetManager& assets_;
    GroundProxy& levels_;
    engine::physics::Space* space_ = nullptr;
    engine::display::Sprite* display_ = nullptr;
    engine::display::Sprite *planA_ = nullptr, *planB_ = nullptr, *planB2_ = nullptr,
                            *carPlan_ = nullptr;
    engine::physics::Aabb sampleAABB{0, 0, blockSize, 5000};
    const engine::physics::CbType oneWayType_;
    // Made before the factory, which hands out its sounding type.
    std::unique_ptr<InteractionSounds> sounds_;
    std::unique_ptr<ComplexItemsFactory> factory_;
    // The vertex program that ripples every surface band.
    std::shared_ptr<engine::render::Program> ripple_;
    std::vector<std::shared_ptr<engine::physics::Listener>> listeners_;
    // Bodies taken out during a step, whose shapes and types go once it has ended.
    std::vector<std::shared_ptr<engine::physics::Body>> removing_;
    ArmatureClip* startClip_ = nullptr;
    int startClipBlock_ = 0;
    bool finished_ = false;          // the finish has run in this play
    std::set<std::string> leftOut_;  // logged in this play
};

}  // namespace game
