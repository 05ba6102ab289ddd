/*
 * Runs a dispenser as a loop: chek asks for the next item, getNext picks its index, the platform
 * slides down, present puts the item on it, and it slides back up. presenting_ blocks a second
 * choice from that pick until takeItem clears it, so a taker calls takeItem before chek. The
 * display tree owns the items, whether in stock, on the platform, in a drag or on a car; items_
 * keeps handles that may turn empty. A refill runs clear, setup, start.
 */
#include "game/garage/ItemsSelector.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/PixelMaskSprite.h"
#include "game/Services.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/log.h"
#include "game/particles/NewItemParticle.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ParticleSystem.h"
#include "game/utils/LockedItemsMgr.h"

namespace game {

namespace {

using engine::anim::Handle;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;

// The base stands just below the origin; the window's top-left corner lies WINDOW_TOP above
// the origin's left edge, and the platform rides in it at PLATFORM_Y, the item's plug point on
// the origin.
constexpr float BASE_Y = 2, WINDOW_TOP = 238, PLATFORM_Y = 223;
constexpr double SPARKLE_INTERVAL = 0.15;

// Moves an item onto `parent`, from wherever it lies.
void moveTo(Item& item, Sprite& parent) { parent.addChild(item.parent()->detachAs(&item)); }

// Whether the item is plugged on a car: it lies on the items layer of a car body, in the garage
// or on the shelf.
bool pluggedOnACar(const Item& item) {
    // The onCar flag cannot decide this, because it is also set while an item is dragged or
    // falling.
    const Sprite* layer = item.parent();
    const auto* body = layer ? dynamic_cast<const CarBody*>(layer->parent()) : nullptr;
    return body && body->itemsHolder == layer;
}

}  // namespace

ItemsSelector::ItemsSelector(const Services& services, float width)
    : assets_(services.assets), locks_(services.lockedItems), width_(width) {
    auto* base = add<Image>(assets_.getTexture("itemsholder_bot"));
    DisplayObjectUtil::centre(*base);
    base->setWidth(width_);
    base->setY(BASE_Y);

    window_ = add<engine::display::PixelMaskSprite>();
    window_->setPosition(-width_ / 2, -WINDOW_TOP);
    auto mask = std::make_unique<Image>(assets_.getTexture("items_mask"));
    mask->setWidth(width_);
    window_->setMask(std::move(mask));
    window_->setAnimated(true);
    holder_ = window_->add<Sprite>();
    auto* platform = holder_->add<Image>(assets_.getTexture("itemsholder_top"));
    platform->setWidth(width_);
    platform->setY(PLATFORM_Y);

    stock_ = add<Sprite>();
    stock_->setVisible(false);
    stock_->setTouchable(false);
}

// A slide under way stops, and the platform stands back in the window, empty.
void ItemsSelector::clear() {
    // The slide must die first: it would go on moving the platform and, once down, present an item
    // of the old list.
    TweenManager::shared().killTweensOf(*holder_);
    holder_->setY(0);
    // An item in mid-drag or mid-fall lies outside a car's items layer, so it is removed too.
    for (const Handle<Item>& item : items_)
        if (item && !pluggedOnACar(*item)) item->removeFromParent();
    items_.clear();
}

void ItemsSelector::setup(std::span<const std::string_view> kinds,
                          const std::vector<ItemData>* recorded) {
    for (std::string_view kind : kinds) {
        // A kind the factory cannot make is skipped, so an index into items_ may differ from one
        // into kinds. The new item also supplies the type to look up in the record; when the car
        // already has that type, the new one is dropped.
        std::unique_ptr<Item> made = ItemFactory::create(kind, assets_);
        if (!made) continue;
        Item* item = nullptr;
        if (recorded)
            for (const ItemData& onCar : *recorded)
                if (onCar.type == made->type() && onCar.item) item = onCar.item.get();
        if (item) {
            item->setOnCar(true);
            item->selector = this;
        } else {
            item = stock_->addChild(std::move(made));
        }
        if (locks_ && locks_->isLocked(item->type())) item->lock(true);
        item->group = group;
        items_.emplace_back(item);
    }
    // getNext advances before it looks, so -1 makes the search begin at index 0.
    last_ = -1;
}

// The flag may still be set from a slide that clear stopped; left so, chek would do nothing.
void ItemsSelector::start() {
    presenting_ = false;
    chek();
}

void ItemsSelector::chek() {
    // With nothing free the flag stays false, so a later chek tries again.
    if (!presenting_ && newItem()) presenting_ = true;
}

std::vector<ItemsSelector::Offer> ItemsSelector::offers() const {
    std::vector<Offer> all;
    // A vanished item is reported as on the car and locked: it is never chosen, yet the indexes
    // still match items_.
    for (const Handle<Item>& item : items_)
        all.push_back({!item || item->onCar(), !item || item->isLocked,
                       item && locks_ && locks_->isNewUnlocked(item->type())});
    return all;
}

bool ItemsSelector::newItem() {
    const std::vector<Offer> all = offers();
    const std::optional<int> next = getNext(all, last_);
    if (!next) return false;
    last_ = *next;
    // The callback holds its own handle, because the list may be emptied or the item disposed
    // during the slide.
    slide(SLIDE_DOWN, [this, chosen = items_[*next]] {
        if (chosen) present(*chosen.get());
        slide(0, nullptr);
    });
    return true;
}

void ItemsSelector::slide(float y, std::function<void()> then) {
    TweenManager::shared().to(*holder_, SLIDE_SECONDS,
                              {.to = {{Prop::y, y}}, .onComplete = std::move(then)});
}

void ItemsSelector::present(Item& item) {
    moveTo(item, *holder_);
    item.setScale(ITEM_SCALE);
    item.setPosition(width_ / 2 + item.xoffset, WINDOW_TOP);
    item.selector = this;
    item_ = &item;
    // An item that comes back must not keep an earlier handler beside the one touchFunction
    // attaches.
    item.removeEventListeners(Event::TOUCH);
    if (touchFunction) touchFunction(item);
    if (locks_ && locks_->isNewUnlocked(item.type())) newUnlocked();
}

void ItemsSelector::takeItem() { presenting_ = false; }

void ItemsSelector::used() {
    if (Item* taken = item_.get(); taken && locks_) locks_->newUsed(taken->type());
    if (ParticleEmitter* sparkle = sparkle_.get()) sparkle->stop();
}

void ItemsSelector::unlockItem(const std::string& key) {
    for (const Handle<Item>& item : items_) {
        if (!item || item->type() != key) continue;
        log("FOUND AND ANLOCK", key);
        item->lock(false);
    }
}

void ItemsSelector::newUnlocked() {
    if (!sparkle_) {
        auto made = std::make_unique<ParticleSystem<NewItemParticle>>(SPARKLE_INTERVAL);
        // A dispenser 240 wide gives 2.4, the default width 1.3.
        made->setParams({.wide = width_ / 100});
        sparkle_ = addChild(std::move(made));
    }
    engine::anim::AnimationClock::shared().add(sparkle_.get());
    sparkle_->start();
}

// With four items and last = 1 the search starts at 2. A new kind at 3 beats a plain free one at
// 2, but a new kind at 0 has to wait while 2 or 3 is free. An empty list leaves last at 0 and
// yields nothing.
std::optional<int> ItemsSelector::getNext(std::span<const Offer> offers, int& last) {
    const int count = int(offers.size());
    if (++last >= count) last = 0;
    auto free = [&](int i) { return !offers[i].onCar && !offers[i].locked; };
    for (int i = last; i < count; ++i)
        if (free(i) && offers[i].newUnlocked) return i;
    for (int i = last; i < count; ++i)
        if (free(i)) return i;
    for (int i = 0; i < last; ++i)
        if (free(i)) return i;
    return std::nullopt;
}

}  // namespace game
