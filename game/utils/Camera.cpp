/*
 * Each follow step eases the lead and the zoom towards values set by the car's speed, then `frame`
 * turns position, zoom and offsets into the layer's place and `update` applies it. Tweens drive
 * the exposed floats between steps.
 */
#include "game/utils/Camera.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/display/DisplayObject.h"

namespace game {

using engine::anim::Prop;

namespace {
constexpr float LEAD_SHARE = 0.1f, LEAD_DIVISOR = 7, LEAD_MAX = 700;
constexpr float PULL_BACK_SHARE = 0.06f, PUSH_IN_SHARE = 0.003f;
constexpr float REST_SHARE = 0.6f, SPEED_SHARE = 0.4f;
constexpr double X_OFFSET_SECONDS = 2;
}  // namespace

Camera::Camera(engine::render::Rect screen) : screenW_(screen.width), screenH_(screen.height) {
    exposeFloat(Prop::ofsX_add, &ofsX_add);
    exposeFloat(Prop::zoomLevel, &zoomLevel);
    exposeFloat(Prop::yofs, &yofs);
}

void Camera::updateCarPosition(engine::render::Point position, float carSpeed) {
    position_ = position;
    // Closes a tenth of the gap per call: at speed 700 the goal is 100, so from 0 the lead goes to
    // 10, then 19.
    ofset_ = std::min(ofset_ + (carSpeed / LEAD_DIVISOR - ofset_) * LEAD_SHARE, LEAD_MAX);
    float s = std::min(carSpeed, maxCarSpeed);
    float target = maxZoomOut + (maxZoomIn - maxZoomOut) * s / maxCarSpeed;
    // After setScale(1), speed 500 of 1000 gives target 0.5; from zoom 0.6 one step pulls back to
    // 0.594. Pushing in is twenty times slower.
    zoomLevel += (target - zoomLevel) * (target <= zoomLevel ? PULL_BACK_SHARE : PUSH_IN_SHARE);
    frame(ofsX + ofsX_add, 0);
}

void Camera::setScale(float c) {
    maxZoomIn = SPEED_SHARE * c;
    maxZoomOut = REST_SHARE * c;
}

void Camera::setXofset(float offset) {
    engine::anim::TweenManager::shared().to(
        *this, X_OFFSET_SECONDS,
        {.to = {{Prop::ofsX_add, offset}}, .ease = engine::anim::Ease::QuadInOut});
}

void Camera::clearXofset() {
    engine::anim::TweenManager::shared().killTweensOf(*this, Prop::ofsX_add);
    ofsX_add = 0;
}

void Camera::zoomAni(float zoom, double seconds, float yfs, bool animation) {
    auto& tweens = engine::anim::TweenManager::shared();
    // Also ends a running setXofset easing, leaving ofsX_add at the value it had reached.
    tweens.killTweensOf(*this);
    if (!animation) {
        zoomLevel = zoom;
        yofs = yfs;
        frame(ofsX, yofs);
        return;
    }
    tweens.to(*this, seconds,
              {.to = {{Prop::zoomLevel, zoom}, {Prop::yofs, yfs}},
               .onUpdate = [this] { frame(ofsX, yofs); }});
}

void Camera::frame(float xOffset, float yOffset) {
    float z = zoomLevel;
    // Puts the car at mid-screen plus half the lead. The offset fades out at zoom 1: -160 counts
    // as -80 at zoom 0.5.
    x = -position_.x * z + screenW_ / 2 + ofset_ / 2 + xOffset * (1 - z);
    y = -position_.y * z + screenH_ / 2 + yOffset * (1 - z);
    update();
}

void Camera::update() {
    float z = zoomLevel;
    if (display) {
        display->setScale(z);
        display->setPosition(x, y);
    }
    if (display2) display2->setScale((1.3f - 0.2f * z) * 1.1f);
    // Inverts screen = world * z + x, so the zoom must not be 0: x = -300 at zoom 0.5 puts the
    // left edge at world 600.
    visibleArea = {-x / z, -y / z, screenW_ / z, screenH_ / z};
}

}  // namespace game
