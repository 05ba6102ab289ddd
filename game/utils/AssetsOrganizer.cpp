/*
 * `load` queues a group's files, and `queueComplete` runs once the asset manager has loaded them.
 * For the start group it then passes the skeletal bytes to the factory and reports completion from
 * the decoder's answer. One callback and one skeleton name are held at a time, so groups are
 * loaded one after another, and `setup` must come first.
 */
#include "game/utils/AssetsOrganizer.h"

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/log.h"

namespace game {

namespace {

// Each group's files, in queue order, relative to the application folder.
struct GroupFiles {
    const char* group;
    std::vector<const char*> files;
};

const GroupFiles kGroups[] = {
    {AssetsOrganizer::START_ASSETS,
     {"assets/audio_first", "assets/textures/1x/backgrounds.png",
      "assets/textures/1x/backgrounds.xml", "assets/textures/1x/01.png",
      "assets/textures/1x/01.xml", "assets/textures/ani/dragon_exp.png_byte",
      "assets/textures/ani/palete_bitmap.png_byte",
      "assets/textures/ani/bus_mask_bitmap.png_byte"}},
    {AssetsOrganizer::GARAGE,
     {"assets/audio", "assets/textures/1x/garage.png", "assets/textures/1x/garage.xml",
      "assets/textures/1x/hood.png", "assets/textures/1x/hood.xml", "assets/emocijos",
      "assets/textures/1x/02.png", "assets/textures/1x/02.xml", "assets/editor",
      "assets/textures/ani/logo.png_byte"}},
    {AssetsOrganizer::RIDING, {"assets/levels/level_1.json"}},
};

}  // namespace

AssetsOrganizer* AssetsOrganizer::instance = nullptr;

AssetsOrganizer::AssetsOrganizer() { instance = this; }

AssetsOrganizer::~AssetsOrganizer() {
    // An older organizer destroyed after a newer one was made leaves the newer one in place.
    if (instance == this) instance = nullptr;
}

void AssetsOrganizer::setup(engine::assets::AssetManager* assets) {
    assets_ = assets;
    factory_ = std::make_unique<engine::skeleton::SkeletonFactory>();
}

const std::vector<const char*>& AssetsOrganizer::files(const std::string& group) {
    // Static, like the table, so the returned reference outlives the call.
    static const std::vector<const char*> none;
    for (const GroupFiles& g : kGroups)
        if (group == g.group) return g.files;
    return none;
}

void AssetsOrganizer::load(const std::string& group, std::function<void()> onComplete) {
    const auto& queued = files(group);
    if (queued.empty() || !assets_) return;
    onComplete_ = std::move(onComplete);
    // Set before loadQueue, so that the completion finds it however soon it comes.
    if (group == START_ASSETS) skeletonData_ = "dragon_exp";
    for (const char* file : queued) assets_->enqueue(engine::app::Files::appDir() / file);
    assets_->loadQueue({}, [this] { queueComplete(); });
}

void AssetsOrganizer::queueComplete() {
    auto done = [this] {
        // Calls a copy, because the callback may load the next group, which replaces onComplete_
        // while the old one is still running.
        if (auto callback = onComplete_) callback();
    };
    if (skeletonData_.empty()) {
        done();
        return;
    }
    const auto* bytes = assets_->getByteArray(skeletonData_);
    // Cleared so that the next group's completion goes straight to its callback instead of
    // decoding again.
    skeletonData_.clear();
    if (!bytes) {
        // Without skeletal data the armatures are absent, but start-up goes on.
        trace("skeletal data dragon_exp is missing");
        done();
        return;
    }
    // The decoder's bool is ignored: the group completes either way.
    factory_->parseData(*bytes, [done](bool) { done(); });
}

}  // namespace game
