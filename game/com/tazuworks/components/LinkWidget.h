#pragma once
// The behaviour the more-apps page's link widgets share: an id and a link
// address, a pressed look while a finger is down on it, and on a click the
// link road of the page (the parental gate, then the system browser).

#include <string>

#include "engine/overlay/Clip.h"
#include "game/com/tazuworks/components/IClickable.h"

namespace game {

class LinkWidget : public engine::overlay::Clip, public IClickable {
public:
    // Sent on every click before the link is followed; nothing listens to it.
    static constexpr const char* TOUCH_CLICK = "touch_click";

    LinkWidget();

    void setUrl(std::string id, std::string url);
    const std::string& id() const { return id_; }
    const std::string& url() const { return url_; }

    void killTouchEvent() override;
    void enableTouchEvent() override;

protected:
    // Shows or drops the pressed look.
    virtual void setPressed(bool pressed) = 0;

private:
    void click();

    std::string id_, url_;
};

}  // namespace game
