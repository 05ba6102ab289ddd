// The painting table on a hand-made garage with the baked palette picture: the palette's cells
// and colours before and after its picture decodes, the tools a lock list shows and how they
// spread, unlocking and first use of a can, and choosing tools and colours.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GlContext.h"
#include "engine/anim/AnimationClock.h"
#include "engine/anim/Handle.h"
#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/store/Store.h"
#include "game/garage/DrawTable.h"
#include "game/garage/Palette.h"
#include "game/garage/SpraySelector.h"
#include "game/garage/Table.h"
#include "game/particles/SprayParticle.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/Time.h"
#include "game/utils/DrawManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"
#include "tests/store/TempDir.h"
#include "tests/support/Drain.h"

using game::DrawManager;
using game::DrawSelector;
using game::DrawTable;
using game::Palette;
using game::SpraySelector;

namespace {

// Returns nothing because ASSERT_TRUE can only be used in a void function. When it returns, the
// queue has loaded but the picture need not be decoded; tests that need colours wait for colors()
// to fill.
void loadPalettePicture(engine::assets::AssetManager& assets) {
    assets.enqueue(APP_DIR "/assets/textures/ani/palete_bitmap.png_byte");
    bool loaded = false;
    assets.loadQueue(nullptr, [&] { loaded = true; });
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
}

TEST(Palette, CellsAlongTheStrip) {
    // Cells are 16 wide and start at x 6, so 250 gives (250 - 6) / 16 = 15.25, cell 15, and 486 is
    // the exact start of cell 30. Positions off either end count as the nearest cell: -40 is cell
    // 0 and 1000 is cell 30.
    const struct {
        float x;
        int cell;
    } cases[] = {{-40, 0},  {5, 0},       {21.9f, 0}, {22, 1},
                 {250, 15}, {485.9f, 29}, {486, 30},  {1000, 30}};
    for (const auto& c : cases) EXPECT_EQ(Palette::cellAt(c.x), c.cell) << "x = " << c.x;
}

TEST(Palette, BeforeItsPictureHasDecodedItGivesNoColourAndPicksNothing) {
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    loadPalettePicture(assets);
    std::vector<uint32_t> picked;
    {
        // Its decode may come due during the drain further down, and the result must then not
        // reach into the destroyed palette.
        Palette gone(assets);  // destroyed with its decode still due
    }
    Palette palette(assets);
    // Set before anything is drained, so the pick that the finished decode makes by itself is
    // recorded too.
    palette.updateColor = [&](uint32_t c) { picked.push_back(c); };
    EXPECT_EQ(palette.color, 0u);
    // 100 lies in cell 5, as (100 - 6) / 16 is 5.875, so a pick that took effect would have moved
    // the marker to 80.
    palette.pick(100);
    EXPECT_TRUE(picked.empty());
    EXPECT_FLOAT_EQ(palette.marker().x(), 0);

    ASSERT_TRUE(testsupport::drainUntil([&] { return !palette.colors().empty(); }));
    ASSERT_EQ(palette.colors().size(), 31u);
    // The palette picture's cells, read at their sample points.
    const struct {
        int cell;
        uint32_t color;
    } cells[] = {{0, 0xFF8687}, {1, 0xF8312F}, {13, 0x00A6ED}, {23, 0xFFFFFF}, {30, 0xF4F4F4}};
    for (const auto& c : cells) EXPECT_EQ(palette.colors()[c.cell], c.color) << c.cell;
    EXPECT_EQ(palette.color, 0xFF8687u);
    EXPECT_EQ(picked, std::vector<uint32_t>{0xFF8687}) << "the first colour is picked once";

    // This is 214, the left edge of cell 13. The marker moves 16 per cell counted from 0, without
    // the strip's margin of 6, and so stands at 208.
    palette.pick(22 + 16 * 12);
    EXPECT_FLOAT_EQ(palette.marker().x(), 16 * 13);
    EXPECT_EQ(picked.back(), 0x00A6EDu);
}

// The colour strip as the bake put it into the garage atlas; empty when it cannot be read.
engine::assets::Bitmap bakedStrip() {
    const std::string folder = APP_DIR "/assets/textures/1x/";
    const auto xml = engine::app::Files::read(folder + "garage.xml");
    const auto png = engine::app::Files::read(folder + "garage.png");
    if (!xml || !png) return {};
    const auto regions = engine::assets::TextureAtlas::parse(std::string(xml->begin(), xml->end()),
                                                             nullptr, nullptr);
    auto atlas = engine::assets::decodePicture(*png, nullptr);
    // Any failure gives an empty bitmap, which the caller's check for a width of 538 catches
    // before a pixel is read.
    if (!regions || !atlas || !regions->count("palete")) return {};
    const engine::render::Rect r = regions->at("palete").region;
    engine::assets::Bitmap strip(int(r.width), int(r.height));
    // Shifting the whole atlas by minus the region's corner brings that corner to (0, 0), and what
    // lies outside the strip's size is cut off. For a region at x 100 the atlas is drawn at x
    // -100.
    strip.draw(engine::assets::Bitmap(std::move(*atlas)), {.tx = -r.x, .ty = -r.y});
    return strip;
}

// Every cell of the strip the child touches shows the colour it paints, inside a rim of one
// colour that is neither a paint colour nor the frame's: a cell in the frame's own brown still
// reads as a cell, not as a gap in the frame.
TEST(Palette, EveryCellShowsItsPaintInsideALightRimThatSetsItOffTheFrame) {
    testsupport::GlContext gl(64, 64);
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    engine::assets::AssetManager assets;
    loadPalettePicture(assets);
    Palette palette(assets);
    ASSERT_TRUE(testsupport::drainUntil([&] { return !palette.colors().empty(); }));
    const engine::assets::Bitmap strip = bakedStrip();
    ASSERT_EQ(strip.width(), 538);
    const int middle = strip.height() / 2;
    // x 2 lies left of the first cell, which starts at 6, so this pixel gives the frame's colour.
    const uint32_t frame = strip.getPixel(2, middle);
    std::set<uint32_t> rims;
    const int steps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < Palette::COLORS; ++i) {
        // The middle of cell i: half a cell past its start at 6 + 16 * i, so 14 for cell 0 and 494
        // for cell 30.
        const int x = 14 + 16 * i;
        const uint32_t paint = palette.colors()[i];
        EXPECT_EQ(strip.getPixel(x, middle), paint) << "cell " << i;
        // Out from the cell's middle, the first pixel of another colour is the rim's.
        for (const auto& step : steps) {
            // The walk starts on a pixel of the paint colour and stops at the first that differs.
            // The bounds are tested before the pixel is read.
            int px = x, py = middle;
            const auto within = [&] {
                return px >= 0 && py >= 0 && px < strip.width() && py < strip.height();
            };
            while (within() && strip.getPixel(px, py) == paint) px += step[0], py += step[1];
            EXPECT_NE(strip.getPixel(px, py), frame) << "cell " << i << " runs into the frame";
            rims.insert(strip.getPixel(px, py));
        }
    }
    // Four samples from each cell went into the set, so a single cell with a different rim on one
    // side would make it larger than one.
    ASSERT_EQ(rims.size(), 1u) << "one rim colour round every cell";
    // Adds the three channels, 0 to 765 in all: 0xF4F4F4 gives 732. The top channel needs no mask
    // because these colours carry no alpha bits.
    const auto light = [](uint32_t c) { return (c >> 16) + (c >> 8 & 0xFF) + (c & 0xFF); };
    EXPECT_GT(light(*rims.begin()), light(frame)) << "the rim is lighter than the frame";
    for (uint32_t paint : palette.colors()) EXPECT_NE(*rims.begin(), paint);
}

