#pragma once
// Builds armatures by name from packed skeleton data (SkeletonPack). Packs are
// decoded on a background thread; the completion runs on the main thread
// (through the main queue) in a later turn, once, whether the pack was sound
// or broken (a broken pack gives one log line and builds nothing). A factory
// destroyed before its completions arrive drops them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Lifetime.h"
#include "engine/app/SerialWorker.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine::skeleton {

class SkeletonFactory : public anim::Lifetime {
public:
    SkeletonFactory();
    ~SkeletonFactory();
    SkeletonFactory(const SkeletonFactory&) = delete;
    SkeletonFactory& operator=(const SkeletonFactory&) = delete;

    // Decodes a pack; `onComplete(ok)` follows on the main thread. Packs fed
    // later shadow armatures of the same name.
    void parseData(std::vector<uint8_t> bytes, std::function<void(bool ok)> onComplete);
    bool isDecoding() const { return decoding_ > 0; }

    // A new armature in its setup pose; nullptr with a log line when no
    // decoded pack has one of that name.
    std::unique_ptr<Armature> buildArmature(std::string_view name) const;
    bool hasArmature(std::string_view name) const;

private:
    struct Decoded;
    // Reads, checks and decodes a pack; any thread.
    static std::shared_ptr<Decoded> decode(const std::vector<uint8_t>& bytes);
    void finish(Decoded& decoded, const std::function<void(bool)>& onComplete);
    struct Found {
        std::shared_ptr<const SkeletonLibrary> library;
        const ArmatureData* data = nullptr;
    };
    // The newest pack's armature of that name.
    Found find(std::string_view name) const;

    std::vector<std::shared_ptr<const SkeletonLibrary>> libraries_;
    int decoding_ = 0;
    app::SerialWorker worker_;
};

}  // namespace engine::skeleton
