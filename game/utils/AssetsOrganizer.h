#pragma once
// Loads the application's files into the shared asset manager in three named
// groups, each once, and owns the one skeletal-animation factory from which
// every armature is built. A group's completion comes when its files have
// loaded and, for "startAssets", when the skeletal data has been decoded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::assets {
class AssetManager;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class AssetsOrganizer {
public:
    static constexpr const char* START_ASSETS = "startAssets";
    static constexpr const char* GARAGE = "startGarage";
    static constexpr const char* RIDING = "riding";

    static AssetsOrganizer* instance;

    AssetsOrganizer();
    ~AssetsOrganizer();

    // Keeps the asset manager and makes the factory.
    void setup(engine::assets::AssetManager* assets);
    // Queues the group's files and loads them; `onComplete` once when ready.
    // Any other name queues nothing and never calls back.
    void load(const std::string& group, std::function<void()> onComplete);

    engine::skeleton::SkeletonFactory* factory() const { return factory_.get(); }

    // The files and folders a group queues, in order, relative to the application folder;
    // empty for an unknown name.
    static const std::vector<const char*>& files(const std::string& group);

private:
    void queueComplete();

    engine::assets::AssetManager* assets_ = nullptr;
    std::unique_ptr<engine::skeleton::SkeletonFactory> factory_;
    std::function<void()> onComplete_;
    std::string skeletonData_;  // the asset still to decode; empty when none
};

}  // namespace game
