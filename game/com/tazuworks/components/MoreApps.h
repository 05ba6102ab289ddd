#pragma once
// The more-apps page over the whole native overlay: the header bar with its
// close button, a backdrop, and the scrolled MoreAppsContent below the bar.
// Every link of the page goes through gotoApp: the parental gate (unless
// needKidlock is off), then the system browser for web addresses.

#include <functional>
#include <memory>
#include <string>

#include "engine/app/ScreenInfo.h"
#include "engine/display/Stage.h"
#include "engine/overlay/Clip.h"

namespace engine::overlay {
class OverlayLayer;
}

namespace game {

class IPhoneScroll;
class MoreAppsContent;

class MoreApps : public engine::overlay::Clip {
public:
    static constexpr const char* TITLE = "More Apps From TAZUWORKS";

    // Given a text naming each link step: "gotoApp_kidlock_<id>", "gotoApp_link_<id>" after a
    // right answer, "gotoApp_<id>" without the gate.
    static std::function<void(const std::string&)> onClick;
    // Puts the parental gate in front of the links.
    static bool needKidlock;

    // Parts: "_header" (a Header), "_back", "_pane" holding the content as "page". Opens on its
    // first addition to a stage, filling the screen of `overlay` (its size and dots per inch);
    // without one it fills its stage at a desktop's dots per inch.
    explicit MoreApps(const engine::overlay::OverlayLayer* overlay = nullptr);
    ~MoreApps() override;

    // Lets a page shown again be closed again.
    void show();

    // Follows a link clicked on a page on `stage`; the gate fits the screen of the page open
    // there.
    static void gotoApp(const std::string& id, const std::string& url,
                        engine::display::Stage& stage);

    // Run by the header's close button (read at the tap, so a host may set it at any time).
    std::function<void()> onClose;
    float scale() const { return scale_; }
    // The screen the page fills, known once it has opened.
    const engine::app::ScreenInfo& screen() const { return screen_; }
    IPhoneScroll* scroller() const { return scroller_.get(); }
    MoreAppsContent* content() const;

private:
    void open();
    static void openLink(const std::string& url);

    const engine::overlay::OverlayLayer* overlay_;
    engine::app::ScreenInfo screen_;
    std::unique_ptr<IPhoneScroll> scroller_;
    float scale_ = 1;
    bool opened_ = false;
    bool tapsCancelled_ = false;
};

}  // namespace game
