#pragma once
// The first screen: the garage background with the animated logo, the play
// button that leads to the car shelf and the grown-ups button. Laid out at
// twice the visible screen and shown at scale 0.5.

#include <functional>

#include "engine/display/Sprite.h"
#include "game/Services.h"

namespace game {

class ArmatureClip;
class SimpleButton;

class Start : public engine::display::Sprite {
public:
    explicit Start(const Services& services);
    ~Start() override;

    // Brings the screen back after the shelf's home button.
    void show();
    // Called by the root; nothing to do.
    void close() {}
    void dataLoaded() {}

    // The root's callbacks: the play button has appeared; its fade has ended.
    std::function<void()> complete;
    std::function<void()> onGoingToGarage;

    SimpleButton* playButton() const { return playButton_; }
    SimpleButton* parentsButton() const { return parentsButton_; }
    ArmatureClip* logo() const { return logo_; }

private:
    void startMusic();
    void showPlayButton();
    void onPlay();
    void onParents();

    engine::display::Sprite* centre_;
    ArmatureClip* logo_;
    SimpleButton* playButton_ = nullptr;
    SimpleButton* parentsButton_;
    std::unique_ptr<SimpleButton> pendingPlayButton_;  // until it appears
};

}  // namespace game
