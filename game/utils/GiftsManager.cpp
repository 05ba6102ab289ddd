/*
 * Turns a touched gift sensor into a ring of stars, the gift's own exit and a count in the HUD.
 * collect finds the gift through the body's picture, so it reads that before takeOut clears the
 * link. takeOut also marks the level item destroyed, which GroundManager checks when it builds a
 * block again.
 */
#include "game/utils/GiftsManager.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/anim/Handle.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "game/physics/BodyPicture.h"
#include "game/proxy/GroundItem.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/view/Gift.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/view/Star.h"

namespace game {

namespace {

constexpr int RING_STARS = 10;
constexpr double RING_SPEED = 80, RING_STAR_SCALE = 1.6;

// The ring of stars around the gift, under it in its plane.
void burstStars(Gift& gift, engine::display::Sprite& plane) {
    for (int i = 0; i < RING_STARS; ++i) {
        // Ten stars stand 36 degrees apart: star 0 flies right at (80, 0), star 5 left at (-80,
        // 0).
        const double angle = i * 2 * std::numbers::pi / RING_STARS;
        const Star::Params params{.scale = RING_STAR_SCALE,
                                  .speedX = RING_SPEED * std::cos(angle),
                                  .speedY = RING_SPEED * std::sin(angle)};
        auto star = ObjectPool::instance().getObj<Star>(params);
        if (!star) continue;
        star->setPosition(gift.x(), gift.y());
        star->setRotation(float(params.speedX * params.scale));
        plane.addChild(std::move(star));
    }
    // The new stars went on top of the plane, so the gift moves to the last index to cover them.
    plane.setChildIndex(&gift, plane.numChildren() - 1);
}

}  // namespace

GiftsManager::GiftsManager() { ObjectPool::instance().registerPool<Star>(RING_STARS); }

void GiftsManager::collect(engine::physics::Body& body) {
    auto* gift = dynamic_cast<Gift*>(bodyPicture::picture(body));
    if (!gift) return;
    if (auto* plane = gift->parent()) burstStars(*gift, *plane);
    // The counter of the play the gift was collected in; a HUD gone by then counts nothing.
    engine::anim::Handle<GiftHood> counter(hood ? hood->giftHood : nullptr);
    gift->stop([counter] {
        if (counter) counter->addGift();
    });
    takeOut(body);
}

void GiftsManager::takeOut(engine::physics::Body& body) {
    bodyPicture::clearPicture(body);
    if (auto* space = body.space()) space->removeBody(body.shared_from_this());
    auto* item = body.userData().get<GroundItem*>("groundItem");
    if (item && *item) (*item)->destroyed = true;
}

}  // namespace game
