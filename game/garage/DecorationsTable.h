#pragma once
// The stickers page of the table strip: a board of thirty stickers at their layout places. A
// sticker dragged onto the car's paint canvas sticks there as a new copy while the board sticker
// pops back, so each can be used again and again; a copy on the car can be dragged again, to a
// new place on the canvas or off the car. Locked stickers stay off the board.

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Keeper.h"
#include "engine/display/Touch.h"
#include "engine/render/Rect.h"
#include "game/garage/GarageContext.h"
#include "game/garage/ITable.h"
#include "game/garage/StickSelector.h"
#include "game/tools/display/FingerDrag.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class CarBody;
class Char;
class LockedItemsMgr;
struct Services;

class DecorationsTable : public ITable {
public:
    static constexpr ITable::CameraSetting CAMERA{1.1f, 30};
    static constexpr int STICKERS = 30;

    // Builds the board and every sticker, leaving the locked ones off it.
    DecorationsTable(const Services& services, const GarageContext& garage);

    void start() override;
    void stop() override;
    // The sticker of that key joins the board at its place, sparkling.
    void unlockItem(const std::string& key) override;

    // The sticker key of board place `index` (0 to 29): "stick01" to "stick30".
    static std::string keyOf(int index);
    // Whether a dropped sticker's rectangle lands on the canvas rectangle: they must share some
    // area, so a rectangle that only touches the canvas's edge misses.
    static bool landsOn(const engine::render::Rect& sticker, const engine::render::Rect& canvas);

    engine::display::Sprite& board() const { return *board_; }
    // The board sticker of that key, on the board or not, or nullptr.
    StickSelector* sticker(const std::string& key) const;

private:
    void placeBoard();
    bool touched(StickSelector& sticker);
    void lift(StickSelector& sticker, const engine::display::Touch& touch);
    void liftCopy(StickSelector& sticker, CarBody& body, const engine::display::Touch& touch);
    void liftFromBoard(StickSelector& sticker, const engine::display::Touch& touch);
    void grab(StickSelector& sticker, const engine::display::Touch& touch);
    void follow(StickSelector& sticker, const engine::display::Touch& touch);
    void drop(StickSelector& sticker, const engine::display::Touch& touch);
    void flyHome(StickSelector& sticker);
    void putOnCar(StickSelector& sticker, CarBody& body);
    void stickCopy(StickSelector& sticker, CarBody& body);
    void popBack(StickSelector& sticker, CarBody& body);
    // The zoom-dependent scale of a dragged copy: 1 at the stickers page's own zoom.
    float dragScale() const;
    static void pulse(StickSelector& sticker, float scale, double up, double down,
                      std::function<void()> done = {});

    const engine::assets::AssetManager& assets_;
    GarageContext garage_;
    LockedItemsMgr* lockedItems_;
    // Each sticker and each copy on the car is dragged by a finger of its own.
    FingerDrag<StickSelector> drag_;
    engine::display::Sprite* board_;
    std::vector<engine::display::Keeper<StickSelector>> stickers_;
    Char* driver_ = nullptr;
};

}  // namespace game
