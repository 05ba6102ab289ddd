#pragma once
// The web view on WebKitGTK: a WebKit view in a toplevel window of its own, undecorated, off the
// task bar and the pager, transient for the game window so it stays above it, and moved each
// pump to stay over its view port when the game window moves.

#include <SDL2/SDL.h>
#include <webkit2/webkit2.h>

#include "engine/overlay/WebView.h"

namespace engine::overlay::detail {

class GtkWebView : public WebView {
public:
    GtkWebView(SDL_Window* game, ViewPort port);
    ~GtkWebView() override;
    GtkWebView(const GtkWebView&) = delete;
    GtkWebView& operator=(const GtkWebView&) = delete;

    // Keeps every live view over its game window.
    static void followAll();

    void load(const std::string& url) override;
    void show() override;
    void hide() override;
    bool visible() const override { return visible_; }
    std::string location() const override;
    void setViewPort(ViewPort port) override;
    void dispose() override;
    bool disposed() const override { return window_ == nullptr; }

private:
    void stayAboveGame();
    // Moves and sizes the window to the view port over the game window's present place.
    void follow();

    static void loadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean loadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri,
                               GError* error, gpointer self);
    static gboolean decidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
    bool decideNavigation(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type);
    static gboolean pressed(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void processGone(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                            gpointer self);

    SDL_Window* game_;
    ViewPort port_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GdkWindow* gameWindow_ = nullptr;  // the game window as GDK knows it, for the transient hint
    ViewPort placed_{-1, -1, -1, -1};  // where the window stands, in screen pixels
    bool visible_ = false;
    bool failed_ = false;  // the load under way has failed
    bool tap_ = false;     // a press on the view not yet taken by a navigation
};

}  // namespace engine::overlay::detail
