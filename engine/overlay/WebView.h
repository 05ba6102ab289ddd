#pragma once
// A web page shown over a view port of the game's window, in window pixels. The real view runs on
// WebKitGTK in a window of its own, undecorated and off the task bar, kept over the game window;
// pump() moves it along each frame. Hosts talk to it through this interface, so that tests can
// stand in for it.

#include <functional>
#include <memory>
#include <string>

namespace engine::app {
class Runtime;
}

namespace engine::overlay {

class WebView {
public:
    struct ViewPort {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // A navigation the view is asked to make.
    struct Navigation {
        std::string url;
        // Started by the user's own tap on the view: true for the first navigation after a
        // press that WebKit reports as started by a user gesture, so at most one per tap.
        bool tapped = false;
    };
    // Whether the view may make the navigation; false keeps it where it is.
    using NavigationCallback = std::function<bool(const Navigation& navigation)>;

    virtual ~WebView() = default;

    // An X display is there to show web views on (false with SDL's offscreen driver); the
    // reason it is not is logged once.
    static bool available();
    // A hidden view over the runtime's window; nullptr when none is available.
    static std::unique_ptr<WebView> create(app::Runtime& runtime, ViewPort port);
    // Runs a bounded share of the web views' pending work without waiting and keeps every view
    // over its window; the host calls it once a frame. Nothing before the first view.
    static void pump();

    virtual void load(const std::string& url) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    // The address the view shows or is loading; empty before the first load.
    virtual std::string location() const = 0;
    virtual void setViewPort(ViewPort port) = 0;
    // Closes the view for good; later calls, this one included, do nothing.
    virtual void dispose() = 0;
    virtual bool disposed() const = 0;

    // A page finished loading, with its address.
    std::function<void(const std::string& url)> onLoaded;
    // Asked before every navigation, links and redirects included; unset lets all through.
    // Answers the view cannot show and downloads are refused with a log line whatever it says:
    // nothing from a page is written outside the view's own data.
    NavigationCallback onNavigation;
};

}  // namespace engine::overlay
