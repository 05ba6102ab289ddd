/*
 * Builds a page once it is on a stage, then lets callbacks drive it. open() lays out the header,
 * the web view and the network monitor; loaded() reveals the view and starts to filter its
 * navigations. When a probe fails, status() hides the view and raises an alert, whose answer goes
 * through offline() to close() or retry(). Closing, removal from the stage and destruction all end
 * in dispose(), whose flag makes the repeats harmless. alert_ ties these paths together: while it
 * is set, the view stays hidden and no second alert comes.
 */
#include "game/com/tazuworks/components/WebPage.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>

#include "engine/app/Browser.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/Header.h"
#include "game/com/tazuworks/components/LinkRoute.h"
#include "game/com/tazuworks/components/OverlayPicture.h"
#include "game/com/tazuworks/components/PreloaderAni.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/log.h"

namespace game {

using engine::display::Event;
using engine::overlay::WebView;

namespace {

constexpr uint32_t kBackdropColor = 0xfff7e0;
constexpr float kDesignLongSide = 960, kUnscaledWidth = 400;
constexpr float kOverlap = 2;  // the view covers the bar's last rows
constexpr std::chrono::seconds kRecheck{10};
constexpr const char* kDefaultProbe = "https://www.example.com/";
constexpr const char* kDefaultStoreHost = "apps.apple.com";
constexpr const char* kOfflineTitle = "Cannot Open Page";
constexpr const char* kOfflineMessage = "Please make sure you have an internet connection";

WebPage::ViewFactory& viewFactory() {
    static WebPage::ViewFactory factory;
    return factory;
}

// An installed factory wins even when there is no runtime. Without either the result is null,
// which openView() accepts.
std::unique_ptr<WebView> makeView(engine::app::Runtime* runtime, WebView::ViewPort port) {
    if (viewFactory()) return viewFactory()(port);
    return runtime ? WebView::create(*runtime, port) : nullptr;
}

// Settings that have not loaded, an absent key and an empty value all lead to the fallback.
std::string setting(const std::string& key, const char* fallback) {
    auto value = SetupProxy::getString(key);
    return value && !value->empty() ? *value : fallback;
}

}  // namespace

// The two settings are read here, not in open(), so a host can still replace them between
// construction and the first addition to a stage.
WebPage::WebPage(std::string title, std::string address, const Context& context, bool scale)
    : probeAddress(setting("reach_probe", kDefaultProbe)),
      storeHost(setting("store_host", kDefaultStoreHost)),
      title_(std::move(title)),
      address_(std::move(address)),
      context_(context),
      scale_(scale) {
    setName("webPage");
    addPart("back", std::make_unique<engine::display::Quad>(1, 1, kBackdropColor));
    addPart("preloader", std::make_unique<PreloaderAni>());
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { open(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { dispose(); });
}

WebPage::~WebPage() { dispose(); }

bool WebPage::available() {
    if (WebView::available()) return true;
    trace("web page: no web view in this run; the address goes to the system browser");
    return false;
}

void WebPage::setViewFactory(ViewFactory factory) { viewFactory() = std::move(factory); }

void WebPage::open() {
    if (opened_ || disposed_) return;
    opened_ = true;
    float w = stage()->stageWidth(), h = stage()->stageHeight();
    // The header must come first: openView() places the view by the header's height.
    addHeader(w, h);
    openView(w, h);
    startMonitor();
    auto* back = part("back");
    back->setWidth(w);
    back->setHeight(h);
    part("preloader")->setPosition(w / 2, h / 2);
}

void WebPage::addHeader(float w, float h) {
    auto header = std::make_unique<Header>();
    if (scale_) {
        // A 1920x1280 stage gives s = 2; the header is then set up 960 units wide, which the scale
        // brings back to 1920.
        float s = std::max(w, h) / kDesignLongSide;
        header->setScale(s);
        header->setup(w / s, title_);
    } else {
        header->setup(kUnscaledWidth, title_);
    }
    header->onClose = [this] { close(); };
    header_ = addChild(std::move(header));
}

void WebPage::openView(float w, float h) {
    float headerHeight = header_->height();
    // With a header 60 high the view starts at row 58, over the bar's last two rows.
    view_ = makeView(context_.runtime, {0, int(std::lround(headerHeight - kOverlap)), int(w),
                                        int(std::lround(h - headerHeight))});
    if (!view_) {
        trace("web page: no web view; the page shows no content");
        return;
    }
    view_->onLoaded = [this](const std::string&) { loaded(); };
    if (LinkRoute::webHost(address_))
        view_->load(address_);
    else
        trace("web page: not a web address: " + address_);
}

void WebPage::startMonitor() {
    if (!context_.loader) return;
    monitor_ = std::make_unique<engine::net::ReachabilityMonitor>(*context_.loader);
    monitor_->setInterval(kRecheck);
    monitor_->onStatus = [this](bool reachable) { status(reachable); };
    monitor_->start(probeAddress);
    // The monitor is pumped from the frame event, so its work goes on only while the page receives
    // frames.
    addEventListener(Event::ENTER_FRAME, [this](Event&) {
        if (monitor_) monitor_->pump();
    });
}

void WebPage::loaded() {
    // Runs after every load, but the navigation rule is installed only at the first.
    if (!watching_) {
        watching_ = true;
        view_->onNavigation = [this](const WebView::Navigation& to) { return navigate(to); };
    }
    // A load that ends while the alert is up must not bring the view back over it.
    if (!alert_.get()) view_->show();
    // Looked up by name because the spinner is already gone on later loads.
    if (auto* spinner = getChildByName("preloader")) spinner->removeFromParent();
}

// A page's own navigations to the store (frames, scripts) are refused without the browser.
bool WebPage::navigate(const WebView::Navigation& navigation) {
    const std::string& url = navigation.url;
    switch (LinkRoute::of(url, storeHost)) {
        case LinkRoute::View:
            return true;
        case LinkRoute::Browser:
            // Only a tap may open the browser; either way the view itself does not follow a store
            // address.
            if (!navigation.tapped) {
                trace("web page: a store location no tap started is not followed: " + url);
                return false;
            }
            engine::app::Browser::open(url, [](bool ok) {
                if (!ok) trace("Error occurred!");
            });
            return false;
        case LinkRoute::Nowhere:
            trace("web page: refused a location that is no web address: " + url);
            return false;
    }
    return false;
}

void WebPage::status(bool reachable) {
    // Probes repeat, so a failure that arrives while an alert is up is dropped here.
    if (reachable || alert_.get() || disposed_ || !context_.overlay) return;
    // The view is a window above the overlay: it steps aside while the alert shows.
    if (view_) view_->hide();
    alert_ = context_.overlay->showAlert(kOfflineTitle, kOfflineMessage, {"OK", "Retry"},
                                         [this](int index, const std::string&) { offline(index); });
}

void WebPage::offline(int choice) {
    // Cleared before acting on the choice: a set handle would keep loaded() from showing the view
    // after a retry, and status() from raising the next alert.
    alert_ = nullptr;
    if (choice == 0)
        close();
    else
        retry();
}

void WebPage::retry() {
    if (monitor_) monitor_->start(probeAddress);  // a restart reports afresh
    if (view_) view_->load(address_);
}

void WebPage::close() {
    if (closed_) return;
    closed_ = true;
    // The page is shut down before the host hears of it. Removal from the stage calls dispose()
    // directly, so it does not run onClose.
    dispose();
    // Called through a local copy, since the host may destroy the page, and onClose with it,
    // during the call. Nothing may touch the page after it.
    auto call = onClose;  // the host takes the page away in it
    if (call) call();
}

void WebPage::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (view_) view_->dispose();
    if (monitor_) monitor_->stop();
    // The alert's callback holds this page, so the alert must not outlive it.
    if (auto* alert = alert_.get()) alert->removeFromParent();
    alert_ = nullptr;
}

}  // namespace game
