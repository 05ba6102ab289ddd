#pragma once
// A hidden window with an OpenGL ES 2 context for tests that draw, and the
// picture comparison they share.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/Pixels.h"

namespace testsupport {

class GlContext {
public:
    explicit GlContext(int width = 480, int height = 320);
    engine::app::Runtime& runtime() { return *runtime_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The window's back buffer, rows top to bottom.
    engine::render::Pixels readScreen() const;

private:
    std::unique_ptr<engine::app::Runtime> runtime_;
    int width_, height_;
};

// Compares with tests/fixtures/golden/<name>.png: each channel may differ by
// `tolerance`. With UPDATE_GOLDENS=1 in the environment the golden is written
// instead. The message says what differs.
::testing::AssertionResult matchesGolden(const engine::render::Pixels& picture,
                                         const std::string& name, int tolerance = 3);

bool savePng(const engine::render::Pixels& picture, const std::string& path);

}  // namespace testsupport
