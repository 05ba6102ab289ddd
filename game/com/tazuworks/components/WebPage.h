#pragma once
// The in-app web page on the overlay: a header bar with a title and a close button over a web
// view of the whole screen below it, a spinner until the first page has loaded, and an alert
// offering to close or retry whenever the network cannot be reached. Locations on the
// application store never go into the view; one the user's own tap started goes to the system
// browser. A page serves one opening,
// on its first addition to a stage.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/net/ReachabilityMonitor.h"
#include "engine/overlay/Alert.h"
#include "engine/overlay/Clip.h"
#include "engine/overlay/WebView.h"

namespace engine::app {
class Runtime;
}
namespace engine::net {
class UrlLoader;
}
namespace engine::overlay {
class OverlayLayer;
}

namespace game {

class Header;

class WebPage : public engine::overlay::Clip {
public:
    using ViewFactory = std::function<std::unique_ptr<engine::overlay::WebView>(
        engine::overlay::WebView::ViewPort port)>;

    // What a page reaches of the running application: the window its view lies over, the loader
    // that probes the network and the overlay that shows the offline alert. Without the window no
    // content shows, without the loader nothing is probed, without the overlay no alert comes.
    struct Context {
        engine::app::Runtime* runtime = nullptr;
        engine::net::UrlLoader* loader = nullptr;
        engine::overlay::OverlayLayer* overlay = nullptr;
    };

    // Parts: "back" (the backdrop) and "preloader" (the spinner); the header comes on opening.
    // `scale` on: the header is scaled to the screen's long side over 960; off: 400 units wide.
    WebPage(std::string title, std::string address, const Context& context, bool scale = true);
    ~WebPage() override;

    // Whether pages can show in a web view in this run; when not, it says so in one log line and
    // the caller opens the address in the system browser instead.
    static bool available();
    // Makes the web view of every page opened from now on; an empty factory goes back to the
    // real view over the page's window.
    static void setViewFactory(ViewFactory factory);

    // Runs once, on the first closing (the header's close, or "OK" on the offline alert).
    std::function<void()> onClose;
    // From the settings "reach_probe" and "store_host"; a host may set others before opening.
    std::string probeAddress, storeHost;

    Header* header() const { return header_; }
    engine::overlay::WebView* view() const { return view_.get(); }
    engine::net::ReachabilityMonitor* monitor() const { return monitor_.get(); }
    // The offline alert while it shows.
    engine::overlay::Alert* alert() const { return alert_.get(); }
    bool disposed() const { return disposed_; }

private:
    void open();
    void addHeader(float screenWidth, float screenHeight);
    void openView(float screenWidth, float screenHeight);
    void startMonitor();
    void loaded();
    bool navigate(const engine::overlay::WebView::Navigation& navigation);
    void status(bool reachable);
    // The offline alert's button: 0 closes, 1 retries.
    void offline(int choice);
    void retry();
    void close();
    void dispose();

    std::string title_, address_;
    Context context_;
    bool scale_;
    Header* header_ = nullptr;
    std::unique_ptr<engine::overlay::WebView> view_;
    std::unique_ptr<engine::net::ReachabilityMonitor> monitor_;
    engine::anim::Handle<engine::overlay::Alert> alert_;  // the offline alert while it shows
    bool opened_ = false, watching_ = false, closed_ = false, disposed_ = false;
};

}  // namespace game
