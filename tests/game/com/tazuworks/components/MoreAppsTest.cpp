// The more-apps page on an overlay of its own, fed by a prepared downloader:
// the content's layout, taps versus drags on its links and the link road
// through the parental gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <thread>
#include <vector>

#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "engine/display/TextField.h"
#include "engine/overlay/OverlayLayer.h"
#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/Button.h"
#include "game/com/tazuworks/components/Headline.h"
#include "game/com/tazuworks/components/IPhoneScroll.h"
#include "game/com/tazuworks/components/Icon.h"
#include "game/com/tazuworks/components/KidLock.h"
#include "game/com/tazuworks/components/MoreApps.h"
#include "game/com/tazuworks/components/MoreAppsContent.h"
#include "game/com/tazuworks/components/MoreAppsDownloader.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;
using engine::assets::Bitmap;
using namespace game;

namespace {

// Five apps leave the last row half full, and the second group has none. The ftp address of a5
// stands for a link that must not be opened.
constexpr const char* kContent = R"(<content>
  <more_apps>
    <header id="big"><url>https://example.org/big</url><button>Get it</button>
      <title>The big one</title></header>
    <apps title="Five">
      <app id="a1"><url>https://example.org/a1</url><title>One</title></app>
      <app id="a2"><url>https://example.org/a2</url><title>Two</title></app>
      <app id="a3"><url>https://example.org/a3</url><title>Three</title></app>
      <app id="a4"><url>https://example.org/a4</url><title>Four</title></app>
      <app id="a5"><url>ftp://example.org/a5</url><title>Five</title></app>
    </apps>
    <apps title="None yet"/>
  </more_apps>
</content>)";

// A downloader holding the content and pictures of distinct shapes, as if every picture had
// loaded (the header pictures: a wide one and a tall one).
struct Prepared {
    MoreAppsDownloader downloader;
    Prepared() {
        auto xml = std::make_shared<pugi::xml_document>();
        xml->load_string(kContent);
        downloader.xml = xml;
        // The header pictures differ in shape, so a test can tell from the proportions which one
        // is shown. Among the apps just a1 has pictures; the others must still get their tiles.
        const std::map<std::string, std::pair<int, int>> sizes = {{"header_horizontal", {800, 200}},
                                                                  {"header_vertical", {400, 300}},
                                                                  {"header", {289, 289}},
                                                                  {"a1", {100, 100}},
                                                                  {"a1cover", {284, 160}}};
        for (const auto& [id, size] : sizes)
            downloader.allImages.push_back({id, "", id, Bitmap(size.first, size.second)});
        downloader.prepared = true;
    }
};

// Collects the direct children of one type in display order, leaving deeper ones out. An empty
// list means there are none.
template <class T>
std::vector<T*> childrenOf(const engine::display::Sprite& parent) {
    std::vector<T*> found;
    for (int i = 0; i < parent.numChildren(); ++i)
        if (auto* child = dynamic_cast<T*>(parent.getChildAt(i))) found.push_back(child);
    return found;
}

// The page on a 960 by 640 overlay at 320 dpi, with the link texts and the browser's
// addresses written down.
class MoreAppsPage : public ::testing::Test {
protected:
    void SetUp() override {
        opened = std::filesystem::temp_directory_path() /
                 ("more-apps-opened-" + std::to_string(::getpid()));
        opener = opened.string() + ".sh";
        // Stands in for the browser: a script that appends the address it is given to a file, one
        // per line.
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> '" << opened.string() << "'\n";
        // A newly written file isn't executable, so the opener could not be started without this.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        engine::app::Browser::setOpener(opener.string());
        MoreApps::onClick = [this](const std::string& text) { clicks.push_back(text); };
        // The page must not meet a gate left over from another test.
        KidLock::resetInstance();
        engine::app::Files::setAppDir(APP_DIR);  // the header's pictures
        page = layer.stage().add<MoreApps>();
    }
    void TearDown() override {
        // The page goes first, while the callbacks and settings it was made with are still in
        // place.
        layer.stage().removeChildren();
        KidLock::resetInstance();
        // The callback captures this fixture, so it must not outlive it.
        MoreApps::onClick = nullptr;
        MoreApps::needKidlock = true;
        engine::app::Browser::setOpener("xdg-open");
        engine::app::Files::setAppDir({});
        std::filesystem::remove(opener);
        // This file exists only if the opener ran; removing a missing file is no error.
        std::filesystem::remove(opened);
    }

