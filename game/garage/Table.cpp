/*
 * Holds four pages side by side in one holder and slides that holder by whole page widths. A turn
 * stops the old page, starts the new one and leaves both on display until the slide ends, when the
 * pages out of view are taken off. The page index drives the slide, the buttons and the HUD's map
 * pulse. Pages off display stay owned here, so they can still receive unlocks.
 */
#include "game/garage/Table.h"

#include <memory>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/Services.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/DrawTable.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/WheelsTable.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/Camera.h"
#include "game/view/GarageHood.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Event;
using engine::display::Image;

const char* const CLICK = "Paspaudimas_rodykle_game_etc";

// The backdrop: copies of "table" stretched sideways, every odd one mirrored so the seams join.
constexpr int BACKDROP_COPIES = 9;
constexpr float BACKDROP_SCALE = 1.4f, BACKDROP_OVERLAP = 2;

constexpr int LAST_PAGE = Table::PAGES - 1;

// The buttons stand this far in from the strip's ends, at the screen's vertical middle.
constexpr float BUTTON_INSET = 60;
constexpr float STRIP_RISE = 100;
constexpr double CAMERA_SECONDS = 2, SLIDE_SECONDS = 1;
constexpr double SHRINK_SECONDS = 0.3, GROW_SECONDS = 0.5, NEXT_SHOW_DELAY = 0.8;
constexpr float HIDDEN_SCALE = 0.1f;

}  // namespace

Table::Table(const Services& services, const GarageContext& garage, GarageHood& hood)
    : garage_(garage),
      hood_(hood),
      width_(2 * garage.screen.width),
      height_(2 * garage.screen.height),
      holder_(add<Sprite>()) {
    // Set before the pages are built, so that code run while they are made can already reach the
    // strip.
    instace = this;
    buildBackdrop(services.assets);
    buildPages(services);
    buildButtons(services.assets);
    layOut();
}

Table::~Table() {
    // Cleared only if it still points here, so a strip made before this one was destroyed keeps
    // its registration.
    if (instace == this) instace = nullptr;
}

void Table::buildBackdrop(const engine::assets::AssetManager& assets) {
    const auto texture = assets.getTexture("table");
    for (int i = 0; i < BACKDROP_COPIES; ++i) {
        auto* copy = holder_->add<Image>(texture);
        copy->setScaleX(BACKDROP_SCALE);
        // Measured before mirroring, as the positions below need the stretched width.
        const float w = copy->width();
        copy->setX(float(i) * (w - BACKDROP_OVERLAP));
        if (i % 2 == 0) continue;
        copy->setScaleX(-BACKDROP_SCALE);
        // A negative scale draws leftwards from x, so the copy moves right by its width to cover
        // the same span. With w = 500, copy 1 starts at 498, is moved to 998 and reaches back to
        // 498, overlapping copy 0 by 2.
        copy->setX(copy->x() + w);
    }
}

void Table::buildPages(const Services& services) {
    pages_[0].reset(std::make_unique<DrawTable>(services, garage_));
    pages_[1].reset(std::make_unique<WheelsTable>(services, garage_));
    pages_[2].reset(std::make_unique<DecorationsTable>(services, garage_));
    pages_[3].reset(std::make_unique<ItemsTable>(services, garage_));
    // Each page gets its strip before the first one goes on display.
    for (auto& page : pages_) page->table = this;
    pages_[index_].addTo(*holder_);
}

void Table::buildButtons(const engine::assets::AssetManager& assets) {
    next_ = add<SimpleButton>(assets.getTexture("nextgarage"));
    back_ = add<SimpleButton>(assets.getTexture("backgarage"));
    for (SimpleButton* button : {next_, back_}) {
        button->addEventListener(SimpleButton::TOUCH_DOWN,
                                 [](Event&) { SoundManager::playSound(CLICK); });
        button->addEventListener(SimpleButton::TOUCH_RELEASE,
                                 [this, step = button == next_ ? 1 : -1](Event&) { turn(step); });
    }
}

