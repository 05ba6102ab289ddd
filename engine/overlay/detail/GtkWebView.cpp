/*
 * Shows a WebKit page in a GTK window of its own, held over a rectangle of the game's SDL window.
 * The constructor builds the window hidden, connects WebKit's signals to static handlers that get
 * the object back through their data pointer, and enters it in a shared list, which followAll()
 * walks to move the windows after the game. Navigations and answers both pass through
 * decidePolicy(), which asks the host's callback or refuses downloads. After dispose() the window
 * and view pointers are null, and load(), show(), hide() and a second dispose() then do nothing.
 */
#include "engine/overlay/detail/GtkWebView.h"

#include <SDL2/SDL_syswm.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/overlay/detail/WebKitSession.h"

namespace engine::overlay::detail {

namespace {

// Holds plain pointers and owns nothing: the constructor adds a view, dispose() takes it out.
std::vector<GtkWebView*>& liveViews() {
    static std::vector<GtkWebView*> views;
    return views;
}

bool samePlace(const WebView::ViewPort& a, const WebView::ViewPort& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// An answer that would be saved rather than shown: one the view cannot show, or one the server
// marks as an attachment.
bool isDownload(WebKitResponsePolicyDecision* decision) {
    if (!webkit_response_policy_decision_is_mime_type_supported(decision)) return true;
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    const char* disposition =
        headers ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
    // Only the first ten letters are compared, ignoring case, so "Attachment; filename=a.zip"
    // counts as a download and "inline" does not.
    return disposition && g_ascii_strncasecmp(disposition, "attachment", 10) == 0;
}

// Refuses an answer that would be saved, with one log line; true when it did.
bool refusedDownload(WebKitPolicyDecision* decision) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!isDownload(response)) return false;
    const gchar* uri =
        webkit_uri_response_get_uri(webkit_response_policy_decision_get_response(response));
    engine::log("web view", std::string("refused a download: ") + (uri ? uri : ""));
    webkit_policy_decision_ignore(decision);
    return true;
}

}  // namespace

GtkWebView::GtkWebView(SDL_Window* game, ViewPort port) : game_(game), port_(port) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_skip_pager_hint(window, TRUE);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(webContext()));
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show(GTK_WIDGET(view_));
    g_signal_connect(view_, "load-changed", G_CALLBACK(loadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(loadFailed), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(decidePolicy), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(processGone), this);
    g_signal_connect(view_, "button-press-event", G_CALLBACK(pressed), this);
    g_signal_connect(view_, "touch-event", G_CALLBACK(pressed), this);
    // Realizing creates the GdkWindow without showing it; stayAboveGame() needs it for the
    // transient hint.
    gtk_widget_realize(window_);
    stayAboveGame();
    follow();
    liveViews().push_back(this);
}

GtkWebView::~GtkWebView() { dispose(); }

void GtkWebView::followAll() {
    for (GtkWebView* view : liveViews()) view->follow();
}

void GtkWebView::stayAboveGame() {
    SDL_SysWMinfo info;
    // SDL fills the info only if the caller has first written its own version into the struct.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(game_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    GdkDisplay* display = gtk_widget_get_display(window_);
    if (!GDK_IS_X11_DISPLAY(display)) return;
    gameWindow_ = gdk_x11_window_foreign_new_for_display(display, info.info.x11.window);
    if (gameWindow_) gdk_window_set_transient_for(gtk_widget_get_window(window_), gameWindow_);
}

void GtkWebView::follow() {
    int gameX = 0, gameY = 0;
    SDL_GetWindowPosition(game_, &gameX, &gameY);
    // GTK takes no window size below 1, so an empty port still gets one pixel: a game at (100, 50)
    // with port {10, 20, 300, 0} gives {110, 70, 300, 1}.
    ViewPort place{gameX + port_.x, gameY + port_.y, std::max(1, port_.width),
                   std::max(1, port_.height)};
    // An unchanged place sends nothing to GTK, which matters as pump() comes here for every live
    // view. placed_ starts with width -1, which no place can have, so the constructor's call does
    // move the window.
    if (samePlace(place, placed_)) return;
    placed_ = place;
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_move(window, place.x, place.y);
    gtk_widget_set_size_request(window_, place.width, place.height);
    gtk_window_resize(window, place.width, place.height);
}

