/*
 * The constructor's timeline fires once, after up to 1 s, and calls pulse(), which puts an
 * endlessly repeating one in its place. Both are held by timeline_, so the bubble owns whichever
 * is current. pause_ is drawn before either runs, which keeps a bubble's cycles equally long.
 */
#include "game/view/LavaBuble.h"

#include "engine/assets/AssetManager.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

using engine::anim::Prop;
using engine::anim::Timeline;

namespace {
constexpr float PIVOT_Y = 26;
constexpr double MAX_START_DELAY = 1, PAUSE_LOW = 0.5, PAUSE_HIGH = 1.5;

// The swell of one cycle after its pause: seconds, then the scale reached.
struct Swell {
    double seconds, scaleX, scaleY;
};
constexpr Swell SWELLS[] = {{0.1, 0.03, 0.02}, {0.2, 0.3, 0.2}, {1, 1, 1}, {1, 1.1, 1.1}};
}  // namespace

LavaBuble::LavaBuble(const engine::assets::AssetManager& assets)
    : image_(add<engine::display::Image>(assets.getTexture("lavabuble"))),
      pause_(DataUtil::random(PAUSE_LOW, PAUSE_HIGH)),
      timeline_(std::make_unique<Timeline>()) {
    image_->setPivot(image_->width() / 2, PIVOT_Y);
    image_->setScaleX(START_SCALE_X);
    image_->setScaleY(START_SCALE_Y);
    timeline_->callAt(DataUtil::random(0, MAX_START_DELAY), [this] { pulse(); });
}

void LavaBuble::pulse() {
    timeline_ = std::make_unique<Timeline>();
    // Without this reset the second cycle would start from the 1.1 the last swell reached.
    timeline_->call([image = image_] {
        image->setScaleX(START_SCALE_X);
        image->setScaleY(START_SCALE_Y);
    });
    // Only the first swell carries the pause; the four take 2.3 s, so a pause of 0.7 s makes a 3 s
    // cycle.
    for (const Swell& swell : SWELLS)
        timeline_->to(*image_, swell.seconds,
                      {.to = {{Prop::scaleX, swell.scaleX}, {Prop::scaleY, swell.scaleY}},
                       .delay = &swell == SWELLS ? pause_ : 0});
    timeline_->setRepeat(Timeline::FOREVER);
}

}  // namespace game
