#pragma once
// The level run: plays one scene at a time, from the black cover through the opening iris, the
// drive and the finish to the closing iris and back to the map. It owns the levels' physics
// space, the world's display planes and the per-frame loop that steps the physics and drives
// everything else.

#include <functional>
#include <memory>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "game/Services.h"
#include "game/utils/FrameStep.h"

namespace engine::physics {
class Space;
}

namespace game {

class BgScroll;
class Black;
class BlackHole;
class Camera;
class Car;
class DistanceSoundMgr;
class GameMusic;
class GiftsManager;
class GroundManager;
class GroundProxy;
class Hood;

class Game : public engine::display::Sprite {
public:
    static Game* instance;

    // `black` is the root's one black cover, taken while a level shows.
    Game(const Services& services, GroundProxy& levels, engine::display::Keeper<Black>& black);
    ~Game() override;

    Car* car = nullptr;
    int sceneId = 0;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<GroundManager> groundManager;
    // The scenes' music (the root prepares each scene's track) and the positional loops.
    std::unique_ptr<GameMusic> gameMusic;
    std::unique_ptr<DistanceSoundMgr> distanceSounds;
    Hood* menu() const { return menu_.get(); }

    // The root's roads back to the map: after a finish (scene index, gift count) and after exit.
    std::function<void(int sceneId, int gifts)> showNextPoint;
    std::function<void()> exitGame;
    // The root's road of the level-end window's banner: the store page behind the parental gate.
    std::function<void()> openStore;

    // The black cover goes over the level run while the level file loads.
    void prepare();
    // Builds the scene and arms the frame loop; nothing while a level is set up.
    void init(int index, Car& car);
    // Starts the car and the driver and opens the iris.
    void startGame();
    // Going to the background (false) and back (true) stops and re-arms the loop of a level.
    void activate(bool active);

    // The roads out of a scene.
    void nextLevel();
    void exitLevel();
    void replayLevel();
    // The start trigger and the finish sensor.
    void onStart();
    void onFinish();

    bool isSetUp() const { return setUp_; }
    bool isArmed() const { return frameListener_ != 0; }
    // One pass of the frame loop at the given clock time in milliseconds.
    void frame(int64_t nowMs);

private:
    void buildLevel();
    void buildPlanes();
    void buildBackground();
    void placeCar();
    void arrangeParticles();
    void makeHood();
    void coverWithIris();
    void arm();
    void disarm();
    void syncBodies();
    void followWithIris();
    // The closing iris of the next and exit roads; `then` runs once the cover is opaque.
    void closeIris(std::function<void()> then);
    void clearLevel();

    Services services_;
    GroundProxy& levels_;
    engine::display::Keeper<Black>& black_;
    std::unique_ptr<engine::physics::Space> space_;
    engine::display::Keeper<engine::display::Sprite> world_;
    engine::display::Sprite *planBack_ = nullptr, *planB2_ = nullptr, *planB_ = nullptr,
                            *groundDisplay_ = nullptr, *planCar_ = nullptr, *planA_ = nullptr;
    std::unique_ptr<BgScroll> background_;
    engine::display::Keeper<Hood> menu_;
    std::unique_ptr<GiftsManager> giftsManager_;
    engine::display::Keeper<BlackHole> iris_;
    bool setUp_ = false;
    bool irisFollows_ = false;
    FrameStep step_{0.01, 0.04};  // kept from level to level
    engine::display::EventDispatcher::ListenerId frameListener_ = 0;
};

}  // namespace game