// The painting table of a garage whose unlock bookkeeping starts from the default lock list.
class PaintingTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
        loadPalettePicture(assets);
        store = std::make_unique<engine::store::Store>("map_state", dir.path());
        locks.init(*store);
        garage = std::make_unique<game::Garage>(
            game::Services{.assets = assets, .lockedItems = &locks, .screen = {0, 0, 480, 320}});
        // Brings the shared timers to this fixture's starting time, so that later() counts from a
        // known point.
        engine::app::Timers::shared().update(now);
    }
    void TearDown() override {
        garage.reset();
        // Delays live in shared state, so one still waiting when a test ends would otherwise run
        // during another test.
        game::Time::clearAllDelays();
        game::ObjectPool::instance().purge();
    }
    // static_cast checks nothing at run time, so page 0 must stay the painting table.
    DrawTable& table() const { return static_cast<DrawTable&>(garage->hood->table->page(0)); }
    // Searches selectors(), which holds the locked cans as well, so a can is found before it is
    // ever shown. Tools that are not cans fail the cast and are skipped, and an unknown id throws,
    // which fails the test.
    SpraySelector& can(const std::string& id) const {
        for (DrawSelector* tool : table().selectors())
            if (auto* spray = dynamic_cast<SpraySelector*>(tool); spray && spray->id == id)
                return *spray;
        throw std::out_of_range(id);
    }
    std::vector<std::string> shownTypes() const {
        std::vector<std::string> types;
        for (DrawSelector* tool : table().shownSelectors()) types.push_back(tool->type);
        return types;
    }
    // The timers take an absolute time, so the steps add up in now: the first later(500) moves it
    // from 1000 to 1500 ms.
    void later(int64_t ms) { engine::app::Timers::shared().update(now += ms); }

    testsupport::GlContext gl{64, 64};
    engine::assets::AssetManager assets;
    TempDir dir;
    std::unique_ptr<engine::store::Store> store;
    game::LockedItemsMgr locks;
    std::unique_ptr<game::Garage> garage;
    int64_t now = 1000;
};

