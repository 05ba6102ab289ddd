#pragma once
// The cross-promotion banner of the start screen on the native overlay: shows
// the web-content cache's banner picture once the cache has completed, scaled
// by the screen's long side over 960, and tells its host through the
// completion callback; `stop` and `play` hold back and replay that callback.
// It reacts to no touch itself: the host listens for its clicks.

#include <functional>

#include "engine/display/Sprite.h"

namespace game {

class MiniBanner : public engine::display::Sprite {
public:
    // Starts the web-content cache and serves the banner to this object (one banner at a time):
    // at the cache's completion, or 30 ms from now when it has already completed.
    explicit MiniBanner(std::function<void()> onComplete = {}, std::function<void()> onError = {},
                        bool autoScale = true);
    ~MiniBanner() override;

    // Clears the stopped mark and, once the banner is shown, runs the completion callback again.
    void play();
    // Holds back what play would run; a banner arriving meanwhile still calls back.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Set once the banner is shown and the completion callback has run.
    bool isComplete = false;
    // The banner's size after scaling.
    float banner_width = 0, banner_height = 0;

private:
    void takeBanner();
    void scaleContent();

    std::function<void()> onComplete_, onError_;
    bool autoScale_;
    bool stopped_ = false;
};

}  // namespace game
