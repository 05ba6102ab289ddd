/*
 * Runs the garage screen's controls and its photo mode. start() must come before a photo is taken:
 * it sets width_ and height_, from which the layout is computed, and puts a photo layer over the
 * buttons. A photo passes through takePhoto(), ScreenshotUtil, showPhoto() and closePhoto(), with
 * cameraMode_ set from the first to the last. While it is set, start() just lays the HUD out
 * again. running_ records whether stop() has halted the strip, so that closePhoto() knows to
 * restart it.
 */
#include "game/view/GarageHood.h"

#include <algorithm>

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Bitmap.h"
#include "game/Services.h"
#include "game/garage/Table.h"
#include "game/physics/Car.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::assets::Bitmap;
using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;

const char* const CLICK = "Paspaudimas_rodykle_game_etc";
const char* const SHUTTER = "camera_shutter_release";

constexpr float BUTTON_SCALE = 0.8f, EDGE = 10;
// The strip's base line stands this far above the HUD's bottom.
constexpr float STRIP_RISE = 100;
constexpr double PULSE_SECONDS = 1, PULSE_DELAY = 1;

constexpr float COVER_OVERLAP = 30;
// Counted from the shot: the HUD, and the white cover with it, appears at 0.2 s, the black cover
// starts to show at 0.4 s and is opaque at 0.9 s.
constexpr double HIDDEN_SECONDS = 0.2;
constexpr double DARKEN_DELAY = 0.4, DARKEN_SECONDS = 0.5, LIGHTEN_SECONDS = 0.2;
constexpr float PHOTO_SHARE = 0.8f;
// The photo's frame: strips of "border" reaching this far beyond the photo's corners, the
// bottom and side ones lying this far inside it.
constexpr float FRAME_OUT = 10, FRAME_IN = 15;
constexpr float QUARTER_TURN = 1.57079633f;

float halfWidth(const SimpleButton& button) { return button.image().width() * BUTTON_SCALE / 2; }

}  // namespace

GarageHood::GarageHood(const Services& services, const GarageContext& garage)
    : assets_(services.assets), garage_(garage), screenshots_(services.assets) {
    // The photo layer made here lies under the buttons, which are added after it; start() replaces
    // it with one on top.
    table = add<Table>(services, garage, *this);
    photoLayer_ = add<Sprite>();
    for (auto [button, texture] :
         {std::pair{&exit_, "map_button"}, std::pair{&back_, "back_button"},
          std::pair{&shot_, "shot_button"}}) {
        *button = add<SimpleButton>(assets_.getTexture(texture));
        (*button)->setScale(BUTTON_SCALE);
    }
    wireButtons();
}

GarageHood::~GarageHood() = default;

void GarageHood::wireButtons() {
    auto onDown = [](SimpleButton& button, const char* sound) {
        button.addEventListener(SimpleButton::TOUCH_DOWN,
                                [sound](Event&) { SoundManager::playSound(sound); });
    };
    onDown(*exit_, CLICK);
    onDown(*back_, CLICK);
    onDown(*shot_, SHUTTER);
    exit_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) {
        if (gotoMap) gotoMap();
    });
    back_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) {
        if (Car* car = garage_.car) car->updatedata();
        if (gotoShelf) gotoShelf();
    });
    shot_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) { takePhoto(); });
}

void GarageHood::start() {
    width_ = 2 * garage_.screen.width;
    height_ = 2 * garage_.screen.height;
    table->setY(height_ - STRIP_RISE);
    placeButtons();
    // The photo layer holds the open photo and its close button, so it is not replaced now;
    // closePhoto() does that and restarts a stopped strip.
    if (cameraMode_) return;
    startStrip();
    freshPhotoLayer();
}

void GarageHood::startStrip() {
    table->start();
    running_ = true;
}

void GarageHood::stop() {
    table->stop();
    running_ = false;
}

float GarageHood::topRowY() const { return EDGE + exit_->image().height() * BUTTON_SCALE / 2; }

void GarageHood::placeButtons() {
    // A glide begun by pulseMap() would otherwise carry the map button off its new place.
    TweenManager::shared().killTweensOf(*exit_);
    // Positions are button centres: with width_ 960 and pictures 100 wide, the map button stands
    // at 960 - 10 - 40 = 910 and the photo button at 910 - 80 - 10 = 820.
    const float mapX = width_ - EDGE - halfWidth(*exit_);
    exit_->setPosition(mapX, topRowY());
    back_->setPosition(EDGE + halfWidth(*back_), EDGE + back_->image().height() * BUTTON_SCALE / 2);
    shot_->setPosition(mapX - 2 * halfWidth(*shot_) - EDGE, topRowY());
}

void GarageHood::pulseMap(bool on) {
    auto& tweens = TweenManager::shared();
    // Drops the opposite glide, which may still be waiting out its delay or moving the same y.
    tweens.killTweensOf(*exit_);
    tweens.to(*exit_, PULSE_SECONDS,
              {.to = {{Prop::y, on ? height_ / 2 : topRowY()}},
               .delay = on ? PULSE_DELAY : 0,
               .ease = Ease::BackInOut});
    exit_->pulse(on);
}

