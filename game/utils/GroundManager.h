#pragma once
// The world builder: turns the level record of the scene being played into terrain blocks of
// bodies and pictures around the part of the world the camera shows, and takes them down again
// once the camera has left them behind.

#include <deque>
#include <functional>
#include <memory>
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
class Sprite;
}  // namespace engine::display
namespace engine::physics {
class Body;
class Space;
}  // namespace engine::physics

namespace game {

class GroundData2;
class GroundProxy;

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
        std::vector<engine::display::DisplayObject*> decorations;
    };

    GroundManager(const engine::assets::AssetManager& assets, GroundProxy& levels);
    GroundManager(const GroundManager&) = delete;
    GroundManager& operator=(const GroundManager&) = delete;

    int sceneId = 0;
    GroundData2* groundData = nullptr;
    std::deque<Block> blocks;  // in x order, consecutive run indices
    bool gameOn = false;
    std::function<void()> onStart, onFinish;

    // The level's callback types, made once; the car carries them (its compound, wheels, body).
    const engine::physics::CbType CAR_HIT, ALL_HIT, WHEELS_HIT, WATER_HIT;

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
    void destroyBody(engine::physics::Body& body);

private:
    Block createGroundBlock(int k);
    void addGround(Block& block, const std::string& texture);

    const engine::assets::AssetManager& assets_;
    GroundProxy& levels_;
    engine::physics::Space* space_ = nullptr;
    engine::display::Sprite* display_ = nullptr;
    engine::display::Sprite *planA_ = nullptr, *planB_ = nullptr, *planB2_ = nullptr,
                            *carPlan_ = nullptr;
    engine::physics::Aabb sampleAABB{0, 0, blockSize, 5000};
};

}  // namespace game
