/*
 * Builds a car's layered picture from its record and keeps the layers in order. The constructor
 * stacks back, driver, masked paint layers, top and items, then prints the starting pattern into
 * the canvas texture, which has to exist by then. Offsets come from the top picture's size, since
 * its centre is the origin. The touch area and the shadow are made along with the rest but wait in
 * their keepers until turnTouch or an outside layer takes them.
 */
#include "game/physics/CarBody.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "game/chars/Char.h"
#include "game/physics/CarData.h"

namespace game {

namespace {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;

// The back picture and the mask are drawn at 4/3 of their own size, covering the top picture.
constexpr float BACK_AND_MASK_SCALE = 4.0f / 3.0f;
// The fresh canvas is filled with the pattern stretched by these factors.
constexpr float FILL_SCALE_X = 8;
constexpr float FILL_SCALE_Y = 5;
constexpr float SHADE_BELOW = 50;
constexpr float SHADE_Y = 300;
constexpr float TOUCH_WIDTH = 3000;
constexpr float TOUCH_HEIGHT = 2000;

struct DriverKind {
    const char* driverImg;
    const char* armature;
    const char* letter;
};

// The first row also serves a record that names no known driver.
constexpr std::array<DriverKind, 4> DRIVERS{{
    {"boy", "Boy", "B"},
    {"girl", "Girl", "M"},
    {"monkey", "Monkey", "G"},
    {"dog", "Dog", "L"},
}};

const DriverKind& driverKind(const std::string& driverImg) {
    auto it = std::find_if(DRIVERS.begin(), DRIVERS.end(),
                           [&](const DriverKind& d) { return driverImg == d.driverImg; });
    return it == DRIVERS.end() ? DRIVERS.front() : *it;
}

// Throws before any layer is made, because the canvas size, the paint offsets and the fill all
// depend on this rectangle.
const engine::render::Rect& canvasOf(const CarData& data) {
    if (!data.canvas) throw std::invalid_argument("CarBody needs a record with a canvas");
    return *data.canvas;
}

}  // namespace

CarBody::CarBody(const CarData& data, const engine::assets::AssetManager& assets,
                 const engine::skeleton::SkeletonFactory* factory) {
    const engine::render::Rect& canvas = canvasOf(data);
    auto topPicture =
        std::make_unique<Image>(assets.getTexture(data.carbodyTop.value_or("bus_top")));
    float w = topPicture->width(), h = topPicture->height();
    // The mask container starts at (-w/2, -h/2) and the canvas lies at (canvas.x, canvas.y) inside
    // it, so body point (canvas.x - w/2, canvas.y - h/2) becomes canvas point (0, 0).
    left = w / 2 - canvas.x;
    top = h / 2 - canvas.y;

    back_ = add<Image>(assets.getTexture("bus_back"));
    back_->setScale(BACK_AND_MASK_SCALE);
    back_->setPosition(-w / 2, -h / 2);

    const DriverKind& kind = driverKind(data.driverImg);
    driver = add<Char>(factory, kind.armature);
    driver->charLetter = kind.letter;
    if (data.driverPoss) driver->setPosition(data.driverPoss->x, data.driverPoss->y);

    maskContainer = add<engine::display::PixelMaskSprite>();
    maskContainer->setPosition(-w / 2, -h / 2);
    canvasTexture =
        std::make_unique<engine::display::RenderTexture>(int(canvas.width), int(canvas.height));
    canvasHolder = maskContainer->add<Image>(canvasTexture->texture());
    canvasHolder->setPosition(canvas.x, canvas.y);
    canvasHolder->setTouchable(false);
    stickersHolder = maskContainer->add<Sprite>();
    stickersHolder->setPosition(canvas.x, canvas.y);
    auto mask = std::make_unique<Image>(assets.getTexture(data.carbody));
    mask->setScale(BACK_AND_MASK_SCALE);
    maskContainer->setMask(std::move(mask));

    // Created first for its size but added only now, so that it covers the driver and the paint.
    top_ = addChild(std::move(topPicture));
    top_->setPivot(w / 2, h / 2);
    top_->setTouchable(false);

    itemsHolder = add<Sprite>();
    itemsHolder->setTouchable(false);

    auto touch = std::make_unique<Image>(assets.getTexture("100x100_alpha"));
    touch->setWidth(TOUCH_WIDTH);
    touch->setHeight(TOUCH_HEIGHT);
    touch->setPosition(-TOUCH_WIDTH / 2, -TOUCH_HEIGHT / 2);
    toucharea.reset(std::move(touch));

    auto shadow = std::make_unique<Image>(assets.getTexture("shade"));
    // The pivot lies 50 below the picture's lower edge, so at y 300 the unturned shadow ends at y
    // 250.
    shadow->setPivot(shadow->width() / 2, shadow->height() + SHADE_BELOW);
    shadow->setY(SHADE_Y);
    shade.reset(std::move(shadow));

    fillCanvas(assets, data, canvas.x, canvas.y);
}

CarBody::~CarBody() = default;

void CarBody::fillCanvas(const engine::assets::AssetManager& assets, const CarData& data,
                         float canvasX, float canvasY) {
    Image fill(assets.getTexture(data.carbodyImg));
    fill.setScaleX(FILL_SCALE_X);
    fill.setScaleY(FILL_SCALE_Y);
    // Shifts the pattern back by the canvas offset so that it starts at the mask container's
    // corner: with a canvas at (20, 2), its first 20 columns and 2 rows fall outside the texture.
    fill.setPosition(-canvasX, -canvasY);
    canvasTexture->draw(fill);
}

void CarBody::turnTouch(bool on) {
    if (!on) {
        toucharea.remove();
        return;
    }
    toucharea.addTo(*this);
    // Each layer in turn goes to the end, which leaves the touch area behind all three; the order
    // of this list is therefore their drawing order.
    for (DisplayObject* layer :
         {static_cast<DisplayObject*>(maskContainer), static_cast<DisplayObject*>(top_),
          static_cast<DisplayObject*>(itemsHolder)})
        setChildIndex(layer, numChildren() - 1);
}

void CarBody::sortItems() {
    // Sorts a copy of the list, since setChildIndex reorders the children while they are being
    // placed. Items with equal y keep their present order, so repeated sorts do not swap them.
    std::vector<DisplayObject*> items;
    for (int i = 0; i < itemsHolder->numChildren(); ++i)
        items.push_back(itemsHolder->getChildAt(i));
    std::stable_sort(
        items.begin(), items.end(),
        [](const DisplayObject* a, const DisplayObject* b) { return a->y() < b->y(); });
    for (int i = 0; i < int(items.size()); ++i) itemsHolder->setChildIndex(items[i], i);
}

void CarBody::updateImages() { maskContainer->setAnimated(true); }

void CarBody::update() {
    if (auto* shadow = shade.get()) shadow->setRotation(-rotation());
}

}  // namespace game