TEST_F(PaintingTable, AFirstStartShowsFiveToolsSpreadEvenlyAndAnUnlockedCanJoinsThemSparkling) {
    EXPECT_EQ(shownTypes(), (std::vector<std::string>{"draw_brush", "draw_pencil", "draw_spray",
                                                      "draw_spray_2", "draw_spray_6"}));
    EXPECT_TRUE(can("spr2").isLocked);
    EXPECT_EQ(can("spr2").parent(), nullptr) << "locked cans are not shown";
    // W = 960, n = 5: gap (960 - 325 - 119) / 7, the first tool at 2 gaps past the palette.
    const float gap = (960.0f - 65 * 5 - 119) / 7;
    // Here the gap is 516 / 7, about 73.71, so the first tool stands near x 266.43 and each
    // further one 138.71 to the right.
    const auto shown = table().shownSelectors();
    for (size_t k = 0; k < shown.size(); ++k) {
        EXPECT_NEAR(shown[k]->x(), 2 * gap + 119 + float(k) * (gap + 65), 1e-3) << k;
        EXPECT_FLOAT_EQ(shown[k]->y(), 65);
        EXPECT_FLOAT_EQ(shown[k]->scaleX(), 0.8f);
    }
    EXPECT_TRUE(shown[0]->selected) << "the brush is up";
    // Building the garage is enough to choose the brush and make this table known to the
    // DrawManager; start() has not run yet.
    EXPECT_EQ(DrawManager::instance->brushType(), "draw_brush");
    EXPECT_EQ(DrawManager::instance->table.get(), &table());

    locks.unlockItem("spr2");
    EXPECT_EQ(shownTypes().size(), 6u);
    // A can's id and its type are numbered separately: spr2 paints as draw_spray_8, and spr3 in
    // the next test as draw_spray_7.
    EXPECT_EQ(shownTypes().back(), "draw_spray_8");
    EXPECT_FALSE(can("spr2").isLocked);
    EXPECT_FLOAT_EQ(can("spr2").alpha(), 1);
    // A sixth tool narrows the gap to 451 / 8 = 56.375 and all tools are spread anew; the new can,
    // at index 5, lands at 112.75 + 119 + 606.875 = 838.625.
    const float gap6 = (960.0f - 65 * 6 - 119) / 8;
    EXPECT_NEAR(can("spr2").x(), 2 * gap6 + 119 + 5 * (gap6 + 65), 1e-3);
    ASSERT_NE(can("spr2").sparkle(), nullptr);
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(can("spr2").sparkle()));
    EXPECT_EQ(can("spr0").sparkle(), nullptr) << "only new cans sparkle";

    // The purge empties the shared clock, but the can keeps its sparkle. Without being added again
    // the emitter would stay on the can and no longer advance.
    engine::anim::AnimationClock::shared().purge();  // a level run
    table().start();
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(can("spr2").sparkle()))
        << "the table's start puts the sparkle back";
    table().stop();
}