    MoreAppsContent& content() { return *page->content(); }
    // The index follows the order of the apps in the content, so tile(4) is a5. It isn't checked,
    // so it must be below the number of tiles.
    Icon& tile(int index) { return *childrenOf<Icon>(content())[size_t(index)]; }
    // Presses the middle of an object, moves the finger by `travel` and lifts it there.
    void tapWithTravel(const engine::display::DisplayObject& target, float travel) {
        auto box = target.bounds(nullptr);
        float x = box.x + box.width / 2, y = box.y + box.height / 2;
        layer.routePointer(1, PointerPhase::Began, x, y);
        // The move is sent even for a travel of 0, so taps and drags take the same road and differ
        // in distance alone.
        layer.routePointer(1, PointerPhase::Moved, x, y + travel);
        layer.routePointer(1, PointerPhase::Ended, x, y + travel);
    }
    // What the browser was given, after a moment for it to start.
    std::vector<std::string> browsed() {
        // The opener runs as a process of its own, so its line may appear some time after the tap.
        // If nothing was opened the file is missing and the list stays empty.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<std::string> lines;
        std::ifstream in(opened);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Nothing hands this downloader to the page, so it must be in place before SetUp makes the
    // page. Declared ahead of the layer, it is also destroyed after it.
    Prepared pictures;
    engine::overlay::OverlayLayer layer{ScreenInfo{960, 640, 320, "test"}};
    MoreApps* page = nullptr;
    std::vector<std::string> clicks;
    std::filesystem::path opened, opener;
};

}  // namespace

TEST(MoreAppsContentLayout, FiveAppsMakeRowsOfTwoTwoAndOneAndAnEmptyGroupOnlyItsHeading) {
    Prepared pictures;
    MoreAppsContent content;
    content.resize(960, 640, 1);
    // Two columns with a margin at the left, between them and at the right fill the width: 2 * w +
    // 3 * m = 960.
    const float m = MoreAppsContent::MARGIN, w = (960 - m) / 2 - m;
    // Tiles share a row only if their tops are exactly equal. The map keeps the tops sorted, so
    // the counts run from top to bottom and the last entry is the lowest row.
    std::map<float, std::vector<float>> rows;  // row top -> tile lefts
    for (Icon* tile : childrenOf<Icon>(content)) {
        rows[tile->y()].push_back(tile->x());
        EXPECT_FLOAT_EQ(tile->width(), w);
    }
    std::vector<size_t> counts;
    for (auto& [top, lefts] : rows) {
        counts.push_back(lefts.size());
        std::sort(lefts.begin(), lefts.end());
        EXPECT_FLOAT_EQ(lefts[0], m);
        if (lefts.size() > 1) {
            EXPECT_FLOAT_EQ(lefts[1], m + w + m);
        }
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 1}));
    auto headings = childrenOf<Headline>(content);
    ASSERT_EQ(headings.size(), 2u);
    // A tile is scaled from Icon::WIDTH to w and its height follows in proportion, which gives the
    // bottom of the last row.
    const float lastRowBottom = rows.rbegin()->first + Icon::HEIGHT * w / Icon::WIDTH;
    EXPECT_FLOAT_EQ(headings[1]->y(), lastRowBottom + m);
    EXPECT_EQ(headings[1]->part<engine::display::TextField>("textas")->text(), "None yet");
    EXPECT_EQ(content.allClickAble.size(), 3u + 5u);
}

TEST(MoreAppsContentLayout, TheHeaderPictureAndButtonFollowTheScreensShape) {
    struct Case {
        float width, height;
        float pictureRatio;  // height over width: which picture shows
        bool buttonCentred;
    };
    // The wide screen takes the 800 by 200 picture and the upright one the 400 by 300 picture,
    // ratios of 0.25 and 0.75.
    for (Case c : {Case{960, 640, 200.0f / 800, true}, Case{640, 960, 300.0f / 400, false}}) {
        SCOPED_TRACE(c.width);
        Prepared pictures;
        MoreAppsContent content;
        content.resize(c.width, c.height, 0.5f);
        // The content lays itself out in its own units: at scale 0.5 a 960 pixel screen is 1920
        // units wide.
        const float W = c.width / 0.5f, m = MoreAppsContent::MARGIN, w = (W - m) / 2 - m;
        ASSERT_NE(content.headerImg, nullptr);
        EXPECT_FLOAT_EQ(content.headerImg->width(), W - 2 * m);
        EXPECT_NEAR(content.headerImg->height() / content.headerImg->width(), c.pictureRatio, 1e-4);
        auto* button = content.part<Button>("headerButton");
        // On an upright screen the button sits at the middle of the right column, which starts at
        // 2 * m + w and is w wide, hence 2 * m + 1.5 * w.
        EXPECT_FLOAT_EQ(button->x(), c.buttonCentred ? W / 2 : 2 * m + 1.5f * w);
        EXPECT_TRUE(button->visible());
    }
}

