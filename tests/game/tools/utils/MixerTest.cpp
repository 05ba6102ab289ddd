// The root's mixer on a device of three channels, with two baked sounds.
#include <gtest/gtest.h>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/tools/utils/Mixer.h"
#include "tests/support/Drain.h"

// A name keeps one channel however often it plays: each play cuts the one before, at any speed;
// another name plays beside it, and a name the assets do not hold plays nothing.
TEST(Mixer, ASecondPlayOfANameCutsTheFirstAndOtherNamesPlayBesideIt) {
    auto device = engine::audio::AudioDevice::open(3);
    ASSERT_NE(device, nullptr);
    engine::assets::AssetManager assets;
    for (const char* name : {"Finishas", "Dovana"})
        assets.enqueue(std::string(APP_DIR "/assets/audio/") + name + ".mp3");
    bool loaded = false;
    assets.loadQueue({}, [&] { loaded = true; });
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));

    game::Mixer mixer(assets, device.get());
    mixer.playSound("Finishas");
    mixer.playSound("Finishas", 1, 2);
    mixer.playSound("Finishas", 0.5, 0.5);
    mixer.playSound("Dovana", 1, 1.5);
    mixer.playSound("no such sound");
    auto third = device->play(assets.getSound("Dovana"));
    ASSERT_TRUE(third) << "the three plays of one name hold more than one channel";
    EXPECT_TRUE(third->playing());
    EXPECT_FALSE(device->play(assets.getSound("Dovana"))) << "both names still play";
}
