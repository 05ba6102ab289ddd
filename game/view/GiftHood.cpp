/*
 * Places three slots in a row and fills them in order; next_ is the slot to fill and moves with
 * count.
 */
#include "game/view/GiftHood.h"

#include "game/view/GiftHolder.h"

namespace game {

namespace {
constexpr float SLOT_X[GiftHood::SLOTS] = {50, 130, 210};
constexpr float SLOT_Y = 50;
}  // namespace

GiftHood::GiftHood(const engine::assets::AssetManager& assets) {
    for (int i = 0; i < SLOTS; ++i) {
        slots_[size_t(i)] = add<GiftHolder>(assets);
        slots_[size_t(i)]->setPosition(SLOT_X[i], SLOT_Y);
    }
}

void GiftHood::addGift() {
    // Keeps next_ inside slots_ when more gifts come than there are slots.
    if (count >= SLOTS) return;
    slots_[size_t(next_++)]->fill();
    ++count;
}

void GiftHood::clear() {
    for (GiftHolder* slot : slots_) slot->empty();
    next_ = count = 0;
}

}  // namespace game
