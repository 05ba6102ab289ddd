#pragma once
// The wheels page of the table strip: one selector for every unlocked wheel kind of the
// catalogue, spread along the page. Dragging a selector onto the car's front or rear wheel puts
// that kind on the wheel; the physics wheel then grows or shrinks to the kind's size.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/Keeper.h"
#include "engine/display/Touch.h"
#include "engine/render/Point.h"
#include "game/garage/GarageContext.h"
#include "game/garage/ITable.h"
#include "game/tools/display/FingerDrag.h"
#include "game/tools/display/HitArea.h"

namespace game {

class Char;
class LockedItemsMgr;
class WheelBody;
class WheelSelector;
struct Services;

class WheelsTable : public ITable {
public:
    static constexpr const char* NAME = "Garage_wheels";
    static constexpr ITable::CameraSetting CAMERA{1.1f, 30};
    // The tweenable wheel scales of the physics wheels, front and rear.
    static constexpr const char* FRONT_SCALE = "FwheelScale";
    static constexpr const char* REAR_SCALE = "RwheelScale";
    // The car's wheels in the order a drop tests them.
    enum Wheel { FRONT, REAR };

    // One selector per wheel kind of the services' catalogue; the locked ones are not shown.
    WheelsTable(const Services& services, const GarageContext& garage);
    ~WheelsTable() override;

    void start() override;
    void stop() override;
    // Spreads the selectors again with the locks as they are now and shows the unlocked ones.
    void unlockItem(const std::string& key) override;

    // Every selector in catalogue order, shown or not.
    std::vector<WheelSelector*> selectors() const;
    // The shown selectors in catalogue order.
    std::vector<WheelSelector*> shownSelectors() const;
    // The drop zone over a wheel of the car, in the page's frame; placed at every grab.
    const HitArea& hitArea(Wheel wheel) const { return spots_[wheel].area; }

    // The physics wheel takes wheel scale `f`: its circle becomes the kind's size times the
    // car's scale times `f`.
    void setWheelScale(Wheel wheel, double f);
    double wheelScale(Wheel wheel) const { return spots_[wheel].scale; }
    engine::anim::FloatAccessor accessor(std::string_view name) override;

private:
    // What the page keeps for one wheel of the car.
    struct Spot {
        HitArea area;
        // The tyre is faded out because a selector hovers over the wheel.
        bool hovered = false;
        double scale = 1;
    };

    bool locked(const WheelSelector& selector) const;
    void arangeSelectors();
    void showUnlocked();
    void grab(WheelSelector& selector, const engine::display::Touch& touch);
    void drag(WheelSelector& selector, const engine::display::Touch& touch);
    void drop(WheelSelector& selector, const engine::display::Touch& touch);
    void change(WheelSelector& selector, Wheel wheel);
    void miss(WheelSelector& selector);
    void finish(WheelSelector& selector, std::optional<Wheel> changed);
    void placeHitAreas();
    void hover(Wheel wheel, bool over);
    void showTyre(Wheel wheel);
    void resizeWheel(Wheel wheel, double to);
    engine::render::Point dropPoint(const engine::display::Touch& touch) const;

    GarageContext garage_;
    LockedItemsMgr* lockedItems_;
    // One selector is dragged at a time, by the finger that took it.
    FingerDrag<WheelSelector> drag_;
    std::vector<engine::display::Keeper<WheelSelector>> selectors_;
    std::array<Spot, 2> spots_;
    engine::render::Point grabOffset_;
    engine::anim::Handle<Char> driver_;
};

}  // namespace game
