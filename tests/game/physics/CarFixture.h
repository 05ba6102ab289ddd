#pragma once
// A suite with a GL context (the car's pictures draw their paint canvas), the shape library and
// the car catalogue, and a manual clock for the car's delayed calls.

#include <gtest/gtest.h>

#include <memory>

#include "GlContext.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "game/PhysicsData.h"
#include "game/Services.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Setup.h"

class CarFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl = new testsupport::GlContext(64, 64); }
    static void TearDownTestSuite() {
        delete gl;
        gl = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(gl->runtime().ok()) << gl->runtime().error();
        game::PhysicsData::reset();
        game::Setup::setutpPhysics();
        catalogue = std::make_unique<game::CarSetup>();
        game::Time::clearAllDelays();
        engine::app::Timers::shared().update(now);
    }
    void TearDown() override {
        game::Time::clearAllDelays();
        game::PhysicsData::reset();
    }

    std::unique_ptr<game::Car> makeCar(int slot = 0) {
        return std::make_unique<game::Car>(catalogue->cars[size_t(slot)]->clone(), services());
    }
    game::Services services() { return {assets, nullptr, catalogue.get()}; }
    void advanceClock(int64_t ms) { engine::app::Timers::shared().update(now += ms); }

    static inline testsupport::GlContext* gl = nullptr;
    std::unique_ptr<game::CarSetup> catalogue;
    engine::assets::AssetManager assets;
    int64_t now = 1000;
};
