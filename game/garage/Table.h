#pragma once
// The strip along the bottom of the garage that carries the four garage tables side by side
// (painting, wheels, stickers, add-on items) and slides from one to the next with its next and
// back buttons. It starts and stops the page in view, zooms the garage camera for it, passes
// newly unlocked choices on to every page and tells the HUD when the last page is reached.
// Laid out in the HUD's units (half points).

#include <array>
#include <string>

#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "game/garage/GarageContext.h"
#include "game/garage/ITable.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class GarageHood;
class SimpleButton;
struct Services;

class Table : public engine::display::Sprite {
public:
    static constexpr int PAGES = 4;
    // The one strip, set by the constructor. The sticker and item pages drag their choices in
    // the strip that made them (`ITable::table`), above the pages.
    static inline Table* instace = nullptr;

    // Made by the HUD, which it tells when the last page is reached or left; it makes the pages
    // with the garage's context.
    Table(const Services& services, const GarageContext& garage, GarageHood& hood);
    ~Table() override;

    // Lays the strip out for the visible screen and starts the page in view.
    void start();
    // Stops the page in view.
    void stop();
    // The page in view asks for its camera: remembered, and the garage camera eases to it in 2 s.
    void changeCamera(ITable::CameraSetting setting);
    // Sets the remembered camera at once (the photo has closed).
    void resetCamera();
    // Passes an unlocked key on to the four pages in order.
    void unlockItem(const std::string& key);
    // Slides one page on or back (the next and back buttons' release).
    void next() { turn(1); }
    void back() { turn(-1); }

    int index() const { return index_; }
    ITable& page(int i) const { return *pages_[i].get(); }
    engine::display::Sprite& holder() const { return *holder_; }
    SimpleButton& nextButton() const { return *next_; }
    SimpleButton& backButton() const { return *back_; }
    ITable::CameraSetting camera() const { return camera_; }

private:
    void buildBackdrop(const engine::assets::AssetManager& assets);
    void buildPages(const Services& services);
    void buildButtons(const engine::assets::AssetManager& assets);
    void layOut();
    void turn(int step);
    void dropHiddenPages();
    void updateButtons();
    static void hideButton(SimpleButton& button);
    static void showButton(SimpleButton& button, double delay);

    GarageContext garage_;
    GarageHood& hood_;
    // Twice the visible screen: the HUD's units.
    float width_, height_;
    engine::display::Sprite* holder_;
    std::array<engine::display::Keeper<ITable>, PAGES> pages_;
    SimpleButton* next_ = nullptr;
    SimpleButton* back_ = nullptr;
    int index_ = 0;
    ITable::CameraSetting camera_{1, 0};
};

}  // namespace game
