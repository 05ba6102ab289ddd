/*
 * Holds the start of the game until three independent events have come, then builds the GPU side
 * and keeps it in step with the application's focus. The constructor puts up the preloader and
 * registers callbacks; each sets its flag and calls tryGate(), which runs init() once. From then
 * on onActivate() stops and restarts the GPU display list, the root and the sound. The browser
 * road shares the same restart, resumeDisplayList(), which also takes off the touch area laid over
 * the overlay while a page is open. Code that can run before init() must test root_, which is null
 * until then.
 */
#include "game/Main.h"

#include "engine/anim/Handle.h"
#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/PointerEvent.h"
#include "game/Application.h"
#include "game/Constants.h"
#include "game/DisplayUtils.h"
#include "game/Launcher.h"
#include "game/ScreenUtil.h"
#include "game/TazuAnalytics.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/log.h"
#include "game/tools/utils/SoundManager.h"
#include "game/view/PreloaderMc.h"

namespace game {

Main* Main::instance = nullptr;

Main* Main::launch(Application& app) {
    // Set before the entry object is made, because its constructor already builds the preloader,
    // whose text could need the font.
    engine::display::TextField::setDefaultFont(
        (engine::app::Files::appDir() / "assets/fonts/Comfortaa-Bold.ttf").string());
    return app.overlay().stage().add<Main>(app);
}

// The settings, the stage event and the preloader's end may come in any order, so each callback
// ends with tryGate() and none relies on another having run.
Main::Main(Application& app) : app_(app) {
    SetupProxy::init(
        "setup.xml",
        [this] {
            static TazuAnalytics facade;  // made once the settings are read; sets the version
            settingsRead_ = true;
            settingsDone_ = true;
            tryGate();
        },
        [this](const std::string&) {
            // A failed read opens the gate too, but settingsRead_ stays false; deactivate() uses
            // that difference to quit instead of pausing.
            settingsDone_ = true;
            tryGate();
        });
    SetupProxy::setAlternativeXml("test/setup.xml");
    instance = this;
    // The lower rate holds while the preloader shows; init() raises it to 60 when the loader
    // completes.
    app_.runtime().setFrameRate(40);

    auto& overlay = app_.overlay();
    preloader_.reset(std::make_unique<PreloaderMc>());
    PreloaderMc* preloader = preloader_.addTo(*this);
    // Measured in the preloader's own space, so its present scale does not enter the fit. With
    // empty bounds there is no size to fit and the scale stays as it is.
    auto bounds = preloader->bounds(preloader);
    if (!bounds.empty())
        preloader->setScale(DisplayUtils::fitIntoRect(bounds.width, bounds.height,
                                                      float(overlay.fullScreenWidth()),
                                                      float(overlay.fullScreenHeight()), true));

    overlay.stage().addEventListener(PreloaderMc::COMPLETE, [this](engine::display::Event&) {
        trace("preloader complete");
        preloaderDone_ = true;
        tryGate();
    });
    addEventListener(engine::display::Event::ADDED_TO_STAGE, [this](engine::display::Event&) {
        onStage_ = true;
        tryGate();
    });
    miniBanner.reset(std::make_unique<engine::display::Sprite>());
    miniBanner.addTo(*this);
    app_.runtime().onActivate = [this](bool active) { onActivate(active); };
}

Main::~Main() {
    // Clears the pointer only if it still names this object, so that a later instance is not lost.
    // The loader is taken back only if startWebContent() handed it over, which a non-empty address
    // shows.
    if (instance == this) instance = nullptr;
    // The application and its loader go soon after.
    if (!webcontentUrl_.empty()) FileDownloader::useLoader(nullptr);
}

void Main::tryGate() {
    // started_ is set before init() runs, so a callback arriving during or after it cannot start
    // the game a second time.
    if (started_ || !settingsDone_ || !onStage_ || !preloaderDone_) return;
    started_ = true;
    init();
}

void Main::init() {
    startWebContent();
    isIOS_ = app_.runtime().screen().os.find("iOS") != std::string::npos;
    auto assets = std::make_unique<engine::assets::AssetManager>();

    auto& gpu = app_.gpu();
    auto screen = app_.runtime().screen();
    // The plain design size stands while the root is constructed; the stretched size replaces it
    // below, before the viewport is fitted and the root's start() runs.
    gpu.stage().setStageSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    target_ = SetupProxy::getString("target");
    log("context Created");

    root_ = gpu.stage().add<Launcher>();
    auto stretch = ScreenUtil::zoomStretch(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT,
                                           screen.width, screen.height);
    // Kept for turning screen pixels into design points: with a factor of 0.5, 200 pixels are 100
    // points.
    scale = stretch.factor;
    gpu.stage().setStageSize(stretch.stageWidth, stretch.stageHeight);
    app_.fitViewport();
    gpu.start();
    root_->start(std::move(assets), this);
    root_->onLoaderComplete = [this] {
        preloader_.remove();
        preloader_.reset(nullptr);
        app_.runtime().setFrameRate(60);
    };
}

// The web-content cache starts only for a non-empty address, its downloads going through the
// application's loader; its switches take effect from its first asynchronous step on.
void Main::startWebContent() {
    webcontentUrl_ = SetupProxy::getString("minibanner").value_or("");
    if (webcontentUrl_.empty()) return;
    FileDownloader::useLoader(&app_.urlLoader());
    WebProxy::webcontentUrl = webcontentUrl_;
    WebProxy::init();
    WebProxy::verbose = true;
    WebProxy::loger = [](const std::string& line) { log(line); };
    WebProxy::allwaysUpdate = true;
}

void Main::onActivate(bool active) {
    if (active)
        activate();
    else
        deactivate();
}

void Main::deactivate() {
    auto& gpu = app_.gpu();
    gpu.stop();
    if (root_) root_->activate(false);
    TazuAnalytics::endSession();
    SoundManager::setMute(true);
    // By now display and sound are already halted, which is right in any state; what follows
    // depends on the settings, as target_ is taken from them.
    if (!settingsDone_) return;  // the settings are still being read
    if (!settingsRead_) {
        app_.runtime().quit();
    } else if (target_ == "google") {
        if (root_) root_->isInGarageDrawings(true);
        gpu.stop();
        // The listener is added once for the run. Without the flag each trip to the background
        // would add another, and one texture restore would resume the game several times.
        if (root_ && !restoreListening_) {
            restoreListening_ = true;
            root_->assets->addTexturesRestoredListener([this] {
                if (root_) root_->activate(true);
                resumeDisplayList();
            });
        }
    } else {
        gpu.stop(true);
    }
}

// Undoes deactivate(): the root is told first, then the display list starts, and the sound and
// garage drawings follow. A hold left by the browser ends here as well.
void Main::activate() {
    TazuAnalytics::startSession();
    log("resume");
    if (root_) root_->activate(true);
    resumeDisplayList();
    SoundManager::setMute(false);
    if (root_) root_->isInGarageDrawings(false);
}

// Does not stop the display list itself: the caller must have stopped it, or the call does
// nothing.
void Main::holdUntilReturn() {
    if (app_.gpu().isStarted()) return;  // nothing stands still: nothing to hold
    // Built at the first hold and reused, so the press listener is added only once. The 1 x 1 size
    // is a placeholder; the real size is set at each hold, since the overlay's may have changed in
    // between.
    if (!wakeArea_) {
        wakeArea_.reset(std::make_unique<engine::display::Quad>(1, 1, 0x000000));
        wakeArea_->setAlpha(0);
        wakeArea_->addEventListener(engine::overlay::PointerEvent::PRESS,
                                    [this](engine::display::Event&) { resumeDisplayList(); });
    }
    auto& overlay = app_.overlay();
    wakeArea_->setWidth(float(overlay.fullScreenWidth()));
    wakeArea_->setHeight(float(overlay.fullScreenHeight()));
    wakeArea_.addTo(overlay.stage());
}

void Main::resumeDisplayList() {
    wakeArea_.remove();
    app_.gpu().start();
}

// An empty address opens nothing, so no return to the foreground would follow; the display list
// restarts at once.
void Main::openInBrowser(const std::string& address) {
    if (address.empty()) {
        resumeDisplayList();
        return;
    }
    // The hold comes before the open call, so a failure reported at any moment finds it in place
    // and can lift it.
    holdUntilReturn();
    // The answer can arrive after this object is gone, hence the handle in place of a bare this.
    // On success nothing is done here: coming back or a touch ends the hold.
    engine::app::Browser::open(address, [self = engine::anim::Handle<Main>(this)](bool opened) {
        if (opened || !self) return;
        log("the system browser could not open the page");
        self->resumeDisplayList();
    });
}

}  // namespace game
