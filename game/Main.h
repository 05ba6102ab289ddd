#pragma once
// The entry object on the native overlay layer: shows the preloader, reads
// the settings, and once the settings are done, it is on stage and the
// preloader has ended, starts the GPU display list with the root over the
// whole screen. For the rest of the run it handles going to the background
// and coming back.

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class Quad;
}

namespace game {

class Application;
class Launcher;
class PreloaderMc;

class Main : public engine::display::Sprite {
public:
    static Main* instance;

    // Puts the entry object on the application's native stage: the game starts.
    static Main* launch(Application& app);

    explicit Main(Application& app);
    ~Main() override;

    // Design-stage points per screen pixel, set when the root has been made.
    float scale = 1;
    // The layer of the start screen's mini banner; screens take it out and put it back.
    engine::display::Keeper<engine::display::Sprite> miniBanner;

    Launcher* root() const { return root_; }
    const std::optional<std::string>& target() const { return target_; }
    // The web-content address from the settings; empty when none is known.
    const std::string& webcontentUrl() const { return webcontentUrl_; }
    bool isIOS() const { return isIOS_; }
    // The settings were read, or both files failed.
    bool settingsDone() const { return settingsDone_; }

    // The start proper; the start gate calls it once.
    void init();
    // Going to the background (false) and coming back (true).
    void onActivate(bool active);
    // The store page goes to the system browser while the GPU display list stands stopped: it
    // starts again when the application comes back to the foreground or, should no focus change
    // come (a browser tab opened behind the window), at the next touch anywhere on the screen.
    void holdUntilReturn();
    // Starts the GPU display list and drops a pending hold.
    void resumeDisplayList();

private:
    void startWebContent();
    void tryGate();
    void deactivate();
    void activate();

    Application& app_;
    engine::display::Keeper<PreloaderMc> preloader_;
    // Invisible and over the whole overlay while a hold is pending: a touch there resumes.
    engine::display::Keeper<engine::display::Quad> wakeArea_;
    bool settingsDone_ = false, onStage_ = false, preloaderDone_ = false, started_ = false;
    bool settingsRead_ = false;
    bool restoreListening_ = false;
    std::optional<std::string> target_;
    std::string webcontentUrl_;
    bool isIOS_ = false;
    Launcher* root_ = nullptr;
};

}  // namespace game
