#pragma once
// Test targets: a game object exposing plain float fields, and a display-like
// object whose properties go through setters.

#include <string_view>

#include "engine/anim/Tweenable.h"

namespace anim_test {

struct Props : engine::anim::Tweenable {
    float x = 0;
    float y = 0;
    float alpha = 1;
    Props() {
        exposeFloat("x", &x);
        exposeFloat("y", &y);
        exposeFloat("alpha", &alpha);
    }
};

class SetterSprite : public engine::anim::Tweenable {
public:
    engine::anim::FloatAccessor accessor(std::string_view name) override {
        if (name != "rotation") return {};
        return {[this] { return rotation_; }, [this](float v) { setRotation(v); }};
    }
    void setRotation(float value) {
        rotation_ = value;
        ++writes;
    }
    float rotation() const { return rotation_; }
    int writes = 0;

private:
    float rotation_ = 0;
};

}  // namespace anim_test