TEST(MoreAppsContentLayout, ASpinnerShowsUntilThePicturesArePrepared) {
    MoreAppsDownloader downloader;
    MoreAppsContent content(&downloader);
    content.resize(960, 640, 1);
    EXPECT_TRUE(childrenOf<Icon>(content).empty());
    EXPECT_NE(content.getChildByName("PreloaderAni"), nullptr);
    // Made just to borrow its parsed content. The downloader under test gets no pictures, and the
    // tiles have to appear all the same.
    Prepared pictures;
    downloader.xml = pictures.downloader.xml;
    downloader.prepared = true;
    // The event is what makes the content build its tiles, with no further resize. The content and
    // the flag are set before it, so that they are ready when the listener runs.
    downloader.dispatchEventWith(MoreAppsDownloader::ASSETS_PREPARED);
    EXPECT_EQ(childrenOf<Icon>(content).size(), 5u);
    EXPECT_EQ(content.getChildByName("PreloaderAni"), nullptr);
}

TEST_F(MoreAppsPage, OpensUnderItsHeaderScaledByTheDiagonal) {
    // The diagonal is about 1153.8, which gives a scale of about 0.824.
    EXPECT_NEAR(page->scale(), std::hypot(960.0f, 640.0f) / 1400, 1e-5);
    EXPECT_FLOAT_EQ(content().scaleX(), page->scale());
    auto* pane = page->part("_pane");
    EXPECT_GT(pane->y(), 0);
    // The scrolled area reaches from the pane's top to the lower edge of the screen. Were it the
    // full 640, the end of the content would stop below the screen.
    EXPECT_FLOAT_EQ(page->scroller()->canvasHeight(), 640 - pane->y());
    EXPECT_EQ(childrenOf<Icon>(content()).size(), 5u);
}

TEST_F(MoreAppsPage, AShortTapFollowsTheLinkAndADragDoesNot) {
    MoreApps::needKidlock = false;
    // At 320 dpi a finger may travel about 10.7 pixels and still tap, so 30 is a drag and the 2
    // used below is a tap.
    tapWithTravel(tile(0), 30);
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
    EXPECT_TRUE(tile(0).touchable()) << "the release gives touches back";
    tapWithTravel(tile(0), 2);
    tapWithTravel(tile(4), 0);  // not a web address: told, but not opened
    EXPECT_EQ(clicks, (std::vector<std::string>{"gotoApp_a1", "gotoApp_a5"}));
    EXPECT_EQ(browsed(), (std::vector<std::string>{"https://example.org/a1"}));
}

TEST_F(MoreAppsPage, BehindTheGateAWrongAnswerOpensNothingAndARightOneTheLink) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        // Cleared so that each round compares only the texts it caused itself.
        clicks.clear();
        tapWithTravel(tile(1), 0);
        KidLock* gate = KidLock::getInstance().get();
        ASSERT_TRUE(gate && gate->stage() == &layer.stage());
        const auto& question = gate->questions()[size_t(gate->current())];
        for (int i = 1; i <= 6; ++i) {
            auto* button = gate->part<engine::overlay::Clip>("but" + std::to_string(i));
            bool isAnswer = button->part<engine::display::TextField>("numberT")->text() ==
                            std::to_string(question.answer);
            // Picks the first button whose number is right or wrong as the round demands. The
            // candidates all differ, so the wrong round always finds one by the second button.
            if (isAnswer != right) continue;
            // The click goes straight to the button, so the test doesn't depend on where the gate
            // lies on the screen.
            engine::overlay::PointerEvent click(engine::overlay::PointerEvent::CLICK, 1, {});
            button->dispatchEvent(click);
            break;
        }
        EXPECT_EQ(gate->stage(), nullptr) << "the gate goes either way";
        // The tap on the tile is reported when the gate opens, in both rounds; the link text
        // follows only after the right answer.
        std::vector<std::string> expected = {"gotoApp_kidlock_a2"};
        if (right) expected.push_back("gotoApp_link_a2");
        EXPECT_EQ(clicks, expected);
    }
    // Read once after both rounds, so a single address also proves that the wrong answer opened
    // nothing.
    EXPECT_EQ(browsed(), (std::vector<std::string>{"https://example.org/a2"}));
}

TEST_F(MoreAppsPage, TheHeadersCloseButtonClosesThePageOnceUntilItIsShownAgain) {
    engine::app::Timers timers;
    // The page already exists, but the close delay starts at the tap, so it runs on these timers.
    // They are local, so the shared pointer is cleared before the test ends.
    engine::app::Timers::setShared(&timers);
    int closes = 0;
    page->onClose = [&closes] { ++closes; };  // set after opening: read at the tap
    auto* close = page->part<engine::overlay::Clip>("_header")->part("closeBut");
    // The second tap in each round falls within the delay and must not add a close. The count
    // stays at its old value after 99 ms and goes up by one at 101 ms.
    for (int round = 0; round < 2; ++round) {
        tapWithTravel(*close, 0);
        tapWithTravel(*close, 0);
        timers.update(timers.now() + 99);
        EXPECT_EQ(closes, round);
        timers.update(timers.now() + 2);
        EXPECT_EQ(closes, round + 1);
        // Showing the page again makes its close button work once more; without it the second
        // round would count no close.
        page->show();
    }
    engine::app::Timers::setShared(nullptr);
}
