/*
 * Builds the scene map from layered children and runs it behind a black cover: a tap fades to
 * black and reports the scene, and a finished scene comes back through finishScene(), which shows
 * the gifts, records them and may open one more button. Stored progress is read once, in the
 * constructor; from then on activePoints_ counts the steps made and lastPoint_ is the threshold a
 * finish has to reach for the next step. The background has to be built before the buttons, which
 * hang on holder_, and the buttons before restore(), which changes them.
 */
#include "game/window/Map.h"

#include <algorithm>

#include "engine/anim/Handle.h"
#include "engine/assets/AssetManager.h"
#include "engine/store/Store.h"
#include "game/TazuAnalytics.h"
#include "game/editor/TransformEditor.h"
#include "game/log.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/display/SimpleButton.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/window/MapButton.h"

namespace game {

namespace {

using engine::display::Event;
using engine::display::Image;
using engine::display::Sprite;

const char* const MUSIC = "Muzika_meniu";
constexpr double MUSIC_LEVEL = 0.5;
const char* const SCREEN = "Map";
const char* const FLUSH_ERROR = "Flushing Shared object";

// The water: copies side by side, shown larger.
constexpr float WATER_X[] = {0, 333, 666, 999};
constexpr float WATER_SCALE = 1 / 0.7f;
// The map picture, centred, its top edge this fraction of its height above the centre.
constexpr float MAP_SCALE = 0.78125f;
constexpr float MAP_TOP = 1 / 2.2f;
constexpr float GARAGE_PRESS_SCALE = 0.95f;
constexpr float BUTTON_SCALE = 0.9f;
constexpr float SPOT_SCALE = 0.9f;

const char* const ICONS[Map::SCENES] = {
    "ico__egle", "ico__medziai", "ico__pliazas",     "ico__raudonaola", "ico__pilis",
    "ico__ola",  "ico__uola",    "ico__medisplikas", "ico__kalnai",
};
// The scenes open from the first start.
constexpr int FIRST_OPEN = 4;

constexpr double FADE_DELAY = 0.2;
constexpr double FADE_SECONDS = 0.3;
constexpr double FIRST_WOBBLE_DELAY = 1;

}  // namespace

Map::Map(const Services& services, engine::store::Store& store)
    : services_(services),
      store_(store),
      progress_(store.get(STORE_KEY)),
      width2_(2 * services.screen.width),
      height2_(2 * services.screen.height),
      cover_(services_.assets, width2_, height2_) {
    buildBackground();
    buildButtons();
    restore();
    // restore() has counted the finished scenes, so the threshold starts level with that count:
    // with scenes 0 to 2 finished it is 3, the index of the next scene.
    lastPoint_ = activePoints_;
    activate();
    // The cover goes in last so that it lies over the water and the map.
    cover_.lay(*this, 1);
}

// The delay is keyed by its owner and a name, so this drops the pending call when the map goes
// before it has run.
Map::~Map() { Time::clearDelay({this, "firstWobble"}); }

void Map::buildBackground() {
    const auto& assets = services_.assets;
    for (float x : WATER_X) {
        auto* water = add<Image>(assets.getTexture("map_back"));
        water->setX(x);
        water->setScale(WATER_SCALE);
    }
    holder_ = add<Sprite>();
    holder_->setPosition(width2_ / 2, height2_ / 2);
    auto* picture = holder_->add<Image>(assets.getTexture("map"));
    picture->setScale(MAP_SCALE);
    picture->setPosition(-picture->width() / 2, -picture->height() * MAP_TOP);

    garagePoint_ =
        holder_->add<SimpleButton>(assets.getTexture("garage_point"), true, GARAGE_PRESS_SCALE);
    // The holder's origin is the middle of the screen, so half the screen is taken off to reach
    // the top left corner. With width2_ 2000 and a button 200 wide, x is 100 - 1000 = -900, which
    // lies 100 from the left edge.
    garagePoint_->setPosition(garagePoint_->width() / 2 - width2_ / 2,
                              garagePoint_->height() / 2 - height2_ / 2);
    garagePoint_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) {
        if (openGarage) openGarage();
    });
}

void Map::buildButtons() {
    for (int i = 0; i < SCENES; ++i) {
        auto* button = holder_->add<MapButton>(services_.assets, i);
        button->setIcon(ICONS[i]);
        TransformEditor::instance().registerObject(*button, "garage_button" + std::to_string(i));
        button->addEventListener(MapButton::TOUCH_RELEASE,
                                 [this, button](Event&) { onTap(*button); });
        button->setScale(BUTTON_SCALE);
        button->setActive(true);
        buttons_[size_t(i)] = button;
        if (i == 0) continue;
        // The spot marks the scene's place while its button is still hidden.
        auto spot = std::make_unique<Image>(services_.assets.getTexture("spot"));
        DisplayObjectUtil::centre(*spot);
        spot->setScale(SPOT_SCALE);
        spot->setPosition(button->x(), button->y());
        // Inserting at the button's own index pushes the button up by one, so the spot lies
        // directly under it.
        holder_->addChildAt(std::move(spot), holder_->getChildIndex(button));
    }
}

