/*
 * Shows a slot's empty box and puts a gift picture on it or takes it off; gift_ is both the
 * picture and the filled mark.
 */
#include "game/view/GiftHolder.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

using engine::anim::Prop;

namespace {
constexpr float SLOT_SCALE = 0.85f, GIFT_START_SCALE = 0.2f;
constexpr double GIFT_GROW_SECONDS = 0.3;

engine::display::Image* centred(engine::display::Sprite& parent, engine::render::Texture texture) {
    auto* image = parent.add<engine::display::Image>(std::move(texture));
    DisplayObjectUtil::centre(*image);
    return image;
}
}  // namespace

GiftHolder::GiftHolder(const engine::assets::AssetManager& assets) : assets_(assets) {
    centred(*this, assets.getTexture("gift_boxH"));
    setScale(SLOT_SCALE);
}

void GiftHolder::fill() {
    // A second fill would lay another picture on top and lose the pointer to the first.
    if (gift_) return;
    gift_ = centred(*this, assets_.getTexture("giftH"));
    // Grows from 0.2 past full size and settles at 1, as BackOut overshoots.
    gift_->setScale(GIFT_START_SCALE);
    engine::anim::TweenManager::shared().to(
        *gift_, GIFT_GROW_SECONDS, {.to = {{Prop::scale, 1}}, .ease = engine::anim::Ease::BackOut});
}

void GiftHolder::empty() {
    if (!gift_) return;
    removeChild(gift_);
    gift_ = nullptr;
}

}  // namespace game
