#pragma once
// The first screen: the garage background with the animated logo, the play
// button that leads to the car shelf and the grown-ups button behind the
// parental gate, and, when a web-content address is known, the mini banner
// sliding into the bottom-right corner of the overlay. Laid out at twice the
// visible screen and shown at scale 0.5.

#include <functional>
#include <string>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "game/Services.h"
#include "game/com/tazuworks/components/KidLock.h"

namespace game {

class ArmatureClip;
class Black;
class MiniBanner;
class SimpleButton;

class Start : public engine::display::Sprite {
public:
    // `black` is the root's one black cover. `bannerLayer` is the entry object's layer on the
    // overlay that the mini banner slides into; without one (no web-content address is known)
    // no banner is made.
    Start(const Services& services, engine::display::Keeper<Black>& black,
          engine::display::Sprite* bannerLayer = nullptr);
    ~Start() override;

    // Brings the screen back after the shelf's home button.
    void show();
    // Called by the root; nothing to do.
    void close() {}
    void dataLoaded() {}

    // The root's callbacks: the play button has appeared; its fade has ended.
    std::function<void()> complete;
    std::function<void()> onGoingToGarage;
    // The entry object's roads. The GPU display list stops while the gate or the grown-ups page
    // shows and runs again after; an address opens in the system browser, the list held until the
    // application comes back; the banner layer goes out of the overlay with play (false) and
    // comes back with show (true).
    std::function<void()> stopDisplayList, resumeDisplayList;
    std::function<void(const std::string& address)> openInBrowser;
    std::function<void(bool shown)> showBannerLayer;

    // The one parental gate, shown on the overlay in front of the grown-ups page and the store;
    // the level-end window uses it too.
    engine::display::Keeper<KidLock> kidLock;
    // The store road of the banners: the gate, and after the right answer the store page in the
    // system browser, the display list standing still until the application comes back.
    void openStoreBehindGate();

    SimpleButton* playButton() const { return playButton_; }
    SimpleButton* parentsButton() const { return parentsButton_; }
    ArmatureClip* logo() const { return logo_; }
    // Null when no web-content address is known.
    MiniBanner* miniBanner() const { return miniBanner_.get(); }

private:
    void startMusic();
    void showPlayButton();
    void onPlay();
    void onParents();
    // Shows the gate over the stopped display list. The right answer sends `passedEvent`, takes
    // the gate off and runs `follow`; a wrong answer or close takes it off and runs the list again.
    void showGate(std::string passedEvent, std::function<void()> follow);
    // The grown-ups page, in the in-app web page.
    void openParentsPage();
    // Puts the ready banner into the entry object's banner layer below the bottom-right corner
    // and slides it up.
    void slideInBanner();

    // The display list runs again (the entry object's road, when given).
    void resume();

    const Services services_;
    engine::display::Keeper<Black>& black_;
    engine::display::Sprite* bannerLayer_;
    engine::display::Sprite* centre_;
    ArmatureClip* logo_;
    SimpleButton* playButton_ = nullptr;
    SimpleButton* parentsButton_;
    std::unique_ptr<SimpleButton> pendingPlayButton_;  // until it appears
    engine::display::Keeper<MiniBanner> miniBanner_;
};

}  // namespace game
