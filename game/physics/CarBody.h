#pragma once
// The picture of a car's body with everything the child puts on it: the back, the driver, the
// paint canvas and the stickers clipped to the body's outline, the top and the add-on items.
// Its origin is the centre of the top image.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/PixelMaskSprite.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"

namespace engine::assets {
class AssetManager;
}
namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class Char;
struct CarData;

class CarBody : public engine::display::Sprite {
public:
    // Builds the layers from the record's pictures and driver and fills the canvas; the driver is
    // empty without a factory.
    CarBody(const CarData& data, const engine::assets::AssetManager& assets,
            const engine::skeleton::SkeletonFactory* factory);
    ~CarBody() override;

    // The driver in the car.
    Char* driver = nullptr;
    // The paint canvas: a persistent picture of the canvas size that the paint tools draw into.
    std::unique_ptr<engine::display::RenderTexture> canvasTexture;
    // Shows `canvasTexture`; takes no touches.
    engine::display::Image* canvasHolder = nullptr;
    // The stickers put on the car; takes touches.
    engine::display::Sprite* stickersHolder = nullptr;
    // Clips the canvas and the stickers to the body's outline; a cached picture unless animated.
    engine::display::PixelMaskSprite* maskContainer = nullptr;
    // The add-on items plugged onto the car; takes no touches until the items table allows them.
    engine::display::Sprite* itemsHolder = nullptr;
    // The invisible touch catcher for painting, among the layers only while painting.
    engine::display::Keeper<engine::display::Image> toucharea;
    // Canvas point = body point + (left, top).
    float left = 0;
    float top = 0;
    // The shadow under the car; owned here, shown by whoever puts it on a layer.
    engine::display::Keeper<engine::display::Image> shade;

    // On: puts the touch area among the layers below the mask, top and items; off: takes it out.
    void turnTouch(bool on);
    // Orders the items by their y, the lowest on the body drawn in front.
    void sortItems();
    // Makes the mask container draw its picture afresh from now on.
    void updateImages();
    // Keeps the shadow upright while the body turns.
    void update();

    // The back and top pictures.
    engine::display::Image* backImage() const { return back_; }
    engine::display::Image* topImage() const { return top_; }

private:
    void fillCanvas(const engine::assets::AssetManager& assets, const CarData& data, float canvasX,
                    float canvasY);

    engine::display::Image* back_ = nullptr;
    engine::display::Image* top_ = nullptr;
};

}  // namespace game
