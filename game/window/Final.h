#pragma once
// The level-end window over a finished level: replay, next (back to the map)
// and a more-apps banner that leads, behind the parental gate, to the store.

#include <functional>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/render/Rect.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class SimpleButton;

class Final : public engine::display::Sprite {
public:
    // `screen` is the visible design stage; the window stands at the centre of a HUD twice its
    // size.
    Final(const engine::assets::AssetManager& assets, engine::render::Rect screen);

    // Pops the window in; the gift count (0 to 3) goes to analytics.
    void show(int giftCount);

    // The level run's replay and next roads, given before each showing.
    std::function<void()> restartFunction;
    std::function<void()> nextLevelFunction;
    // The banner's road: the store page behind the parental gate.
    std::function<void()> storeFunction;
    // The scene index (0 to 8) the window reports; set with the roads.
    int sceneId = 0;

    // The store page: the web content's own address when the cached content
    // names one, else the setting "appstore"; empty when neither does, and when
    // the address found is not http(s).
    static std::string storeAddress();

    SimpleButton* replayButton() const { return replay_; }
    SimpleButton* nextButton() const { return next_; }
    SimpleButton* bannerButton() const { return banner_; }

private:
    SimpleButton* banner_;
    SimpleButton* replay_;
    SimpleButton* next_;
};

}  // namespace game
