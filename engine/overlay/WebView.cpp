#include "engine/overlay/WebView.h"

#include <optional>
#include <string_view>

#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/overlay/detail/GtkWebView.h"
#include "engine/overlay/detail/WebKitSession.h"

namespace engine::overlay {

namespace {

// GLib dispatches per pump: enough for a page's bursts, never a stall of the frame.
constexpr int kMaxDispatches = 64;

// Why no web view can show in this run, or nothing when one can.
std::optional<std::string> missingDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) != "x11")
        return std::string("the video driver is ") + driver + ", not X11";
    if (!detail::startGtk()) return "no X display could be opened";
    return std::nullopt;
}

}  // namespace

bool WebView::available() {
    static const bool ok = [] {
        auto why = missingDisplay();
        if (why) engine::log("web view", *why + ": no web views in this run");
        return !why;
    }();
    return ok;
}

std::unique_ptr<WebView> WebView::create(app::Runtime& runtime, ViewPort port) {
    if (!runtime.window() || !available()) return nullptr;
    return std::make_unique<detail::GtkWebView>(runtime.window(), port);
}

void WebView::pump() {
    if (!detail::gtkStarted()) return;
    for (int i = 0; i < kMaxDispatches && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    detail::GtkWebView::followAll();
}

}  // namespace engine::overlay
