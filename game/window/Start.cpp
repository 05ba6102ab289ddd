/*
 * Puts up the opening screen, lets the play button appear after a second, and leads from there to
 * the garage or, through the parental gate, to a web address. The cover, the gate and the banner
 * sit in keepers, which hold on to them while they are off the display list. Opening the gate
 * stops the GPU display list; a wrong answer or a close starts it again, while after a right
 * answer that is left to the follow-up action. onPlay() and show() are opposites: one stops the
 * music and fades to black, the other starts it and fades back.
 */
#include "game/window/Start.h"

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/overlay/OverlayLayer.h"
#include "engine/overlay/PointerEvent.h"
#include "engine/skeleton/SkeletonFactory.h"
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

Start::Start(const Services& services, engine::display::Keeper<Black>& black,
             engine::display::Sprite* bannerLayer)
    : services_(services), black_(black), bannerLayer_(bannerLayer) {
    const float W = 2 * services.screen.width, H = 2 * services.screen.height;
    startMusic();

    centre_ = add<engine::display::Sprite>();
    centre_->setPosition(W / 2, H / 2);
    auto* back = centre_->add<engine::display::Image>(services.assets.getTexture("garage_back"));
    back->setPivot(back->width() / 2, back->height() / 2);
    back->setScale(10.0f / 9.0f);
    // Without a skeleton factory the clip is built around a null armature, so logo_ is set either
    // way.
    logo_ = centre_->add<ArmatureClip>(
        services.factory ? services.factory->buildArmature("TazuLogo") : nullptr, true);
    logo_->setY(-70);
    logo_->playAnimation("logo");

    if (Black* cover = black_.get()) cover->setScale(1);

    // The finished button is owned here, off the screen, until showPlayButton() hands it to
    // centre_; playButton_ stays null up to that moment.
    pendingPlayButton_ = std::make_unique<SimpleButton>(services.assets.getTexture("playbut"));
    pendingPlayButton_->setScale(0.4f);
    pendingPlayButton_->setPosition(-10, 120);
    pendingPlayButton_->addEventListener(SimpleButton::TOUCH_RELEASE,
                                         [this](engine::display::Event&) { onPlay(); });
    // If the screen is destroyed within the second, the handle is empty and the call does nothing.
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
    // The gate is made once and kept; showGate() gives it new callbacks for each use.
    kidLock.reset(std::make_unique<KidLock>());
    // slideInBanner() is reached only through the callback given here, so it can rely on
    // bannerLayer_ being set.
    if (bannerLayer_) {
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
    // The button grows from 0.4 to 1.2 in 0.7 seconds. With the wait of 1 second before it, the
    // pulse and complete() come about 1.7 seconds after the screen is built.
    TweenManager::shared().to(*playButton_, 0.7,
                              {.to = {{Prop::scaleX, 1.2f}, {Prop::scaleY, 1.2f}},
                               .ease = Ease::BackOut,
                               .onComplete = [this] {
                                   playButton_->pulse2(true);
                                   if (complete) complete();
                               }});
}

void Start::slideInBanner() {
    if (!services_.overlay) return;  // no screen to slide into
    const auto& overlay = *services_.overlay;
    const float W = float(overlay.fullScreenWidth()), H = float(overlay.fullScreenHeight());
    MiniBanner* banner = miniBanner_.addTo(*bannerLayer_);
    // The banner starts just below the screen and rises until a margin of 20 is left. On an
    // overlay of 1000 by 700, a banner of 300 by 100 gets x 680 and moves from y 700 to y 580.
    banner->setPosition(W - banner->width() - 20, H);
    TweenManager::shared().to(
        *banner, 0.8, {.to = {{Prop::y, H - banner->height() - 20}}, .ease = Ease::BackOut});
}

void Start::onPlay() {
    if (miniBanner_) miniBanner_->stop();
    if (showBannerLayer) showBannerLayer(false);
    Black* black = black_.addTo(*this);
    // The cover belongs to the root's keeper and show() uses it too, leaving it at another alpha,
    // so alpha and scale are set before the fade starts.
    black->setAlpha(0);
    black->setScale(1);
    black->start(true);
    // The garage is asked for only once the cover is fully black, which hides the change of
    // screens. The music does not wait for that and stops right away.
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
    // A missing setting is treated like an empty one: nothing opens and nothing is logged. The
    // display list was stopped for the gate, so it has to be resumed before leaving.
    std::string address = SetupProxy::getString("for_parents").value_or("");
    if (!WebAddress::isWeb(address)) {
        if (!address.empty())
            log("grown-ups page address is not an http(s) address; nothing opens");
        resume();
        return;
    }
    if (!WebPage::available()) {
        // There is no resume() on this road, because the list is to stand still while the browser
        // is in front.
        if (openInBrowser) openInBrowser(address);
        return;
    }
    auto page = std::make_unique<WebPage>(
        "Grown-ups Stuff", address,
        WebPage::Context{services_.runtime, services_.urlLoader, services_.overlay});
    // The stage takes ownership of the page below, so the callback works with a plain pointer
    // taken beforehand.
    WebPage* shown = page.get();
    page->onClose = [this, shown] {
        // The page owns the callback that is running, so taking the page off the stage is its last
        // step.
        resume();
        shown->removeFromParent();
    };
    // The overlay needs no test here: this method is reached only through showGate(), which
    // returns early without one.
    services_.overlay->stage().addChild(std::move(page));
}

void Start::openStoreBehindGate() {
    showGate("MoreApps appstore", [this] {
        if (openInBrowser) openInBrowser(Final::storeAddress());
    });
}

void Start::resume() {
    if (resumeDisplayList) resumeDisplayList();
}

void Start::showGate(std::string passedEvent, std::function<void()> follow) {
    if (!services_.overlay) return;  // nowhere to show the gate
    kidLock->setup(
        [this, passedEvent = std::move(passedEvent), follow = std::move(follow)] {
            TazuAnalytics::logEvent(passedEvent);
            // The gate leaves the stage before follow() runs, so a page opened by it does not
            // share the stage with the gate. The list is still stopped at this point.
            kidLock.remove();
            follow();
        },
        [this] {
            kidLock.remove();
            resume();
        });
    kidLock.addTo(services_.overlay->stage())->center(services_.overlay->dpi());
    if (stopDisplayList) stopDisplayList();
}

void Start::show() {
    // The cover goes on fully black, as onPlay() left the view, and then clears in 0.3 seconds.
    Black* black = black_.addTo(*this);
    black->setAlpha(1);
    black->setScale(1);
    TweenManager::shared().to(*black, 0.3, {.to = {{Prop::alpha, 0}}, .onComplete = [this] {
                                                // Removing takes the cover off the display but the
                                                // keeper still holds it, so stop() can be called on
                                                // it afterwards.
                                                black_.remove();
                                                black_->stop();
                                            }});
    if (showBannerLayer) showBannerLayer(true);
    if (miniBanner_) miniBanner_->play();
    startMusic();
    TazuAnalytics::logGView("Start");
}

}  // namespace game
