#pragma once
// The level-end window over a finished level: replay, next (back to the map)
// and a more-apps banner that leads, behind the parental gate, to the store.

#include <functional>
#include <string>

#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class SimpleButton;

class Final : public engine::display::Sprite {
public:
    explicit Final(const engine::assets::AssetManager& assets);

    // Pops the window in; the gift count (0 to 3) goes to analytics.
    void show(int giftCount);

    // The level run's replay and next roads, given before each showing.
    std::function<void()> restartFunction;
    std::function<void()> nextLevelFunction;
    // The scene index (0 to 8) the window reports; set with the roads.
    int sceneId = 0;

    // The store page: the web content's own address when the cached content
    // names one, else the setting "appstore"; empty when neither does, and when
    // the address found is not http(s).
    static std::string storeAddress();
    // The store road after a passed parental gate: opens the store page in the
    // system browser. The GPU display list, stopped while the gate showed,
    // starts again at once when there is no address or the browser cannot take
    // it; otherwise it starts when the application comes back to the foreground,
    // or at a touch when the browser opened without taking the focus.
    static void openStorePage();

    SimpleButton* replayButton() const { return replay_; }
    SimpleButton* nextButton() const { return next_; }
    SimpleButton* bannerButton() const { return banner_; }

private:
    SimpleButton* banner_;
    SimpleButton* replay_;
    SimpleButton* next_;
};

}  // namespace game