TEST_F(PaintingTable, ChoosingACanEndsItsSparkleForGoodAndMakesItThePaintTool) {
    locks.unlockItem("spr3");
    SpraySelector& spr3 = can("spr3");
    // The can drops its own pointer as soon as it is chosen, while the emitter lives on for a
    // moment. The handle follows the emitter itself and turns false once it is destroyed, which a
    // raw pointer could not show.
    engine::anim::Handle<game::ParticleEmitter> sparkle(spr3.sparkle());
    ASSERT_TRUE(sparkle);
    spr3.touchDown();
    EXPECT_EQ(DrawManager::instance->brushType(), "draw_spray_7");
    // The lock list forgets that the can is new, so a later start() has no reason to light it
    // again.
    EXPECT_FALSE(locks.isNewUnlocked("spr3"));
    EXPECT_EQ(spr3.sparkle(), nullptr);
    EXPECT_FALSE(sparkle->started);
    EXPECT_EQ(sparkle->parent(), &spr3) << "its last stars fade first";
    later(500);
    EXPECT_FALSE(sparkle) << "gone 0.5 s later";
    // Choosing a tool must also clear the flag on the one chosen before, so every selector is
    // checked, locked cans included.
    for (DrawSelector* tool : table().selectors())
        EXPECT_EQ(tool->selected, tool == &spr3) << tool->type;

    table().selectors()[1]->touchDown();
    EXPECT_EQ(DrawManager::instance->brushType(), "draw_pencil");
    // Another tool is in use by now, so this shows that the sparkle stays off because the can was
    // used, not because it is still selected.
    table().start();
    EXPECT_EQ(spr3.sparkle(), nullptr) << "it stays off on later visits";
    table().stop();
}

TEST_F(PaintingTable, TheDecodedPaletteTintsEveryToolAndAPickedColourReachesThemAll) {
    // Before the decode the tools show a starting tint of their own, while the DrawManager holds
    // 0; the two agree only once a colour has been picked.
    for (DrawSelector* tool : table().selectors()) EXPECT_EQ(tool->color, 0xCC3300u);
    EXPECT_EQ(DrawManager::instance->color(), 0u) << "black until the palette has decoded";

    Palette& palette = table().palette();
    ASSERT_TRUE(testsupport::drainUntil([&] { return !palette.colors().empty(); }));
    // The palette picks cell 0 by itself when its colours arrive, and that pick reaches the
    // DrawManager without a touch.
    EXPECT_EQ(DrawManager::instance->color(), palette.colors()[0]);
    // 6 + 16 * 20.5 is 334, the middle of cell 20, well away from either edge.
    palette.pick(6 + 16 * 20.5f);
    for (DrawSelector* tool : table().selectors()) {
        EXPECT_EQ(tool->color, palette.colors()[20]) << tool->type << ", hidden cans too";
        // The stored colour and the tint of the visible image are separate values, and a pick must
        // change both.
        EXPECT_EQ(tool->colorImage().color(), palette.colors()[20]);
    }
    EXPECT_EQ(DrawManager::instance->color(), palette.colors()[20]);
}

}  // namespace
