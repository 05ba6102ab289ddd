#pragma once
// The painting page of the table strip: a row of painting tools (brush, pencil, the unlocked
// spray cans) and the colour strip. Touching a tool makes it the paint manager's tool and paints
// from it at once, so paint can be dragged onto the car; touching a colour tints every tool and
// becomes the paint colour.

#include <string>
#include <vector>

#include "engine/display/Keeper.h"
#include "engine/display/TouchEvent.h"
#include "game/garage/GarageContext.h"
#include "game/garage/ITable.h"

namespace game {

class DrawSelector;
class LockedItemsMgr;
class Palette;
class SpraySelector;
struct Services;

class DrawTable : public ITable {
public:
    static constexpr const char* BRUSH = "draw_brush";
    static constexpr const char* PENCIL = "draw_pencil";
    static constexpr const char* SPRAY = "draw_spray";
    static constexpr const char* SPRAY_2 = "draw_spray_2";
    static constexpr const char* SPRAY_3 = "draw_spray_3";
    static constexpr const char* SPRAY_4 = "draw_spray_4";
    static constexpr const char* SPRAY_5 = "draw_spray_5";
    static constexpr const char* SPRAY_6 = "draw_spray_6";
    static constexpr const char* SPRAY_7 = "draw_spray_7";
    static constexpr const char* SPRAY_8 = "draw_spray_8";
    static constexpr const char* SPRAY_9 = "draw_spray_9";
    static constexpr ITable::CameraSetting CAMERA{1.25f, -50};

    // Builds the tools, hiding locked cans, and registers with the garage's paint manager, which
    // takes the brush and the palette's colour.
    DrawTable(const Services& services, const GarageContext& garage);
    ~DrawTable() override;

    void start() override;
    void stop() override;
    // A can whose id is the key shows, sparkling; the shown tools are spread again.
    void unlockItem(const std::string& key) override;
    // Spreads the shown tools evenly along the page, right of the palette.
    void arangeSelectors();

    // Every tool in list order, shown or not.
    std::vector<DrawSelector*> selectors() const;
    // The shown tools in list order.
    std::vector<DrawSelector*> shownSelectors() const;
    Palette& palette() const { return *palette_; }

private:
    void buildTools(const Services& services);
    void listenTo(DrawSelector& tool);
    void choose(DrawSelector& tool);
    void colorPicked(uint32_t color);
    void paintFrom(const engine::display::TouchEvent& event);

    GarageContext garage_;
    LockedItemsMgr* lockedItems_;
    std::vector<engine::display::Keeper<DrawSelector>> tools_;
    Palette* palette_ = nullptr;
};

}  // namespace game
