/*
 * Draws one map button as a pin with gift badges over it and animates the two separately. Several
 * animations share the pin: the opening and the press change its scale, the wobble and the
 * levelling its rotation, so a method that kills the pin's tweens can cut off another one's work.
 * The map decides when a button is shown, highlighted or given badges. giftCount_ holds the count
 * that showGift() has to exceed, and wobble_ is set from highlight(true) until highlight(false).
 */
#include "game/window/MapButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Point.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/view/Star.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;

constexpr float PIN_PIVOT = 60;
constexpr float ICON_SCALE = 0.7f;
// The badges' places for each number shown: an arc over the pin's head, clear of the pin and of
// one another, so that each gift reads on its own.
constexpr engine::render::Point BADGES[MapButton::MAX_GIFTS + 1][MapButton::MAX_GIFTS] = {
    {}, {{0, -82}}, {{-27, -78}, {27, -78}}, {{-53, -63}, {0, -82}, {53, -63}}};

constexpr float OPEN_FROM = 0.2f;
constexpr double OPEN_SECONDS = 0.6;
constexpr double BURST_DELAY = 0.4;
constexpr double SPARK_SCALE = 2;
constexpr double SPARK_SPEED = 50;

constexpr float BADGE_FROM = 0.2f;
constexpr double BADGE_SECONDS = 0.8;
constexpr double BADGE_DELAY = 1;
constexpr double BADGE_STAGGER = 0.2;

constexpr float PRESSED_SCALE = 0.9f;
constexpr double PRESS_SECONDS = 0.3;
constexpr double LEVEL_SECONDS = 0.1;

// The wobble: the pin swings to each angle in turn, the first swing after a pause.
constexpr double WOBBLE_PAUSE = 1;
constexpr double SWING_SECONDS = 0.1;
constexpr float SWINGS[] = {0.2f, -0.2f, 0.15f, -0.15f, 0.1f, 0};

const char* const OPEN_SOUND = "Velevele_atsiranda";
const char* const PRESS_SOUND = "Velevele_Paspaudimas";

}  // namespace

MapButton::MapButton(const engine::assets::AssetManager& assets, int index)
    : assets_(assets), index_(index), pin_(add<engine::display::Sprite>()) {
    pin_->setVisible(false);
    auto* point = pin_->add<Image>(assets.getTexture("map_point2"));
    point->setPivot(PIN_PIVOT, PIN_PIVOT);
    // The badges are added after the pin and so are drawn over it. All of them are made here,
    // hidden; later calls only place, scale and show them.
    for (Image*& badge : badges_) {
        badge = add<Image>(assets.getTexture("minigift"));
        DisplayObjectUtil::centre(*badge);
        badge->setVisible(false);
    }
}

MapButton::~MapButton() { Time::clearDelay({this, "burst"}); }

void MapButton::setIcon(const std::string& texture) {
    // The icon is a child of the pin, so it hides, grows and swings together with it.
    auto* icon = pin_->add<Image>(assets_.getTexture(texture));
    DisplayObjectUtil::centre(*icon);
    icon->setScale(ICON_SCALE);
}

void MapButton::show(bool animation) {
    isOpen_ = true;
    pin_->setVisible(true);
    if (!animation) return;
    // An earlier tween of the pin's scale would otherwise run against the growth.
    TweenManager::shared().killTweensOf(*pin_);
    pin_->setScale(OPEN_FROM);
    TweenManager::shared().to(*pin_, OPEN_SECONDS,
                              {.to = {{Prop::scale, 1}}, .ease = Ease::BackOut});
    SoundManager::playSound(OPEN_SOUND);
    // The burst comes 0.4 seconds into the 0.6 of the growth, so the stars fly out while the pin
    // is still moving. If the button has gone by then, the handle is empty and nothing happens.
    Time::delay(
        {this, "burst"},
        [self = engine::anim::Handle<MapButton>(this)] {
            if (self) self->burst();
        },
        BURST_DELAY);
}

// A ring of stars from the button's centre, under the pin, which stays under the badges.
void MapButton::burst() {
    auto& pool = ObjectPool::instance();
    // The garage registers the stars' pool in the game; the map may come first elsewhere.
    pool.registerPool<Star>(10);
    for (int i = 0; i < SPARKS; ++i) {
        // Fifteen stars share the full turn, 24 degrees apart. Star 0 gets the speed (50, 0), and
        // star 5, at 120 degrees, about (-25, 43).
        const double angle = i * 2 * std::numbers::pi / SPARKS;
        auto star = pool.getObj<Star>({.scale = SPARK_SCALE,
                                       .speedX = SPARK_SPEED * std::cos(angle),
                                       .speedY = SPARK_SPEED * std::sin(angle)});
        if (!star) continue;
        star->setPosition(0, 0);
        // The pin's index is asked for again for each star, because every insertion below the pin
        // moves it up by one.
        addChildAt(std::move(star), getChildIndex(pin_));
    }
}

