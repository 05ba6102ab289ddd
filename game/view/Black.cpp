/*
 * Stacks the car over a black picture and lays both out for a given screen size.
 */
#include "game/view/Black.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/view/CarWite.h"

namespace game {

Black::Black(const engine::assets::AssetManager& assets,
             const engine::skeleton::SkeletonFactory* factory)
    : picture_(add<engine::display::Image>(assets.getTexture("100x100_black"))),
      car_(add<CarWite>(factory)) {
    car_->setPosition(300, 300);
}

void Black::setSize(float w, float h) {
    picture_->setPosition(-10, -10);
    // The extra 20 makes up for the start at -10: a width of 800 spans -10 to 810.
    picture_->setWidth(w + 20);
    picture_->setHeight(h + 20);
    car_->setPosition(0.5f * w, 0.66f * h);
}

void Black::start(bool visible) {
    // The car runs even while hidden, so stop is needed either way.
    car_->start();
    car_->setVisible(visible);
}

void Black::stop() { car_->stop(); }

}  // namespace game
