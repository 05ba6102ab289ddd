#pragma once
// The screen on which the child chooses a car: four cars with their drivers on conveyor belts in
// front of a brick wall hung with tools. The first car picked rides off on its belt, the driver
// cheers, the screen fades to black and the root opens the garage with it; a car coming back
// from the garage rides back onto its place with its new look. Laid out at twice the visible
// screen and shown at scale 0.5.

#include <array>
#include <functional>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Services.h"
#include "game/physics/CarData.h"
#include "game/view/FadeCover.h"

namespace game {

class Conveyor;
class ShelfCar;
class SimpleButton;

class CarShelf : public engine::display::Sprite {
public:
    // Builds the screen and a shelf car for each car of the services' catalogue; the menu music
    // starts. Throws std::logic_error when the services carry no catalogue.
    explicit CarShelf(const Services& services);
    ~CarShelf() override;

    // Every entry: from the start screen without a record, from the garage with the record of
    // the car that was there, which rides back onto its place.
    void show(std::shared_ptr<CarData> record = nullptr);
    // Redraws every shelf car's body picture (after the application went away or came back).
    void updateImages();
    // Called by the root when it leaves for the garage; nothing to do.
    void clear() {}

    // The root's roads, each run once the screen has faded to black: a car was picked (its
    // record, which has taken the shelf car's body); the home button.
    std::function<void(std::shared_ptr<CarData> record)> fromShelfToGarage;
    std::function<void()> fromShelfToHome;

    // The shelf cars by catalogue slot, their belts, the car picked since the last show.
    const std::array<ShelfCar*, 4>& cars() const { return cars_; }
    const std::array<Conveyor*, 4>& belts() const { return belts_; }
    ShelfCar* selected() const { return selected_; }
    SimpleButton* homeButton() const { return homeButton_; }
    engine::display::Sprite* wall() const { return wall_; }
    // The black cover while it lies on the screen, nullptr otherwise.
    engine::display::Image* cover() const { return cover_.onScreen(); }

private:
    void buildWall();
    void buildBelts();
    void buildCars();
    void onSelect(ShelfCar& car);
    void onRideComplete();
    void onHome();

    Services services_;
    float width2_, height2_;
    engine::display::Sprite* wall_ = nullptr;
    std::array<Conveyor*, 4> belts_{};
    std::array<ShelfCar*, 4> cars_{};
    SimpleButton* homeButton_ = nullptr;
    ShelfCar* selected_ = nullptr;
    FadeCover cover_;
};

}  // namespace game
