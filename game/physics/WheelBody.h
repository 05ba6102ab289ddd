#pragma once
// The picture of one wheel: the disc with the tyre of a wheel kind over it, centred on the origin.
// The tyre stands at the kind's scale; the car scales the whole picture.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

struct WheelData;

class WheelBody : public engine::display::Sprite {
public:
    // A wheel showing `kind` (none: an empty wheel until `setup`).
    WheelBody(const engine::assets::AssetManager& assets, std::shared_ptr<const WheelData> kind);
    ~WheelBody() override;

    // The wheel kind shown.
    std::shared_ptr<const WheelData> data;

    // Shows a kind: a fresh disc and tyre replace the old ones.
    void setup(std::shared_ptr<const WheelData> kind);
    // Shows or hides the tyre (over 0.2 s when animated); remembered for the next `setup`.
    void tireVisibe(bool visible, bool animate = false);

    engine::display::Image* disc() const { return disc_; }
    engine::display::Image* tyre() const { return tyre_; }
    bool tireVisible() const { return tireVisible_; }

private:
    const engine::assets::AssetManager& assets_;
    engine::display::Image* disc_ = nullptr;
    engine::display::Image* tyre_ = nullptr;
    bool tireVisible_ = true;
};

}  // namespace game
