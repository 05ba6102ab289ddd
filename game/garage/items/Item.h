#pragma once
// An add-on item the child plugs onto the car body: a plug under a picture, with a rocket's flame
// between them; its origin is the plug point. One class serves every kind of ItemKind's table:
// the kind gives the look and the exhaust, the item the hover and plugged looks, the flame's
// switching and the lock.

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/garage/items/ItemKind.h"
#include "game/utils/IParticleItem.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class Flame;
class ItemsSelector;

class Item : public engine::display::Sprite, public IParticleItem {
public:
    static constexpr float HOVER_PLUG_SCALE = 1.3f;
    static constexpr float HOVER_PICTURE_SCALE = 1.1f;
    // A flame off, and one just made, is this small and hidden.
    static constexpr float FLAME_OFF_SCALE = 0.1f;
    static constexpr double FLAME_SECONDS = 0.5;

    // Builds the kind's look from the "items/" textures of `assets`.
    Item(const ItemKind& kind, const engine::assets::AssetManager& assets);

    const ItemKind& kind() const { return kind_; }

    const std::string& type() const override { return type_; }
    bool onCar() const override { return onCar_; }
    std::optional<ExhaustKind> particles() const override { return kind_.particles; }
    engine::render::Point particlesPosition() const override { return particlesPosition_; }
    std::optional<double> freq() const override { return kind_.freq; }
    bool hasFlame() const override { return flame_ != nullptr; }
    // "start": hidden at the small scale; "on": grows and flickers; "off": shrinks, then hides
    // and stops flickering. Items without a flame and other values do nothing.
    void flameTurn(std::string_view state) override;

    // On the car, or taken from its dispenser.
    void setOnCar(bool on) { onCar_ = on; }
    void lock(bool locked) { isLocked = locked; }

    // The hover look over the car body: plug and picture grow; only when it is not on already.
    void prepare();
    // Back from the hover look, when it is on.
    void returnToNeutral();
    // The plugged look: plug and picture settle at their own size.
    void plugin();
    bool hovering() const { return hover_; }

    engine::display::Image& plug() const { return *plug_; }
    // The kind's image, or for a flag the container of its cloth and cap.
    engine::display::DisplayObject& picture() const { return *picture_; }
    Flame* flame() const { return flame_; }

    // The kind is still locked.
    bool isLocked = false;
    // Shift to the right while the item waits in its dispenser.
    float xoffset = 0;
    // The dispenser the item belongs to; dispensers live for the whole run.
    ItemsSelector* selector = nullptr;
    // The scale the item takes while it is dragged.
    float destScale = 1;
    // The dispenser's group name.
    std::string group;

private:
    void addPlug(const engine::assets::AssetManager& assets);
    void addPicture(const engine::assets::AssetManager& assets);
    void addFlame(const engine::assets::AssetManager& assets);
    // The look's tweens: the plug to `plugScale` (back ease-out), the picture to `pictureScale`.
    void settle(float plugScale, double plugSeconds, engine::anim::Ease plugEase,
                float pictureScale);

    const ItemKind& kind_;
    const std::string type_;
    engine::display::Image* plug_ = nullptr;
    engine::display::DisplayObject* picture_ = nullptr;
    Flame* flame_ = nullptr;
    engine::render::Point particlesPosition_;
    bool onCar_ = false;
    bool hover_ = false;
};

}  // namespace game
