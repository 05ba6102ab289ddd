/*
 * Builds an item's display tree from its ItemKind row and tweens its looks. The constructor stacks
 * plug, flame and picture around the plug point, which is the item's origin, and works out where
 * the exhaust leaves. Afterwards the hover and plugged looks go through settle, which scales plug
 * and picture, while flameTurn drives the flame alone, so the two can overlap without disturbing
 * each other.
 */
#include "game/garage/items/Item.h"

#include <memory>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/garage/items/Flame.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

namespace {

using engine::anim::AnimationClock;
using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;
using engine::display::Sprite;

constexpr double PLUG_SECONDS = 0.3, PICTURE_SECONDS = 0.1;
// A rocket emits this far left of its flame's origin, times the flame's size.
constexpr float EXHAUST_BEHIND_FLAME = 60;
constexpr engine::render::Point FLAG_CAP_AT = {91, 64};

engine::render::Texture itemTexture(const engine::assets::AssetManager& assets,
                                    std::string_view name) {
    std::string full(ItemKind::FOLDER);
    full += name;
    return assets.getTexture(full);
}

}  // namespace

// The row is held by reference and must outlive the item; the rows of ItemKind's own table last
// for the whole run.
Item::Item(const ItemKind& kind, const engine::assets::AssetManager& assets)
    : xoffset(kind.xoffset), kind_(kind), type_(kind.type) {
    addPlug(assets);
    addPicture(assets);
    // Rockets already have their point from addFlame. For PipeChrome the opening (2, 12) less the
    // pivot (77, 215) gives (-75, -203) from the plug point.
    if (!kind.flame) {
        // A pipe's opening is given in picture pixels; a turn of the picture is not applied.
        particlesPosition_ = {kind.particlePoint.x - kind.pivot.x,
                              kind.particlePoint.y - kind.pivot.y};
    }
}

void Item::addPlug(const engine::assets::AssetManager& assets) {
    plug_ = add<Image>(itemTexture(assets, ItemKind::plugName(kind_.plug)));
    DisplayObjectUtil::centre(*plug_);
}

// The picture is drawn over the plug and a rocket's flame, its pivot on the plug point.
void Item::addPicture(const engine::assets::AssetManager& assets) {
    std::unique_ptr<engine::display::DisplayObject> picture;
    if (kind_.flag) {
        // Cloth and cap share a container, so the pivot and the hover scale move them as one.
        auto cloth = std::make_unique<Sprite>();
        cloth->add<Image>(itemTexture(assets, kind_.key));
        cloth->add<Image>(itemTexture(assets, ItemKind::FLAG_CAP))
            ->setPosition(FLAG_CAP_AT.x, FLAG_CAP_AT.y);
        picture = std::move(cloth);
    } else {
        picture = std::make_unique<Image>(itemTexture(assets, kind_.key));
    }
    picture->setPivot(kind_.pivot.x, kind_.pivot.y);
    if (kind_.flame) addFlame(assets);
    picture->setRotation(kind_.turn);
    picture_ = addChild(std::move(picture));
}

void Item::addFlame(const engine::assets::AssetManager& assets) {
    const ItemKind::FlameLook& look = *kind_.flame;
    flame_ = add<Flame>(itemTexture(assets, look.texture), look.size);
    flame_->setPosition(look.at.x - kind_.pivot.x, look.at.y - kind_.pivot.y);
    flameTurn("start");
    // Rocket1: the flame sits at (54 - 159, 38 - 83) = (-105, -45), and the exhaust 60 * 1.5 = 90
    // further left, at (-195, -45).
    particlesPosition_ = {flame_->x() - EXHAUST_BEHIND_FLAME * look.size, flame_->y()};
}

void Item::flameTurn(std::string_view state) {
    if (!flame_) return;
    TweenManager& tweens = TweenManager::shared();
    if (state == "start") {
        tweens.killTweensOf(*flame_);
        flame_->setVisible(false);
        flame_->setScale(FLAME_OFF_SCALE);
    } else if (state == "on") {
        AnimationClock::shared().add(flame_);
        flame_->setVisible(true);
        // Ends a shrink still under way, whose completion would otherwise hide the flame just lit.
        tweens.killTweensOf(*flame_);
        tweens.to(*flame_, FLAME_SECONDS, {.to = {{Prop::scale, 1}}});
    } else if (state == "off") {
        tweens.killTweensOf(*flame_);
        Flame* flame = flame_;
        // The flame leaves the clock only when the shrink completes, so it flickers while it gets
        // smaller.
        tweens.to(*flame_, FLAME_SECONDS,
                  {.to = {{Prop::scale, FLAME_OFF_SCALE}}, .onComplete = [flame] {
                       AnimationClock::shared().remove(flame);
                       flame->setVisible(false);
                   }});
    }
}

void Item::prepare() {
    // Repeated calls during one hover stop here; settling anew each time would restart the tweens.
    if (hover_) return;
    settle(HOVER_PLUG_SCALE, PLUG_SECONDS, Ease::BackOut, HOVER_PICTURE_SCALE);
    hover_ = true;
}

void Item::returnToNeutral() {
    if (!hover_) return;
    settle(1, PICTURE_SECONDS, Ease::QuadOut, 1);
    hover_ = false;
}

// Unlike returnToNeutral, this settles the item even when no hover came before, and it clears the
// flag so that a later prepare takes effect.
void Item::plugin() {
    hover_ = false;
    settle(1, PLUG_SECONDS, Ease::BackOut, 1);
}

void Item::settle(float plugScale, double plugSeconds, Ease plugEase, float pictureScale) {
    TweenManager& tweens = TweenManager::shared();
    // Running tweens go first, or an unfinished hover tween would pull the same scale another way.
    tweens.killTweensOf(*plug_);
    tweens.killTweensOf(*picture_);
    tweens.to(*plug_, plugSeconds, {.to = {{Prop::scale, plugScale}}, .ease = plugEase});
    tweens.to(*picture_, PICTURE_SECONDS, {.to = {{Prop::scale, pictureScale}}});
}

}  // namespace game
