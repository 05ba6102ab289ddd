#pragma once
// The ground of the drawing tests: one hidden GL window and the atlas fixture
// per suite, a fresh white 480 x 320 display list per test, and pictures
// made in code for painting.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "GlContext.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayList.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuTexture.h"

class GlScene : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        forgetContext();  // an earlier suite's context is gone
        gl = new testsupport::GlContext(480, 320);
        assets = new engine::assets::AssetManager();
        assets->enqueue(std::string(FIXTURES_DIR) + "/atlas");
        bool done = false;
        assets->loadQueue({}, [&] { done = true; });
        for (int i = 0; i < 30000 && !done; ++i) {
            engine::app::MainQueue::shared().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void TearDownTestSuite() {
        delete assets;
        forgetContext();
        delete gl;
    }

    // Every GL name still held belongs to a context that is going or gone.
    static void forgetContext() { engine::render::GlContext::reset(); }

    void SetUp() override {
        ASSERT_TRUE(gl->runtime().ok()) << gl->runtime().error();
        list = std::make_unique<engine::display::DisplayList>(480, 320);
        list->setViewport(0, 0, 480, 320);
        list->setWindowHeight(320);
        list->stage().setColor(0xffffff);
        list->start();
    }

    engine::render::Pixels draw() {
        list->render();
        return gl->readScreen();
    }

    // The screen's colour 0xRRGGBB at a point of a picture.
    static uint32_t rgb(const engine::render::Pixels& p, int x, int y) {
        const uint8_t* c = p.at(x, y);
        return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    }

    // A white, soft-edged ellipse filling width x height (premultiplied):
    // opaque inside, fading out over its outer fifth.
    static engine::render::Texture softEllipse(int width, int height) {
        engine::render::Pixels p(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float dx = (float(x) + 0.5f) / float(width) * 2 - 1;
                float dy = (float(y) + 0.5f) / float(height) * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp((1.0f - r) / 0.2f, 0.0f, 1.0f);
                auto v = uint8_t(255 * a + 0.5f);
                uint8_t* out = p.at(x, y);
                out[0] = out[1] = out[2] = out[3] = v;
            }
        return engine::render::Texture(std::make_shared<engine::render::GpuTexture>(std::move(p)));
    }

    static inline testsupport::GlContext* gl = nullptr;
    static inline engine::assets::AssetManager* assets = nullptr;
    std::unique_ptr<engine::display::DisplayList> list;
};
