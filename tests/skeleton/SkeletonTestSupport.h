#pragma once
// Shared helpers of the skeleton tests: fixture files, packs made from the
// fixture atlas, and a factory fed on the main queue.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/MainQueue.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"
#include "tests/support/Drain.h"

namespace skeletontest {

using testsupport::drainUntil;

inline std::string fixturePath(const std::string& name) {
    return std::string(FIXTURES_DIR) + "/skeleton/" + name;
}

inline std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::string& path) {
    auto bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The fixture atlas packed with `json`.
inline std::vector<uint8_t> packWith(const std::string& json) {
    std::string error;
    auto packed = engine::skeleton::SkeletonPack::write(readBytes(fixturePath("walker_atlas.png")),
                                                        json, &error);
    EXPECT_TRUE(packed) << error;
    return packed ? *packed : std::vector<uint8_t>{};
}

// Armatures N0 .. N<count - 1>, each showing the next `fanOut` times in one
// slot; the last shows none, or N0 when `cycle`.
inline std::string nestedPack(int count, int fanOut, bool cycle = false) {
    std::string armatures;
    for (int i = 0; i < count; ++i) {
        std::string displays;
        const bool last = i + 1 == count;
        for (int d = 0; d < fanOut && (!last || cycle); ++d)
            displays += std::string(d ? ", " : "") + R"({"type": "armature", "name": "N)" +
                        std::to_string(last ? 0 : i + 1) + "\"}";
        armatures += std::string(i ? ", " : "") + R"({"name": "N)" + std::to_string(i) +
                     R"(", "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r",
                     "display": -1, "displays": [)" +
                     displays + "]}]}";
    }
    return R"({"version": 1, "atlas": [], "armatures": [)" + armatures + "]}";
}

// A factory fed with `bytes` whose completion has arrived.
inline std::unique_ptr<engine::skeleton::SkeletonFactory> fedFactory(std::vector<uint8_t> bytes,
                                                                     bool* ok = nullptr) {
    auto factory = std::make_unique<engine::skeleton::SkeletonFactory>();
    int calls = 0;
    bool result = false;
    factory->parseData(std::move(bytes), [&](bool good) { ++calls, result = good; });
    EXPECT_TRUE(drainUntil([&] { return calls > 0; })) << "no completion";
    if (ok) *ok = result;
    return factory;
}

// The factory fed with the committed fixture pack.
inline std::unique_ptr<engine::skeleton::SkeletonFactory> walkerFactory() {
    bool ok = false;
    auto factory = fedFactory(readBytes(fixturePath("walker.png_byte")), &ok);
    EXPECT_TRUE(ok);
    return factory;
}

}  // namespace skeletontest
