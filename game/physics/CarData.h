#pragma once
// One car's record, carried between the shelf, the garage and the scenes: its body outline and
// pictures, its driver, its wheel kinds, where its springs meet the body and, once lent, its
// decorated body picture and the add-on items on it. Fields that a new record leaves unset are
// optional; the catalogue sets them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/physics/Vec2.h"
#include "engine/render/Point.h"
#include "engine/render/Rect.h"
#include "game/physics/ItemData.h"
#include "game/physics/WheelData.h"

namespace game {

class CarBody;
class ShelfCar;

struct CarData {
    // Body outline in the shape library, also the mask picture of the paint area.
    std::string carbody;
    // Picture that fills the paint canvas when the body picture is made.
    std::string carbodyImg;
    // "boy", "girl", "monkey" or "dog".
    std::string driverImg;
    // The catalogue's own kinds, shared and never copied.
    std::shared_ptr<const WheelData> frontWheel;
    std::shared_ptr<const WheelData> rearWheel;
    // Rear (1) and front (2) spring and guide anchors on the body.
    std::optional<engine::physics::Vec2> joint1_anchor1;
    std::optional<engine::physics::Vec2> joint2_anchor1;
    std::optional<engine::physics::Vec2> line1_anchor1;
    std::optional<engine::physics::Vec2> line2_anchor1;
    // Offset of the driver on the body picture.
    std::optional<engine::render::Point> driverPoss;
    // Extra downward offsets of the front and rear anchors.
    double frontSpringHeight = 0.0;
    double rearSpringHeight = 0.0;
    // Paint area on the body picture.
    std::optional<engine::render::Rect> canvas;
    // The decorated body picture once the shelf has lent it; the display list owns it, so readers
    // find it empty once it has been destroyed.
    engine::anim::Handle<CarBody> body;
    // The car's place on the shelf, set when the shelf is built; the shelf owns it.
    engine::anim::Handle<ShelfCar> shelfcar;
    std::optional<std::string> carbodyBack;
    std::optional<std::string> carbodyTop;
    // The add-on items on the car, as last recorded by the car.
    std::optional<std::vector<ItemData>> items;
    // Car number 1 to 4.
    int id = 0;

    // A new record with the same definition (names, wheel kinds, anchors, driver offset, spring
    // heights, canvas) and none of the body picture, shelf place, items or id.
    std::shared_ptr<CarData> clone() const;
};

}  // namespace game