void GtkWebView::load(const std::string& url) {
    if (view_) webkit_web_view_load_uri(view_, url.c_str());
}

std::string GtkWebView::location() const {
    const gchar* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
    return uri ? uri : "";
}

void GtkWebView::show() {
    if (!window_) return;
    visible_ = true;
    gtk_widget_show(window_);
    follow();
}

void GtkWebView::hide() {
    if (!window_) return;
    visible_ = false;
    gtk_widget_hide(window_);
}

void GtkWebView::setViewPort(ViewPort port) {
    port_ = port;
    if (window_) follow();
}

// A null window_ ends repeated calls, the destructor's included. The view leaves the list first,
// so followAll() can no longer reach it. The handlers go before the load is stopped, since
// stopping one emits "load-failed" and would call back into this object. Destroying the window
// takes the WebKit view inside it along, while gameWindow_ is a reference held here and is
// released separately.
void GtkWebView::dispose() {
    if (!window_) return;
    auto& views = liveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    g_signal_handlers_disconnect_by_data(view_, this);
    webkit_web_view_stop_loading(view_);
    gtk_widget_destroy(window_);
    if (gameWindow_) g_object_unref(gameWindow_);
    window_ = nullptr;
    view_ = nullptr;
    gameWindow_ = nullptr;
    visible_ = false;
}

void GtkWebView::loadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<GtkWebView*>(data);
    if (event == WEBKIT_LOAD_STARTED) self->failed_ = false;
    // WebKit sends the finished event after a failed load too; failed_ keeps the host from being
    // told that such a page has loaded.
    if (event != WEBKIT_LOAD_FINISHED || self->failed_ || !self->onLoaded) return;
    const gchar* uri = webkit_web_view_get_uri(view);
    self->onLoaded(uri ? uri : "");
}

gboolean GtkWebView::loadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                gpointer data) {
    static_cast<GtkWebView*>(data)->failed_ = true;
    engine::log("web view", std::string("cannot load ") + (uri ? uri : "") + ": " +
                                (error ? error->message : "unknown error"));
    // FALSE lets WebKit go on to its own error page.
    return FALSE;
}

gboolean GtkWebView::decidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer data) {
    // TRUE tells WebKit that the decision has been made here; FALSE leaves it to the default,
    // which shows the answer.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return refusedDownload(decision);
    return static_cast<GtkWebView*>(data)->decideNavigation(view, decision, type);
}

// Every press arms one tap; the first navigation WebKit says a user gesture started takes it.
gboolean GtkWebView::pressed(GtkWidget*, GdkEvent* event, gpointer data) {
    if (event->type == GDK_BUTTON_PRESS || event->type == GDK_TOUCH_BEGIN)
        static_cast<GtkWebView*>(data)->tap_ = true;
    return FALSE;
}

bool GtkWebView::decideNavigation(WebKitWebView* view, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Both conditions are needed: with tap_ set, a navigation without a user gesture reports false
    // and leaves tap_ set, and the next one with a gesture reports true and clears it.
    Navigation navigation{uri ? uri : "", tap_ && webkit_navigation_action_is_user_gesture(action)};
    if (navigation.tapped) tap_ = false;
    bool allowed = !onNavigation || onNavigation(navigation);
    // Returning false with no decision made lets WebKit carry out the navigation itself.
    if (allowed && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return false;
    // Refused, or a page that asks for a window of its own: that one opens here instead.
    webkit_policy_decision_ignore(decision);
    if (allowed) webkit_web_view_load_uri(view, navigation.url.c_str());
    return true;
}

// Only logs: window_ and view_ stay set, so disposed() remains false.
void GtkWebView::processGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer) {
    engine::log("web view", "the web process ended (reason " + std::to_string(int(reason)) + ")");
}

}  // namespace engine::overlay::detail
