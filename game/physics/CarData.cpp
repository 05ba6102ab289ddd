/*
 * Copies a car's definition field by field into a fresh record, with both records pointing to the
 * same wheel kinds; a field added to the definition must be added here too, or copies keep its
 * default.
 */
#include "game/physics/CarData.h"

namespace game {

std::shared_ptr<CarData> CarData::clone() const {
    auto copy = std::make_shared<CarData>();
    copy->carbody = carbody;
    copy->carbodyImg = carbodyImg;
    copy->carbodyBack = carbodyBack;
    copy->carbodyTop = carbodyTop;
    copy->driverImg = driverImg;
    copy->frontWheel = frontWheel;
    copy->rearWheel = rearWheel;
    copy->joint1_anchor1 = joint1_anchor1;
    copy->joint2_anchor1 = joint2_anchor1;
    copy->line1_anchor1 = line1_anchor1;
    copy->line2_anchor1 = line2_anchor1;
    copy->driverPoss = driverPoss;
    copy->frontSpringHeight = frontSpringHeight;
    copy->rearSpringHeight = rearSpringHeight;
    copy->canvas = canvas;
    return copy;
}

}  // namespace game
