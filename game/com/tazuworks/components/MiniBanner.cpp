/*
 * Starts the web-content cache, swaps in its banner picture whenever the cache reports one, and
 * passes the news to the host. Scaling waits for a stage, whose size it needs, so picture and
 * stage may come in either order.
 */
#include "game/com/tazuworks/components/MiniBanner.h"

#include "engine/anim/Handle.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/tools/utils/Time.h"

namespace game {

using engine::display::Event;

namespace {
constexpr double kLateDelay = 0.03;
constexpr float kDesignSide = 960;
}  // namespace

MiniBanner::MiniBanner(std::function<void()> onComplete, std::function<void()> onError,
                       bool autoScale)
    : onComplete_(std::move(onComplete)), onError_(std::move(onError)), autoScale_(autoScale) {
    WebProxy::verbose = true;
    WebProxy::init();
    // WebProxy keeps this function in static members that can outlive the banner; the handle makes
    // a late call do nothing.
    auto take = [self = engine::anim::Handle<MiniBanner>(this)] {
        if (self) self->takeBanner();
    };
    if (WebProxy::isComplete)
        Time::delay({this, "takeBanner"}, take, kLateDelay);
    else
        WebProxy::onComplete = take;
    WebProxy::onUpdateBanner = take;
    // The listener's id exists only once addEventListener has returned, so the listener reads it
    // through shared storage to remove itself.
    auto scaleOnce = std::make_shared<unsigned>();
    *scaleOnce = addEventListener(Event::ADDED_TO_STAGE, [this, scaleOnce](Event&) {
        removeEventListener(*scaleOnce);
        scaleContent();
    });
}

// The key must equal the one given to Time::delay.
MiniBanner::~MiniBanner() { Time::clearDelay({this, "takeBanner"}); }

void MiniBanner::takeBanner() {
    if (!WebProxy::miniBanerBitmap || WebProxy::miniBanerBitmap->empty()) {
        if (onError_) onError_();
        return;
    }
    // An update can bring a second picture, which replaces the first.
    removeChildren();
    add<engine::display::Image>(WebProxy::miniBanerBitmap->toTexture());
    if (autoScale_ && stage()) scaleContent();
    if (!onComplete_) return;
    isComplete = true;
    onComplete_();
}

void MiniBanner::play() {
    stopped_ = false;
    if (!isComplete || !onComplete_) return;
    onComplete_();
}

void MiniBanner::scaleContent() {
    auto* stage = this->stage();
    if (!stage) return;
    const float W = stage->stageWidth(), H = stage->stageHeight();
    // The longer side decides: 1920 by 1080 gives 1920 / 960 = 2 in either orientation.
    const float s = (H > W ? H : W) / kDesignSide;
    if (numChildren() > 0) getChildAt(0)->setScale(s);
    const auto& size = WebProxy::miniBannerSize;
    // Without a size from the cache, the measured size is used, which already includes the scale
    // set above.
    banner_width = size.width > 0 ? size.width * s : width();
    banner_height = size.width > 0 ? size.height * s : height();
}

}  // namespace game