void Table::layOut() {
    for (int i = 0; i < PAGES; ++i) page(i).setX(width_ * float(i));
    // The strip stands STRIP_RISE above the HUD's bottom: this is the screen's vertical middle.
    const float middle = STRIP_RISE - height_ / 2;
    next_->setPosition(width_ - BUTTON_INSET, middle);
    back_->setPosition(BUTTON_INSET, middle);
}

void Table::start() {
    layOut();
    updateButtons();
    page(index_).start();
    // The cast relies on buildPages() putting the ItemsTable last. Its items are set up at every
    // start, even when another page is in view.
    static_cast<ItemsTable&>(page(LAST_PAGE)).setupItems();
}

void Table::stop() { page(index_).stop(); }

void Table::changeCamera(ITable::CameraSetting setting) {
    camera_ = setting;
    garage_.camera.zoomAni(setting.zoom, CAMERA_SECONDS, setting.y);
}

// Before a page has asked for a camera this applies the initial zoom of 1 and y of 0.
void Table::resetCamera() { garage_.camera.zoomAni(camera_.zoom, 0, camera_.y, false); }

void Table::unlockItem(const std::string& key) {
    // Pages off display are told too, so they are up to date when the strip slides to them.
    for (int i = 0; i < PAGES; ++i) page(i).unlockItem(key);
}

// The old and the new page both show while the holder slides; a tap during a slide slides on
// from where the holder is. There is no page before the first or after the last.
void Table::turn(int step) {
    if (index_ + step < 0 || index_ + step > LAST_PAGE) return;
    // Stopped before the index moves, since page(index_) would otherwise be the new page.
    page(index_).stop();
    index_ += step;
    updateButtons();
    page(index_).start();
    auto& tweens = TweenManager::shared();
    // The earlier slide must not go on pulling the holder towards its own page.
    tweens.killTweensOf(*holder_);
    // Page i stands at width_ * i, so the holder goes to the negative of that: with a width of
    // 960, page 2 is in view at x = -1920.
    tweens.to(
        *holder_, SLIDE_SECONDS,
        {.to = {{Prop::x, -width_ * float(index_)}}, .onComplete = [this] { dropHiddenPages(); }});
    pages_[index_].addTo(*holder_);
}

void Table::dropHiddenPages() {
    for (int i = 0; i < PAGES; ++i)
        if (i != index_) pages_[i].remove();
}

// Hidden buttons take no touches, so the index stays on the strip.
void Table::updateButtons() {
    if (index_ >= LAST_PAGE) {
        // The pulse starts only together with hiding the button, so a second update on the last
        // page does not start it again.
        if (next_->visible()) {
            hideButton(*next_);
            hood_.pulseMap(true);
        }
    } else {
        if (!next_->visible()) showButton(*next_, NEXT_SHOW_DELAY);
        hood_.pulseMap(false);
    }
    if (index_ <= 0) {
        if (back_->visible()) hideButton(*back_);
    } else if (!back_->visible()) {
        showButton(*back_, 0);
    }
}

void Table::hideButton(SimpleButton& button) {
    auto& tweens = TweenManager::shared();
    button.setTouchable(false);
    tweens.killTweensOf(button);
    // Hidden at once, so the shrinking is not seen; it leaves the button small for the next
    // showButton() to grow from.
    button.setVisible(false);
    tweens.to(button, SHRINK_SECONDS, {.to = {{Prop::scale, HIDDEN_SCALE}}});
}

// The button takes touches at once and shows after `delay`, growing in.
void Table::showButton(SimpleButton& button, double delay) {
    auto& tweens = TweenManager::shared();
    button.setTouchable(true);
    // The capture refers to the button itself, not to this call's parameter, so it stays valid for
    // the delayed start as long as the button lives.
    auto appear = [&button] { button.setVisible(true); };
    if (delay == 0) appear();
    // A shrink still running would work against the growth. Without a delay the button is already
    // visible here, and appear merely runs a second time.
    tweens.killTweensOf(button);
    tweens.to(button, GROW_SECONDS,
              {.to = {{Prop::scale, 1}}, .delay = delay, .ease = Ease::BackOut, .onStart = appear});
}

}  // namespace game
