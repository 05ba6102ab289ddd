/*
 * Lays out the palette and the painting tools and turns touches on them into calls to the shared
 * paint manager. A touch on a tool first reaches choose, which sets the brush, and then paintFrom,
 * which starts a stroke with it; a palette colour goes through colorPicked to the manager and the
 * tools. tools_ holds locked cans too, while the spread counts just the tools on display, so it is
 * worked out again after an unlock.
 */
#include "game/garage/DrawTable.h"

#include <memory>

#include "game/Services.h"
#include "game/garage/BrushSelector.h"
#include "game/garage/Palette.h"
#include "game/garage/PencilSelector.h"
#include "game/garage/SpraySelector.h"
#include "game/log.h"
#include "game/physics/CarBody.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/DrawManager.h"
#include "game/utils/LockedItemsMgr.h"

namespace game {

namespace {

using engine::display::Event;
using engine::display::Keeper;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

const char* const NAME = "Garage_drawing";
const char* const TOOL_SOUND = "Pasirinkimas_dazai_teptukas_piestukas";
const char* const COLOR_SOUND = "Spalva_pasirinkimas";

// The cans in list order: the tool type and the id (unlock key and label texture).
struct Can {
    const char* type;
    const char* id;
};
constexpr Can CANS[] = {
    {DrawTable::SPRAY, "spr0"},   {DrawTable::SPRAY_2, "spr1"}, {DrawTable::SPRAY_4, "spr6"},
    {DrawTable::SPRAY_5, "spr4"}, {DrawTable::SPRAY_6, "spr5"}, {DrawTable::SPRAY_7, "spr3"},
    {DrawTable::SPRAY_8, "spr2"},
};

constexpr float TOOL_SCALE = 0.8f, TOOL_Y = 65;
// The spread: tools TOOL_SPAN apart plus the gap, right of the palette's PALETTE_SPAN.
constexpr float TOOL_SPAN = 65, PALETTE_SPAN = 119;
// The palette stands upright at the page's left end, colour 0 at the top, its foot
// PALETTE_FOOT above the screen's bottom (which is 100 below the strip's top).
constexpr float QUARTER_TURN = 1.57079633f;
constexpr float PALETTE_SCALE = 0.9f, PALETTE_LENGTH = 538, PALETTE_FOOT = 10, SCREEN_BOTTOM = 100;

}  // namespace

DrawTable::DrawTable(const Services& services, const GarageContext& garage)
    : garage_(garage), lockedItems_(services.lockedItems) {
    buildTools(services);
    arangeSelectors();
    palette_ = add<Palette>(services.assets);
    palette_->setRotation(QUARTER_TURN);
    palette_->setScale(PALETTE_SCALE);
    // This gives 119 * 0.9 = 107.1 across and 100 - 10 - 538 * 0.9 = -394.2 down. The quarter turn
    // makes the palette's length run downwards from there, ending at 90.
    palette_->setPosition(PALETTE_SPAN * PALETTE_SCALE,
                          SCREEN_BOTTOM - PALETTE_FOOT - PALETTE_LENGTH * PALETTE_SCALE);
    palette_->updateColor = [this](uint32_t color) { colorPicked(color); };
    // Matches the brush given to the manager below. select is used rather than touchDown, so no
    // tool sound plays while the table is built.
    tools_.front()->select(true);
    DrawManager& manager = garage_.paint;
    manager.table = this;
    manager.setBrush(BRUSH);
    manager.setColor(palette_->color);
}

DrawTable::~DrawTable() = default;

void DrawTable::buildTools(const Services& services) {
    tools_.emplace_back(std::make_unique<BrushSelector>(services.assets, BRUSH));
    tools_.emplace_back(std::make_unique<PencilSelector>(services.assets, PENCIL));
    for (const Can& can : CANS) {
        auto spray = std::make_unique<SpraySelector>(services.assets, can.type, can.id);
        spray->addImage(can.id);
        tools_.emplace_back(std::move(spray));
    }
    for (Keeper<DrawSelector>& tool : tools_) {
        tool->setScale(TOOL_SCALE);
        tool->setY(TOOL_Y);
        // Wired before the lock test, so a can that is unlocked later already answers touches.
        listenTo(*tool.get());
        // The brush and the pencil give null here and so are never held back.
        auto* spray = dynamic_cast<SpraySelector*>(tool.get());
        if (spray && lockedItems_ && lockedItems_->isLocked(spray->id)) {
            spray->lock(true);
            continue;
        }
        tool.addTo(*this);
        if (spray && lockedItems_ && lockedItems_->isNewUnlocked(spray->id)) spray->newUnlocked();
    }
}

void DrawTable::listenTo(DrawSelector& tool) {
    tool.onSellected = [this](DrawSelector& chosen) { choose(chosen); };
    tool.addEventListener(
        Event::TOUCH, [this](Event& event) { paintFrom(static_cast<const TouchEvent&>(event)); });
}

std::vector<DrawSelector*> DrawTable::selectors() const {
    std::vector<DrawSelector*> all;
    for (const Keeper<DrawSelector>& tool : tools_) all.push_back(tool.get());
    return all;
}

std::vector<DrawSelector*> DrawTable::shownSelectors() const {
    std::vector<DrawSelector*> shown;
    for (const Keeper<DrawSelector>& tool : tools_)
        if (tool.onDisplay()) shown.push_back(tool.get());
    return shown;
}

void DrawTable::arangeSelectors() {
    const std::vector<DrawSelector*> shown = shownSelectors();
    const float n = float(shown.size());
    // The n + 2 gaps are two left of the first tool, n - 1 between tools and one at the right end.
    // With 9 tools and a screen width of 462, gap is (924 - 585 - 119) / 11 = 20, and the tools
    // stand at 159, 244 and so on to 839. With no tools shown the divisor is still 2.
    const float gap = (2 * garage_.screen.width - TOOL_SPAN * n - PALETTE_SPAN) / (n + 2);
    for (size_t k = 0; k < shown.size(); ++k)
        shown[k]->setX(2 * gap + PALETTE_SPAN + float(k) * (gap + TOOL_SPAN));
}

void DrawTable::unlockItem(const std::string& key) {
    log("UNLO(CK", key);
    for (Keeper<DrawSelector>& tool : tools_) {
        auto* spray = dynamic_cast<SpraySelector*>(tool.get());
        if (!spray || spray->id != key) continue;
        spray->newUnlocked();
        spray->lock(false);
        // A can already on display is not added twice.
        if (!tool.onDisplay()) tool.addTo(*this);
    }
    arangeSelectors();
}

void DrawTable::start() {
    garage_.paint.start();
    enter(CAMERA, NAME);
    // The emitter's place set in paintFrom is in this table's frame, so the particles are shown
    // here.
    garage_.paint.currentparticle->addTo(*this);
    for (DrawSelector* tool : selectors())
        if (auto* spray = dynamic_cast<SpraySelector*>(tool)) spray->activate();
}

void DrawTable::stop() {
    leave(NAME);
    garage_.paint.stop();
}

void DrawTable::choose(DrawSelector& tool) {
    // The chosen tool has tilted up in its own touchDown, so only the others change.
    for (DrawSelector* other : selectors())
        if (other != &tool) other->select(false);
    SoundManager::playSound(TOOL_SOUND);
    garage_.paint.setBrush(tool.type);
    auto* spray = dynamic_cast<SpraySelector*>(&tool);
    if (!spray) return;
    spray->markUsed();
    if (lockedItems_) lockedItems_->newUsed(spray->id);
}

void DrawTable::colorPicked(uint32_t color) {
    garage_.paint.setColor(color);
    // Locked cans are tinted too, so one unlocked later shows the current colour.
    for (DrawSelector* tool : selectors()) tool->setColor(color);
    SoundManager::playSound(COLOR_SOUND);
}

// A stroke that starts on a tool: its first dabs fall outside the canvas, and paint shows once
// the finger reaches the car body.
void DrawTable::paintFrom(const TouchEvent& event) {
    CarBody* body = garage_.body();
    if (!body) return;
    DrawManager& manager = garage_.paint;
    const auto& touch = event.touch();
    ParticleEmitter* particles = manager.currentparticle->get();
    const auto inTable = touch.location(*this);
    switch (touch.phase) {
        case TouchPhase::Began:
            // A stroke already under way is not restarted by another finger.
            if (manager.isDrawing) return;
            // Both points start equal, so the stroke does not reach back to where the last one
            // ended; they must be set before touchDown.
            manager.touchPoint = manager.lastPoint = touch.location(*body);
            manager.touchDown();
            manager.isDrawing = true;
            break;
        case TouchPhase::Moved:
            manager.touchPoint = touch.location(*body);
            break;
        case TouchPhase::Ended:
            manager.touchPoint = touch.location(*body);
            manager.touchRelease();
            manager.isDrawing = false;
            return;
    }
    if (particles) {
        // The emitter follows the finger in table coordinates, whereas the stroke points above are
        // in the car body's.
        particles->emitterX = inTable.x;
        particles->emitterY = inTable.y;
    }
}

}  // namespace game
