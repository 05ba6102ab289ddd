#include "game/view/Waterfall.h"

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

namespace {
constexpr double SPRAY_X = 0, SPRAY_Y = 148;  // the foot of the picture
constexpr double STREAK_X = 4, STREAK_Y = -80;

// A started stream emitting at (x, y) of the waterfall, on the animation clock.
template <class System>
System* startStream(engine::display::Sprite& waterfall, double interval, double x, double y) {
    auto* stream = waterfall.add<System>(interval);
    stream->emitterX = x;
    stream->emitterY = y;
    engine::anim::AnimationClock::shared().add(stream);
    stream->start();
    return stream;
}
}  // namespace

Waterfall::Waterfall(const engine::assets::AssetManager& assets) {
    DisplayObjectUtil::centre(*add<engine::display::Image>(assets.getTexture("waterfall")));
    spray_ = startStream<Spray>(*this, SPRAY_INTERVAL, SPRAY_X, SPRAY_Y);
    streaks_ = startStream<Streaks>(*this, STREAK_INTERVAL, STREAK_X, STREAK_Y);
}

}  // namespace game
