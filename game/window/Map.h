#pragma once
// The map of scenes: nine scene buttons on a map picture, a garage point back to the garage and
// the gift badges of finished scenes. It keeps the progress (how many finishes moved it on) in
// the local store under "map" and opens a further scene, with a burst of stars, as it advances.
// Laid out at twice the visible screen and shown at scale 0.5.

#include <array>
#include <functional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Services.h"
#include "game/view/FadeCover.h"
#include "game/window/MapProgress.h"

namespace engine::store {
class Store;
}

namespace game {

class MapButton;
class SimpleButton;

class Map : public engine::display::Sprite {
public:
    static constexpr int SCENES = 9;
    static constexpr int MAX_POINTS = 9;
    static constexpr const char* STORE_KEY = "map";
    // The car name passed with a chosen scene; the root does not read it.
    static constexpr const char* CAR = "bus1";

    // Builds the screen, restores the progress from `store` and opens the scenes it allows; the
    // black cover lies on top, opaque, until show().
    Map(const Services& services, engine::store::Store& store);
    ~Map() override;

    // Called with the chosen scene once the map has faded to black.
    std::function<void(int scene, const std::string& car)> onSceneSelect;
    // Called when the garage point is released.
    std::function<void()> openGarage;

    // Entry from the garage or from a left scene: the menu music starts and the map fades in.
    void show();
    // Return from a finished scene with its gift count: the badges, the progress and the store.
    void finishScene(int scene, int gifts);
    // The root is about to take the map off: the music stops.
    void close();
    // Moves the progress on by one and opens the scene at the new progress point.
    void activateNext();

    // The number of finishes that moved the progress on.
    int activePoints() const { return activePoints_; }
    // The scene at or beyond which a finish moves the progress on.
    int lastPoint() const { return lastPoint_; }
    MapButton& button(int scene) const { return *buttons_.at(size_t(scene)); }
    SimpleButton& garagePoint() const { return *garagePoint_; }
    // The black cover while it lies on the map, nullptr otherwise.
    engine::display::Image* cover() const { return cover_.onScreen(); }

private:
    void buildBackground();
    void buildButtons();
    void restore();
    void activate();
    void onTap(MapButton& button);
    void saveProgress();

    Services services_;
    engine::store::Store& store_;
    MapProgress progress_;
    float width2_, height2_;
    engine::display::Sprite* holder_ = nullptr;
    SimpleButton* garagePoint_ = nullptr;
    std::array<MapButton*, SCENES> buttons_{};
    FadeCover cover_;
    int activePoints_ = 0;
    int lastPoint_ = 0;
};

}  // namespace game
