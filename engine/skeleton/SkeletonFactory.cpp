/*
 * Turns pack bytes into libraries and looks armatures up in them. parseData counts the job and
 * hands it to the worker, where the static decode fills a Decoded without touching factory
 * members. The result is posted to the main queue, where finish stores the library or logs the
 * error, then reports. find serves both hasArmature and buildArmature.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include <optional>

#include "engine/anim/Handle.h"
#include "engine/app/MainQueue.h"
#include "engine/skeleton/SkeletonLog.h"
#include "engine/skeleton/SkeletonPack.h"

namespace engine::skeleton {

namespace {

// Every region and its frame's size must fit the atlas picture.
bool regionsFit(const SkeletonData& data, const render::Pixels& atlas, std::string* error) {
    // An edge equal to the picture's size passes: in a 256-wide atlas a right edge of 256 fits and
    // 257 does not.
    for (const AtlasRegion& r : data.regions)
        if (r.region.right() > float(atlas.width) || r.region.bottom() > float(atlas.height)) {
            *error = "atlas region '" + r.name + "' lies outside the " +
                     std::to_string(atlas.width) + "x" + std::to_string(atlas.height) + " picture";
            return false;
        }
    return true;
}

}  // namespace

// The result of one decode: data stays empty on failure, and error then holds the reason.
struct SkeletonFactory::Decoded {
    std::optional<SkeletonData> data;
    render::Pixels atlas;
    std::string error;
};

SkeletonFactory::SkeletonFactory() = default;

SkeletonFactory::~SkeletonFactory() { worker_.waitIdle(); }

std::shared_ptr<SkeletonFactory::Decoded> SkeletonFactory::decode(
    const std::vector<uint8_t>& bytes) {
    auto out = std::make_shared<Decoded>();
    auto contents = SkeletonPack::read(bytes, &out->error);
    if (!contents) return out;
    // Passing logLine as the warning sink lets a pack with unknown keys load, with log lines
    // instead of a failure.
    auto data = SkeletonData::parse(contents->json, &out->error, "pack", logLine);
    if (!data || !regionsFit(*data, contents->atlas, &out->error)) return out;
    out->data = std::move(data);
    out->atlas = std::move(contents->atlas);
    return out;
}

void SkeletonFactory::parseData(std::vector<uint8_t> bytes,
                                std::function<void(bool ok)> onComplete) {
    ++decoding_;
    // Posted work holds a handle: it does nothing once the factory is gone.
    anim::Handle<SkeletonFactory> self(this);
    auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    worker_.run([self, shared, onComplete = std::move(onComplete)] {
        std::shared_ptr<Decoded> decoded = decode(*shared);
        app::MainQueue::shared().post([self, decoded, onComplete] {
            if (self) self->finish(*decoded, onComplete);
        });
    });
}

void SkeletonFactory::finish(Decoded& decoded, const std::function<void(bool)>& onComplete) {
    // The count drops and the library is stored before onComplete runs, so the callback already
    // sees isDecoding updated and can build from the new pack.
    --decoding_;
    const bool ok = decoded.data.has_value();
    if (ok)
        libraries_.push_back(
            std::make_shared<SkeletonLibrary>(std::move(*decoded.data), std::move(decoded.atlas)));
    else
        logLine("broken skeleton pack: " + decoded.error);
    if (onComplete) onComplete(ok);
}

SkeletonFactory::Found SkeletonFactory::find(std::string_view name) const {
    // Packs are appended as they finish, so walking backwards meets the newest first.
    for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it)
        if (const ArmatureData* data = (*it)->data().armature(name)) return {*it, data};
    return {};
}

bool SkeletonFactory::hasArmature(std::string_view name) const {
    return find(name).data != nullptr;
}

std::unique_ptr<Armature> SkeletonFactory::buildArmature(std::string_view name) const {
    Found found = find(name);
    if (found.data) return std::make_unique<Armature>(found.library, *found.data);
    logLine("no armature '" + std::string(name) + "'");
    return nullptr;
}

}  // namespace engine::skeleton
