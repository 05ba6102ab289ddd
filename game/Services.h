#pragma once
// What code below the root needs from it: the asset manager, the skeletal factory, the car
// catalogue and the unlock bookkeeping. The root fills one at start and hands it down; tests make
// their own.

namespace engine::assets {
class AssetManager;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class CarSetup;
class LockedItemsMgr;

struct Services {
    const engine::assets::AssetManager& assets;
    // Builds the drivers and the logo; without one drivers are empty and the logo shows nothing.
    const engine::skeleton::SkeletonFactory* factory = nullptr;
    // The cars and wheel kinds; the car shelf and the wheels table need it.
    CarSetup* catalogue = nullptr;
    // Which garage choices are locked; without one every choice is open.
    LockedItemsMgr* lockedItems = nullptr;
};

}  // namespace game
