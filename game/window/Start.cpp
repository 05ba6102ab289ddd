#include "game/window/Start.h"

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/overlay/PointerEvent.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/TazuAnalytics.h"
#include "game/com/tazuworks/components/MiniBanner.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebPage.h"
#include "game/log.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/view/Black.h"
#include "game/window/Final.h"

namespace game {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;

Start::Start(const Services& services) {
    const float W = 2 * Launcher::screenSize.width, H = 2 * Launcher::screenSize.height;
    startMusic();

    centre_ = add<engine::display::Sprite>();
    centre_->setPosition(W / 2, H / 2);
    auto* back = centre_->add<engine::display::Image>(services.assets.getTexture("garage_back"));
    back->setPivot(back->width() / 2, back->height() / 2);
    back->setScale(10.0f / 9.0f);
    logo_ = centre_->add<ArmatureClip>(
        services.factory ? services.factory->buildArmature("TazuLogo") : nullptr, true);
    logo_->setY(-70);
    logo_->playAnimation("logo");

    if (Black* black = Launcher::instance->black.get()) black->setScale(1);

    pendingPlayButton_ = std::make_unique<SimpleButton>(services.assets.getTexture("playbut"));
    pendingPlayButton_->setScale(0.4f);
    pendingPlayButton_->setPosition(-10, 120);
    pendingPlayButton_->addEventListener(SimpleButton::TOUCH_RELEASE,
                                         [this](engine::display::Event&) { onPlay(); });
    Time::delay(
        {this, "showPlayButton"},
        [self = engine::anim::Handle<Start>(this)] {
            if (self) self->showPlayButton();
        },
        1.0);

    parentsButton_ = add<SimpleButton>(services.assets.getTexture("for_parents"));
    parentsButton_->setPosition(parentsButton_->width() / 2 + 30, 30);
    parentsButton_->addEventListener(SimpleButton::TOUCH_RELEASE,
                                     [this](engine::display::Event&) { onParents(); });
    kidLock.reset(std::make_unique<KidLock>());
    if (Main::instance && !Main::instance->webcontentUrl().empty()) {
        miniBanner_.reset(std::make_unique<MiniBanner>([this] { slideInBanner(); }));
        miniBanner_->addEventListener(engine::overlay::PointerEvent::CLICK,
                                      [this](engine::display::Event&) { openStoreBehindGate(); });
    }
}

// The banner lives in the entry object's layer; it goes with the screen that it calls back.
Start::~Start() { miniBanner_.remove(); }

void Start::startMusic() {
    SoundManager::startLoop("lev_09", 0.5);
    SoundManager::startLoop("Pauksciukai", 1);
}

void Start::showPlayButton() {
    playButton_ = centre_->addChild(std::move(pendingPlayButton_));
    TweenManager::shared().to(*playButton_, 0.7,
                              {.to = {{Prop::scaleX, 1.2f}, {Prop::scaleY, 1.2f}},
                               .ease = Ease::BackOut,
                               .onComplete = [this] {
                                   playButton_->pulse2(true);
                                   if (complete) complete();
                               }});
}

void Start::slideInBanner() {
    auto& overlay = Application::current()->overlay();
    const float W = float(overlay.fullScreenWidth()), H = float(overlay.fullScreenHeight());
    MiniBanner* banner = miniBanner_.addTo(*Main::instance->miniBanner.get());
    banner->setPosition(W - banner->width() - 20, H);
    TweenManager::shared().to(
        *banner, 0.8, {.to = {{Prop::y, H - banner->height() - 20}}, .ease = Ease::BackOut});
}

void Start::onPlay() {
    if (miniBanner_) miniBanner_->stop();
    Main::instance->miniBanner.remove();
    Black* black = Launcher::instance->black.addTo(*this);
    black->setAlpha(0);
    black->setScale(1);
    black->start(true);
    TweenManager::shared().to(*black, 0.3, {.to = {{Prop::alpha, 1}}, .onComplete = [this] {
                                                if (onGoingToGarage) onGoingToGarage();
                                            }});
    SoundManager::stopLoop("lev_09");
    SoundManager::stopLoop("Pauksciukai");
    TazuAnalytics::endEvent("Start");
}

void Start::onParents() {
    TazuAnalytics::logEvent("For_Parents_open_kidlock");
    showGate("For_Parents_open_window", [this] { openParentsPage(); });
}

void Start::openParentsPage() {
    Main& main = *Main::instance;
    std::string address = SetupProxy::getString("for_parents").value_or("");
    if (!WebAddress::isWeb(address)) {
        if (!address.empty())
            log("grown-ups page address is not an http(s) address; nothing opens");
        main.resumeDisplayList();
        return;
    }
    if (!WebPage::available()) {
        main.openInBrowser(address);
        return;
    }
    auto page = std::make_unique<WebPage>("Grown-ups Stuff", address);
    WebPage* shown = page.get();
    page->onClose = [shown] {
        Main::instance->resumeDisplayList();
        shown->removeFromParent();
    };
    Application::current()->overlay().stage().addChild(std::move(page));
}

void Start::openStoreBehindGate() {
    showGate("MoreApps appstore", [] { Final::openStorePage(); });
}

void Start::showGate(std::string passedEvent, std::function<void()> follow) {
    kidLock->setup(
        [this, passedEvent = std::move(passedEvent), follow = std::move(follow)] {
            TazuAnalytics::logEvent(passedEvent);
            kidLock.remove();
            follow();
        },
        [this] {
            kidLock.remove();
            Main::instance->resumeDisplayList();
        });
    Application& app = *Application::current();
    kidLock.addTo(app.overlay().stage())->center();
    app.gpu().stop();
}

void Start::show() {
    Launcher& root = *Launcher::instance;
    Black* black = root.black.addTo(*this);
    black->setAlpha(1);
    black->setScale(1);
    TweenManager::shared().to(*black, 0.3, {.to = {{Prop::alpha, 0}}, .onComplete = [] {
                                                Launcher& r = *Launcher::instance;
                                                r.black.remove();
                                                r.black->stop();
                                            }});
    Main::instance->miniBanner.addTo(*Main::instance);
    if (miniBanner_) miniBanner_->play();
    startMusic();
    TazuAnalytics::logGView("Start");
}

}  // namespace game