void GarageHood::freshPhotoLayer() {
    Sprite* old = photoLayer_;
    photoLayer_ = add<Sprite>();
    // A black cover still fading away goes along; nothing else of a photo stays.
    if (black_.onDisplay()) black_.addTo(*photoLayer_);
    white_.remove();
    old->removeFromParent();
}

Image& GarageHood::coverIn(engine::display::Keeper<Image>& cover, const char* texture,
                           float alpha) {
    if (!cover) cover.reset(std::make_unique<Image>(assets_.getTexture(texture)));
    Image& image = *cover.addTo(*photoLayer_);
    image.setPosition(-COVER_OVERLAP, -COVER_OVERLAP);
    image.setWidth(width_ + 2 * COVER_OVERLAP);
    image.setHeight(height_ + 2 * COVER_OVERLAP);
    // The lightening of the last photo may still run, and its end would remove the black cover
    // from the new one.
    TweenManager::shared().killTweensOf(image);
    image.setAlpha(alpha);
    return image;
}

void GarageHood::takePhoto() {
    // Set first, so that a start() during the shot leaves the photo layer and its covers in place.
    cameraMode_ = true;
    // Hidden, the HUD leaves the garage scene alone in the snapshot.
    setVisible(false);
    Bitmap shot(garage_.snapshot ? garage_.snapshot() : engine::render::Pixels{});
    coverIn(white_, "white_100", 1);
    TweenManager::shared().to(coverIn(black_, "black_100", 0), DARKEN_SECONDS,
                              {.to = {{Prop::alpha, 1}}, .delay = DARKEN_DELAY});
    // The covers lie inside the hidden HUD, so nothing of them shows until this runs. The handle
    // is empty when the HUD was destroyed in the meantime, and then the shot is dropped.
    Time::delay(
        {this, "takePhoto"},
        [self = engine::anim::Handle<GarageHood>(this), shot = std::move(shot)] {
            if (!self) return;
            self->setVisible(true);
            self->screenshots_.takeScreenshot(
                shot, [hood = self.get()](Bitmap photo) { hood->showPhoto(std::move(photo)); });
        },
        HIDDEN_SECONDS);
}

void GarageHood::showPhoto(Bitmap photo) {
    // At least 1 each, as the height divides below and an empty picture would give 0.
    const float p = float(std::max(photo.width(), 1)), q = float(std::max(photo.height(), 1));
    photoHolder_ = photoLayer_->add<Sprite>();
    photoHolder_->add<Image>(photo.toTexture());
    framePhoto(*photoHolder_, p, q);
    // Fits by height alone: with height_ 800 and a photo 1000 high the scale is 0.8 * 800 / 1000 =
    // 0.64, so it shows 640 high with 80 free above and below.
    const float scale = PHOTO_SHARE * height_ / q;
    photoHolder_->setScale(scale);
    photoHolder_->setPosition((width_ - p * scale) / 2, (height_ - q * scale) / 2);

    close_ = photoLayer_->add<SimpleButton>(assets_.getTexture("close_button"));
    close_->setScale(BUTTON_SCALE);
    // Takes the top row's height, not the map button's own y, which pulseMap() may have moved to
    // mid-screen.
    close_->setPosition(exit_->x(), topRowY());
    close_->addEventListener(SimpleButton::TOUCH_DOWN,
                             [](Event&) { SoundManager::playSound(CLICK); });
    close_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) { closePhoto(); });
}

void GarageHood::framePhoto(Sprite& holder, float p, float q) {
    const auto border = assets_.getTexture("border");
    struct Strip {
        float x, y, length;
        bool upright;
    };
    // For a 400 by 300 photo the flat strips are 420 long at y -10 and 285, the upright ones 320
    // long at x 15 and 410. The quarter turn sends a strip's length down and its thickness to the
    // left, so an upright strip's x is its right edge.
    const Strip strips[] = {
        {-FRAME_OUT, -FRAME_OUT, p + 2 * FRAME_OUT, false},
        {-FRAME_OUT, q - FRAME_IN, p + 2 * FRAME_OUT, false},
        {FRAME_IN, -FRAME_OUT, q + 2 * FRAME_OUT, true},
        {p + FRAME_OUT, -FRAME_OUT, q + 2 * FRAME_OUT, true},
    };
    for (const Strip& s : strips) {
        auto* strip = holder.add<Image>(border);
        strip->setWidth(s.length);
        if (s.upright) strip->setRotation(QUARTER_TURN);
        strip->setPosition(s.x, s.y);
    }
}

void GarageHood::closePhoto() {
    photoHolder_->removeFromParent();
    photoHolder_ = nullptr;
    close_->removeFromParent();
    close_ = nullptr;
    white_.remove();
    // A darkening still waiting for its start would take the cover over from the lightening.
    auto& tweens = TweenManager::shared();
    tweens.killTweensOf(*black_.get());
    tweens.to(*black_.get(), LIGHTEN_SECONDS,
              {.to = {{Prop::alpha, 0}}, .onComplete = [this] { black_.remove(); }});
    freshPhotoLayer();
    cameraMode_ = false;
    table->resetCamera();
    // A strip stopped while the photo showed (the application went away) starts again.
    if (!running_) startStrip();
}

}  // namespace game