// isOpen_ is left alone: a button shown this way does not count as open until show() is called.
void MapButton::showStill(int count) {
    pin_->setVisible(true);
    pin_->setScale(1);
    giftCount_ = std::clamp(count, 0, MAX_GIFTS);
    placeBadges(giftCount_);
    for (int i = 0; i < giftCount_; ++i) {
        badges_[size_t(i)]->setScale(1);
        badges_[size_t(i)]->setVisible(true);
    }
}

void MapButton::showGift(int count, bool animate) {
    count = std::min(count, MAX_GIFTS);
    // Zero, negative and already reached counts end here, as giftCount_ is never below 0. The row
    // of the badge table used below is therefore 1 to 3.
    if (count <= giftCount_) return;
    giftCount_ = count;
    // A higher count also moves the badges already shown. Going from 1 to 3 takes the first badge
    // from (0, -82) to (-53, -63), and all three pop in again.
    placeBadges(count);
    for (int i = 0; i < count; ++i) {
        Image& badge = *badges_[size_t(i)];
        TweenManager::shared().killTweensOf(badge);
        if (!animate) {
            badge.setScale(1);
            badge.setVisible(true);
            continue;
        }
        // The badge stays hidden through its delay and is shown by onStart; otherwise it would sit
        // there at a fifth of its size. With three gifts the pops start after 1, 1.2 and 1.4
        // seconds, and the last one ends at 2.2.
        badge.setVisible(false);
        badge.setScale(BADGE_FROM);
        TweenManager::shared().to(badge, BADGE_SECONDS,
                                  {.to = {{Prop::scale, 1}},
                                   .delay = BADGE_DELAY + BADGE_STAGGER * i,
                                   .ease = Ease::BackOut,
                                   .onStart = [&badge] { badge.setVisible(true); }});
    }
}

// The count picks the row of the table, so callers have to bring it into 0 to MAX_GIFTS first.
void MapButton::placeBadges(int count) {
    for (int i = 0; i < count; ++i)
        badges_[size_t(i)]->setPosition(BADGES[count][i].x, BADGES[count][i].y);
}

void MapButton::highlight(bool on) {
    if (on) {
        // A call during a wobble replaces the timeline and begins with the pause again. One round
        // is the pause of 1 second and six swings of 0.1, so 1.6 seconds in all.
        wobble_ = std::make_unique<engine::anim::Timeline>();
        for (size_t i = 0; i < std::size(SWINGS); ++i)
            wobble_->to(*pin_, SWING_SECONDS,
                        {.to = {{Prop::rotation, SWINGS[i]}},
                         .delay = i == 0 ? WOBBLE_PAUSE : 0,
                         .ease = Ease::CubicOut});
        wobble_->call([pin = pin_] { pin->setRotation(0); });
        wobble_->setRepeat(engine::anim::Timeline::FOREVER);
        return;
    }
    if (!wobble_) return;
    wobble_.reset();
    // This also ends a press tween that is still running, so the pin can stay partly shrunk until
    // touchRelease() sends it back to 1.
    TweenManager::shared().killTweensOf(*pin_);
    TweenManager::shared().to(*pin_, LEVEL_SECONDS,
                              {.to = {{Prop::rotation, 0}}, .ease = Ease::CubicOut});
}

// No tweens are killed here: on release the levelling turn from highlight(false) may still be
// running, and killing it would leave the pin tilted.
void MapButton::scalePinTo(float scale) {
    TweenManager::shared().to(*pin_, PRESS_SECONDS, {.to = {{Prop::scale, scale}}});
}

void MapButton::touchDown() {
    SoundManager::playSound(PRESS_SOUND);
    // Stops a growth or an earlier return to full size midway, so the shrinking starts from the
    // scale the pin has now.
    TweenManager::shared().killTweensOf(*pin_);
    scalePinTo(PRESSED_SCALE);
}

// The map's tap handler has already levelled the pin; the scale goes back under that turn.
void MapButton::touchRelease() { scalePinTo(1); }

void MapButton::touchReleaseOutside() {
    scalePinTo(1);
    // A release outside is not a tap, so a waiting scene goes on waiting: the wobble begins again
    // from a level pin.
    if (!wobble_) return;
    pin_->setRotation(0);
    wobble_->restart();
}

}  // namespace game