// Shows the unbroken run of unlocked scenes from scene 0; each finished one counts.
void Map::restore() {
    if (!progress_.wasList()) store_.set(STORE_KEY, nlohmann::json::array());
    for (int j = 0; j < SCENES; ++j) {
        const auto entry = progress_.entry(j);
        // The first gap ends the run: with scenes 0, 1 and 3 unlocked, only 0 and 1 are shown here
        // and the record of 3 is not reached.
        if (!entry || !entry->unlocked) break;
        MapButton& button = *buttons_[size_t(j)];
        button.showStill(entry->gifts);
        if (entry->finished)
            ++activePoints_;
        else
            button.highlight(true);
    }
}

// The progress point stays at the restored count, as during a run: replaying the newest finished
// scene does not move the progress on, and only the unlocked unfinished scene wobbles.
void Map::activate() {
    // With 2 scenes finished the loop opens 0 to 3, with 6 it opens 0 to 5. In the second case
    // scene 6, unlocked but not finished, is already visible through restore().
    const int open = std::max(FIRST_OPEN, activePoints_);
    for (int i = 0; i < std::min(open, SCENES); ++i) {
        buttons_[size_t(i)]->show(false);
        buttons_[size_t(i)]->setScale(BUTTON_SCALE);
    }
    // Only a map without a finished scene points out scene 0. The wait here and the pause at the
    // start of the wobble add up, so the pin first swings after about 1 + 1 = 2 seconds.
    if (activePoints_ > 0) return;
    Time::delay(
        {this, "firstWobble"},
        [self = engine::anim::Handle<Map>(this)] {
            if (self) self->button(0).highlight(true);
        },
        FIRST_WOBBLE_DELAY);
}

void Map::show() {
    SoundManager::startLoop(MUSIC, MUSIC_LEVEL);
    cover_.fadeOut(*this, FADE_SECONDS, FADE_DELAY);
    for (MapButton* button : buttons_) button->setScale(BUTTON_SCALE);
    TazuAnalytics::logGView(SCREEN);
}

void Map::onTap(MapButton& button) {
    // The pin takes 0.1 seconds to level and the fade waits 0.2, so the pin is at rest before the
    // screen darkens.
    button.highlight(false);
    cover_.fadeIn(*this, FADE_SECONDS, FADE_DELAY, [this, scene = button.index()] {
        if (onSceneSelect) onSceneSelect(scene, CAR);
    });
}

void Map::finishScene(int scene, int gifts) {
    if (scene < 0 || scene >= SCENES) {
        log("Map: no scene", scene);
        return;
    }
    TazuAnalytics::logGView(SCREEN);
    SoundManager::startLoop(MUSIC, MUSIC_LEVEL);
    for (MapButton* button : buttons_) button->setScale(BUTTON_SCALE);
    buttons_[size_t(scene)]->showGift(gifts);
    // A finish below the threshold opens nothing: with lastPoint_ 5, scene 2 gives max(5, 2) = 5,
    // which is not 2, so the callback does no more. Scene 5 gives 5 and moves the progress on.
    lastPoint_ = std::max(lastPoint_, scene);
    cover_.fadeOut(*this, FADE_SECONDS, 0, [this, scene] {
        if (scene == lastPoint_) activateNext();
    });
    // Saving does not wait for the fade. Finishing the last scene, 8, also records an entry 9 as
    // unlocked; restore() stops at SCENES and does not read it.
    progress_.finish(scene, gifts);
    saveProgress();
}

// Writes the progress and flushes it; a failed flush keeps it in the store for the next one.
void Map::saveProgress() {
    store_.set(STORE_KEY, progress_.list());
    if (store_.flush()) return;
    const std::string data = store_.data().dump();
    log(FLUSH_ERROR, "failed:", data);
    TazuAnalytics::logError(FLUSH_ERROR, data);
}

void Map::close() { SoundManager::stopLoop(MUSIC); }

void Map::activateNext() {
    if (activePoints_ >= MAX_POINTS) return;
    // Both numbers move together, so the next finish has to reach the new point. After the ninth
    // step they stand at 9, which no scene index reaches, and there is no button left to open.
    lastPoint_ = ++activePoints_;
    if (activePoints_ >= SCENES) return;
    MapButton& button = *buttons_[size_t(activePoints_)];
    // The first four buttons are open from the start, so the steps to points 1, 2 and 3 change
    // only the two numbers.
    if (button.isOpen()) return;
    // Opening comes before the wobble because show(true) kills the tweens on the pin.
    button.show(true);
    button.highlight(true);
    button.setScale(BUTTON_SCALE);
}

}  // namespace game
