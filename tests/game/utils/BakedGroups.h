#pragma once
// The game's asset groups loaded from the baked application folder through the game's own
// organizer, with the audio device sounds decode on.

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/utils/AssetsOrganizer.h"
#include "tests/support/Drain.h"

struct BakedGroups {
    BakedGroups() {
        engine::app::Files::setAppDir(APP_DIR);
        organizer.setup(assets.get());
    }
    ~BakedGroups() { engine::app::Files::setAppDir({}); }

    // Loads one group; false when its completion never came. `inCompletion` runs inside it.
    bool load(const std::string& group, const std::function<void()>& inCompletion = {}) {
        int completions = 0;
        organizer.load(group, [&] {
            ++completions;
            if (inCompletion) inCompletion();
        });
        return testsupport::drainUntil([&] { return completions > 0; });
    }
    engine::skeleton::SkeletonFactory& factory() const { return *organizer.factory(); }

    std::unique_ptr<engine::audio::AudioDevice> device = engine::audio::AudioDevice::open();
    // The loaded assets; a test may hand them on (to a root) once its groups are in.
    std::unique_ptr<engine::assets::AssetManager> assets =
        std::make_unique<engine::assets::AssetManager>();
    game::AssetsOrganizer organizer;
};
