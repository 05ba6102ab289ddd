#pragma once
// The garage's HUD: the map, back-to-shelf and photo buttons, the table strip along the bottom
// and a photo layer above them all, in which the garage photo shows in a frame over a darkened
// screen until the child closes it. Laid out at twice the visible screen and shown at half size.

#include <functional>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/display/Sprite.h"
#include "game/garage/GarageContext.h"
#include "game/utils/ScreenshotUtil.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class SimpleButton;
class Table;
struct Services;

class GarageHood : public engine::display::Sprite {
public:
    GarageHood(const Services& services, const GarageContext& garage);
    ~GarageHood() override;

    // The table strip along the bottom, made first.
    Table* table = nullptr;

    // Set by the garage to its own.
    std::function<void()> gotoMap;
    std::function<void()> gotoShelf;

    // Lays the HUD out for the visible screen; unless a photo shows, starts the strip and
    // clears the photo layer. Every entry and every return from the background.
    void start();
    // Stops the strip: the garage closes or the application goes to the background.
    void stop();
    // Glides the map button to the middle of the screen and pulses it (the last page), or back.
    void pulseMap(bool on);

    SimpleButton& mapButton() const { return *exit_; }
    SimpleButton& backButton() const { return *back_; }
    SimpleButton& photoButton() const { return *shot_; }
    // The close button while a photo is shown, nullptr otherwise.
    SimpleButton* closeButton() const { return close_; }
    engine::display::Sprite& photoLayer() const { return *photoLayer_; }
    // Whether a photo is being shown (from the button until it is closed).
    bool cameraMode() const { return cameraMode_; }
    // Whether the strip runs (started and not stopped since).
    bool running() const { return running_; }

private:
    void wireButtons();
    void startStrip();
    void placeButtons();
    float topRowY() const;
    void freshPhotoLayer();
    engine::display::Image& coverIn(engine::display::Keeper<engine::display::Image>& cover,
                                    const char* texture, float alpha);
    // Hides the HUD, snapshots the garage scene and shows it as a photo under a white flash.
    void takePhoto();
    void showPhoto(engine::assets::Bitmap photo);
    void framePhoto(engine::display::Sprite& holder, float width, float height);
    // Takes the photo away; the HUD is live again.
    void closePhoto();

    const engine::assets::AssetManager& assets_;
    GarageContext garage_;
    ScreenshotUtil screenshots_;
    float width_ = 0, height_ = 0;
    engine::display::Sprite* photoLayer_ = nullptr;
    SimpleButton* exit_ = nullptr;
    SimpleButton* back_ = nullptr;
    SimpleButton* shot_ = nullptr;
    SimpleButton* close_ = nullptr;
    engine::display::Sprite* photoHolder_ = nullptr;
    engine::display::Keeper<engine::display::Image> white_, black_;
    bool cameraMode_ = false;
    bool running_ = false;
};

}  // namespace game
