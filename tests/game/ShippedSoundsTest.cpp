// Every sound the application folder ships, decoded the way the game decodes it: it must decode,
// stay at or under -1 dBFS, not be silent, and, when its recipe says it loops, join its end to its
// start without a click: the step across the seam is no larger than the steps inside the sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"

namespace {

namespace fs = std::filesystem;
using engine::audio::Sound;

const double CEILING = std::pow(10.0, -1.0 / 20);  // -1 dBFS
const double SILENCE = std::pow(10.0, -40.0 / 20);
// A step counts as ordinary when no more than one step in a thousand inside the sound is larger.
constexpr double ORDINARY_SHARE = 0.999;

std::vector<fs::path> shippedSounds() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(APP_DIR) / "assets")) {
        auto ext = entry.path().extension();
        if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A sound loops when its recipe (assets-src/sounds/<folder>/<file>.json) says so.
bool loops(const fs::path& shipped) {
    fs::path recipe = fs::path(SOUNDS_SRC) / shipped.parent_path().filename() /
                      (shipped.filename().string() + ".json");
    std::ifstream in(recipe);
    if (!in) return false;
    auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() && json.value("loop", false);
}

double peak(const Sound& sound) {
    double top = 0;
    for (float s : sound.samples()) top = std::max(top, double(std::abs(s)));
    return top;
}

struct Seam {
    double step, ordinary;
};

// The worst channel: the step from the last frame to the first against the ordinary step.
Seam seamOf(const Sound& sound) {
    auto samples = sound.samples();
    const std::size_t frames = sound.frameCount();
    Seam worst{0, 1};
    for (int c = 0; c < Sound::CHANNELS; ++c) {
        std::vector<double> steps;
        steps.reserve(frames);
        for (std::size_t i = 1; i < frames; ++i)
            steps.push_back(std::abs(samples[i * Sound::CHANNELS + c] -
                                     samples[(i - 1) * Sound::CHANNELS + c]));
        auto at = steps.begin() + std::ptrdiff_t(double(steps.size() - 1) * ORDINARY_SHARE);
        std::nth_element(steps.begin(), at, steps.end());
        double seam = std::abs(samples[c] - samples[(frames - 1) * Sound::CHANNELS + c]);
        if (seam / std::max(*at, 1e-9) > worst.step / std::max(worst.ordinary, 1e-9))
            worst = {seam, *at};
    }
    return worst;
}

// A tone of whole cycles joins smoothly; cut at its crest it clicks, and the check sees it.
TEST(ShippedSounds, TheSeamCheckTellsASmoothJoinFromAClick) {
    auto tone = [](double cycles) {
        std::vector<float> samples;
        const int frames = 4410;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < Sound::CHANNELS; ++c)
                samples.push_back(float(0.5 * std::sin(2 * M_PI * cycles * i / frames)));
        return Sound::fromSamples(std::move(samples));
    };
    Seam smooth = seamOf(*tone(44)), click = seamOf(*tone(44.25));
    EXPECT_LE(smooth.step, smooth.ordinary);
    EXPECT_GT(click.step, click.ordinary);
}

TEST(ShippedSounds, DecodeStayUnderTheCeilingAreHeardAndLoopWithoutAClick) {
    auto device = engine::audio::AudioDevice::open();
    ASSERT_NE(device, nullptr);
    auto sounds = shippedSounds();
    ASSERT_FALSE(sounds.empty());
    int loopsChecked = 0;
    for (const fs::path& file : sounds) {
        SCOPED_TRACE(file.lexically_relative(APP_DIR).string());
        auto sound = Sound::fromFile(file);
        ASSERT_NE(sound, nullptr);
        ASSERT_GT(sound->frameCount(), 1u);
        double top = peak(*sound);
        EXPECT_LE(top, CEILING) << 20 * std::log10(top) << " dBFS";
        EXPECT_GT(top, SILENCE);
        if (!loops(file)) continue;
        ++loopsChecked;
        Seam seam = seamOf(*sound);
        EXPECT_LE(seam.step, seam.ordinary) << "ordinary step " << seam.ordinary;
    }
    EXPECT_GT(loopsChecked, 0);
}

}  // namespace
