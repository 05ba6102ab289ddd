/*
 * Turns pointer events into the pressed look and a click into a call of MoreApps::gotoApp with the
 * stored id and address.
 */
#include "game/com/tazuworks/components/LinkWidget.h"

#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/MoreApps.h"

namespace game {

using engine::display::Event;
using engine::overlay::PointerEvent;

LinkWidget::LinkWidget() {
    addEventListener(PointerEvent::PRESS, [this](Event&) { setPressed(true); });
    addEventListener(PointerEvent::RELEASE, [this](Event&) { setPressed(false); });
    addEventListener(PointerEvent::RELEASE_OUTSIDE, [this](Event&) { setPressed(false); });
    addEventListener(PointerEvent::CLICK, [this](Event&) { click(); });
}

void LinkWidget::setUrl(std::string id, std::string url) {
    id_ = std::move(id);
    url_ = std::move(url);
}

void LinkWidget::killTouchEvent() {
    // The look is dropped here because an untouchable widget can't count on a release to do it.
    setPressed(false);
    setTouchable(false);
}

void LinkWidget::enableTouchEvent() { setTouchable(true); }

void LinkWidget::click() {
    auto* stage = this->stage();
    // A click that arrives after killTouchEvent belongs to a drag and is ignored; gotoApp also
    // needs a stage to put the gate on.
    if (!touchable() || !stage) return;
    dispatchEventWith(TOUCH_CLICK);
    MoreApps::gotoApp(id_, url_, *stage);
}

}  // namespace game
