/*
 * Lays out the page when it first reaches a stage and runs the link road its widgets share.
 * Opening measures the screen, derives one scale from it, sizes header and backdrop, and ties a
 * scroller to the content so that drags switch the links off and on. Following a link needs no
 * page object: it works through the static callback, the shared gate and the stage it is given.
 */
#include "game/com/tazuworks/components/MoreApps.h"

#include <cmath>

#include "engine/app/Browser.h"
#include "engine/display/Quad.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/Header.h"
#include "game/com/tazuworks/components/IPhoneScroll.h"
#include "game/com/tazuworks/components/KidLock.h"
#include "game/com/tazuworks/components/MoreAppsContent.h"

namespace game {

using engine::display::Event;
using engine::overlay::Clip;

std::function<void(const std::string&)> MoreApps::onClick;
bool MoreApps::needKidlock = true;

namespace {

// The screen the page fills: the overlay's when it has one, else the stage's.
engine::app::ScreenInfo screenOf(const engine::overlay::OverlayLayer* overlay,
                                 engine::display::Stage& stage) {
    if (overlay)
        return {overlay->fullScreenWidth(), overlay->fullScreenHeight(), overlay->dpi(), ""};
    return {int(stage.stageWidth()), int(stage.stageHeight()),
            engine::app::ScreenInfo::kFallbackDpi, ""};
}

// The dots per inch of the page open on `stage`; a desktop's when none is.
float pageDpi(engine::display::Stage& stage) {
    // The name must match the one set in the constructor. A missing child or one of another type
    // both give null here, and so the fallback.
    const auto* page = dynamic_cast<const MoreApps*>(stage.getChildByName("MoreApps"));
    return page ? page->screen().dpi : engine::app::ScreenInfo::kFallbackDpi;
}

void tell(const std::string& text) {
    if (MoreApps::onClick) MoreApps::onClick(text);
}

}  // namespace

MoreApps::MoreApps(const engine::overlay::OverlayLayer* overlay) : overlay_(overlay) {
    setName("MoreApps");
    addPart("_back", std::make_unique<engine::display::Quad>(1, 1, 0x3fb4ec));
    auto* pane = addPart("_pane", std::make_unique<Clip>());
    pane->addPart("page", std::make_unique<MoreAppsContent>());
    // Added after the pane so that content scrolled upwards passes behind the header.
    addPart("_header", std::make_unique<Header>());
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        if (!opened_) open();
    });
}

// Defined here because unique_ptr needs the full IPhoneScroll type to delete it, and the header
// only declares that class.
MoreApps::~MoreApps() = default;

MoreAppsContent* MoreApps::content() const {
    return part<Clip>("_pane")->part<MoreAppsContent>("page");
}

void MoreApps::show() { part<Header>("_header")->closed = false; }

void MoreApps::open() {
    opened_ = true;
    engine::display::Stage& stage = *this->stage();
    screen_ = screenOf(overlay_, stage);
    const auto& screen = screen_;
    const float W = float(screen.width), H = float(screen.height);
    // The screen's diagonal over 1400: 840 by 1120 gives 1400 / 1400 = 1.
    scale_ = std::hypot(W, H) / (4 * 350);

    auto* header = part<Header>("_header");
    header->setScale(scale_);
    // The header is laid out in its own units, so the width is divided by the scale that will
    // multiply it again on screen.
    header->setup(W / scale_, TITLE);
    auto* back = part("_back");
    back->setWidth(W);
    back->setHeight(H);

    MoreAppsContent* page = content();
    scroller_ = std::make_unique<IPhoneScroll>(*page, stage, screen.dpi);
    scroller_->addEventListener(IPhoneScroll::KILL_EVENTS, [this](Event&) {
        // The scroller repeats KILL_EVENTS at every move of a long drag; the flag lets only the
        // first reach the links.
        if (tapsCancelled_) return;
        tapsCancelled_ = true;
        content()->killEvents();
    });
    scroller_->addEventListener(IPhoneScroll::ENABLE_EVENTS, [this](Event&) {
        tapsCancelled_ = false;
        content()->enableEvents();
    });
    // Read after the header's scale and setup, since both can change it. The scroller began with
    // the content's height as its canvas, so the space below the header has to be set explicitly.
    const float headerHeight = header->height();
    scroller_->setCanvasHeight(H - headerHeight);
    part("_pane")->setY(headerHeight);
    page->setScale(scale_);
    page->resize(W, H, scale_);
    header->onClose = [this] {
        if (onClose) onClose();
    };
}

void MoreApps::gotoApp(const std::string& id, const std::string& url,
                       engine::display::Stage& stage) {
    if (!needKidlock) {
        tell("gotoApp_" + id);
        openLink(url);
        return;
    }
    tell("gotoApp_kidlock_" + id);
    auto& gate = KidLock::getInstance();
    // The gate must be on the stage before center is called below, which otherwise does nothing.
    gate.addTo(stage);
    gate->setup(
        [id, url] {
            tell("gotoApp_link_" + id);
            openLink(url);
            KidLock::getInstance().remove();
        },
        [] { KidLock::getInstance().remove(); });
    gate->center(pageDpi(stage));
}

void MoreApps::openLink(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) engine::app::Browser::open(url);
}

}  // namespace game
