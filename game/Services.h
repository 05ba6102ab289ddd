#pragma once
// The run's record: what code below the root needs from it, from the asset manager to the parts
// of the running application. The root fills one at start and hands it down at construction;
// tests make their own, leaving out what they do not need.

#include "engine/render/Rect.h"

namespace engine::app {
class Runtime;
}
namespace engine::assets {
class AssetManager;
}
namespace engine::audio {
class AudioDevice;
}
namespace engine::net {
class UrlLoader;
}
namespace engine::overlay {
class OverlayLayer;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class CarSetup;
class CarSound2;
class LockedItemsMgr;
class Mixer;
class ParticlesManager;

struct Services {
    // The run's one asset manager; the level run loads each scene's music into it.
    engine::assets::AssetManager& assets;
    // Builds the drivers and the logo; without one drivers are empty and the logo shows nothing.
    const engine::skeleton::SkeletonFactory* factory = nullptr;
    // The cars and wheel kinds; the car shelf and the wheels table need it.
    CarSetup* catalogue = nullptr;
    // Which garage choices are locked; without one every choice is open.
    LockedItemsMgr* lockedItems = nullptr;
    // The visible area of the design stage in points; screens lay themselves out at twice it.
    engine::render::Rect screen{};
    // The exhaust and flames of the car's add-on items; without it they give none.
    ParticlesManager* particles = nullptr;
    // Sounds at a play speed (the finish bursts); without it they sound at their own pitch.
    Mixer* mixer = nullptr;
    // The engine sound of the run's car, set when the car is made; without it the car is silent.
    CarSound2* carSound = nullptr;
    // The running application's parts; without an application there are none: no web page shows,
    // the level's loops are silent and the start screen's gate keeps a desktop's size.
    engine::overlay::OverlayLayer* overlay = nullptr;
    engine::net::UrlLoader* urlLoader = nullptr;
    engine::audio::AudioDevice* audio = nullptr;
    // The window and its frame loop: a web page lays its view over the window.
    engine::app::Runtime* runtime = nullptr;
};

}  // namespace game
