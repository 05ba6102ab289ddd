#pragma once
// A dispenser of the items table: one add-on item of each of its kinds, presented one at a time
// on a platform that slides up into a masked window at its top. Kinds on the car and locked
// kinds are skipped; a newly unlocked kind comes first and sparkles until it is taken.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/Sprite.h"
#include "game/physics/ItemData.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::display {
class PixelMaskSprite;
}

namespace game {

class Item;
class LockedItemsMgr;
struct Services;

class ItemsSelector : public engine::display::Sprite {
public:
    // What the next-item choice reads of one item.
    struct Offer {
        bool onCar;
        bool locked;
        bool newUnlocked;
    };

    static constexpr float DEFAULT_WIDTH = 130;
    // The platform's travel: down out of the window, then back up, each in this time.
    static constexpr float SLIDE_DOWN = 300;
    static constexpr double SLIDE_SECONDS = 1;
    static constexpr float ITEM_SCALE = 0.7f;

    explicit ItemsSelector(const Services& services, float width = DEFAULT_WIDTH);

    // Gives a presented item the table's touch handler, its drag.
    std::function<void(Item& item)> touchFunction;
    // "selector_" and the dispenser's index, given to its items.
    std::string group;

    // Disposes every item of the dispenser that is not plugged on a car (the one presented, those
    // waiting, those that fell off) and empties the list; items on any car stay with that car.
    void clear();
    // One item per kind, in order; a kind the record holds keeps the item on the car.
    void setup(std::span<const std::string_view> kinds, const std::vector<ItemData>* recorded);
    // Presents the first choice.
    void start();
    // Brings the next choice when none is presented or on its way.
    void chek();
    // Slides the next choice in; false, and nothing moves, when there is none.
    bool newItem();
    // The presented item was taken from the dispenser.
    void takeItem();
    // The item presented last is no longer new; its sparkle stops.
    void used();
    // Items of the key's type are offered from the next choice on.
    void unlockItem(const std::string& key);
    // Starts the dispenser's sparkle, made once.
    void newUnlocked();

    // The next choice after `last`, which advances even when there is none: first a new kind
    // from `last` on, then any free kind from `last` on, then any free kind before it.
    static std::optional<int> getNext(std::span<const Offer> offers, int& last);

    const std::vector<engine::anim::Handle<Item>>& items() const { return items_; }
    // The item presented last, or nullptr.
    Item* item() const { return item_.get(); }
    ParticleEmitter* sparkle() const { return sparkle_.get(); }

private:
    std::vector<Offer> offers() const;
    void present(Item& item);
    void slide(float y, std::function<void()> then);

    const engine::assets::AssetManager& assets_;
    LockedItemsMgr* locks_;
    float width_;
    engine::display::PixelMaskSprite* window_ = nullptr;
    engine::display::Sprite* holder_ = nullptr;
    // Holds the items that are neither presented nor dragged nor on the car; never shown.
    engine::display::Sprite* stock_ = nullptr;
    std::vector<engine::anim::Handle<Item>> items_;
    engine::anim::Handle<Item> item_;
    int last_ = -1;
    bool presenting_ = false;
    engine::anim::Handle<ParticleEmitter> sparkle_;
};

}  // namespace game
