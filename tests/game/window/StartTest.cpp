// The two roads through the start screen's parental gate in the running game:
// the grown-ups button and the store banner of a level's end window, driven by
// taps on the GPU layer and on the overlay.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Browser.h"
#include "engine/display/TextField.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/Black.h"
#include "game/view/Hood.h"
#include "game/window/Final.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"

namespace fs = std::filesystem;
using engine::app::PointerPhase;
using engine::overlay::Clip;
using game::KidLock;
using game::Launcher;

namespace {

class StartGate : public RunningGame {
protected:
    game::Start* startScreen() {
        EXPECT_TRUE(runUntil([] {
            return Launcher::instance && Launcher::instance->startWindow();
        })) << "the start screen never appeared";
        return Launcher::instance->startWindow();
    }
    // A tap on the overlay, whose stage is in window pixels.
    void tapOverlay(const engine::display::DisplayObject& target) {
        const auto p = target.localToGlobal({0, 0});
        app->overlay().routePointer(1, PointerPhase::Began, p.x, p.y, app->gpu());
        app->overlay().routePointer(1, PointerPhase::Ended, p.x, p.y, app->gpu());
        app->frame(FRAME);
    }
    // Puts a stand-in browser in place that writes each address it is given to `opened`.
    void standInBrowser() {
        const fs::path opener = storage / "opener.sh";
        fs::create_directories(storage);
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << opened().string() << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        engine::app::Browser::setOpener(opener.string());
    }
    void TearDown() override {
        engine::app::Browser::setOpener("xdg-open");
        RunningGame::TearDown();
    }
    // The addresses the stand-in browser was given, once it has written a whole line (the file
    // is there before the line is).
    std::vector<std::string> browsed() {
        auto written = [&] {
            std::ifstream in(opened());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            return !text.empty() && text.back() == '\n';
        };
        EXPECT_TRUE(runUntil(written, 10));
        std::vector<std::string> asked;
        std::ifstream lines(opened());
        for (std::string line; std::getline(lines, line);) asked.push_back(line);
        return asked;
    }
    // The answer button showing the right number (right) or the first that does not.
    static Clip* answerButton(const KidLock& gate, bool right) {
        const int answer = gate.questions()[size_t(gate.current())].answer;
        for (int n = 1; n <= 6; ++n) {
            auto* button = gate.part<Clip>("but" + std::to_string(n));
            const auto& text = button->part<engine::display::TextField>("numberT")->text();
            if ((std::stoi(text) == answer) == right) return button;
        }
        return nullptr;
    }

    fs::path opened() const { return storage / "opened"; }
    // The first scene's level-end window, shown over the running level once its iris has opened.
    game::Final* levelEndWindow() {
        if (!byTheRootToTheMap(0) || !playScene(0)) return nullptr;
        Launcher& root = *Launcher::instance;
        root.game()->menu()->showFinal();
        runFor(0.6);  // the window pops in
        return &root.game()->menu()->final();
    }
};

}  // namespace

TEST_F(StartGate, TheGrownUpsButtonShowsTheGateOverTheStoppedScreenAndAWrongAnswerResumesIt) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    auto& gpu = app->gpu();
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "wrong answer");
        ASSERT_TRUE(gpu.isStarted());
        tap(*start->parentsButton());
        ASSERT_TRUE(start->kidLock.onDisplay());
        EXPECT_EQ(start->kidLock->parent(), &app->overlay().stage());
        EXPECT_FALSE(gpu.isStarted());
        EXPECT_FLOAT_EQ(start->kidLock->x(), 480);  // centred on the 960 x 640 window

        runFor(0.5);
        EXPECT_FALSE(gpu.isStarted());
        tapOverlay(close ? *start->kidLock->part("closebut")
                         : *answerButton(*start->kidLock.get(), false));
        EXPECT_FALSE(start->kidLock.onDisplay());
        EXPECT_TRUE(gpu.isStarted());
        EXPECT_EQ(start->parent(), Launcher::instance);
    }
}

// The level-end banner's road shares the start screen's gate: a wrong answer leaves the window
// untouched and running, the right one opens the store address in the browser and leaves the
// display list stopped.
TEST_F(StartGate, TheLevelEndBannerOpensTheStoreOnlyAfterTheRightAnswer) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    game::Final* window = levelEndWindow();
    ASSERT_NE(window, nullptr);
    const auto* hud = window->parent();

    standInBrowser();
    auto& gpu = app->gpu();

    tap(*window->bannerButton());
    ASSERT_TRUE(start->kidLock.onDisplay());
    EXPECT_FALSE(gpu.isStarted());
    const int children = window->numChildren();
    tapOverlay(*answerButton(*start->kidLock.get(), false));
    EXPECT_FALSE(start->kidLock.onDisplay());
    EXPECT_TRUE(gpu.isStarted());
    EXPECT_EQ(window->parent(), hud);
    EXPECT_EQ(window->numChildren(), children);
    runFor(0.5);
    EXPECT_FALSE(fs::exists(opened()));

    tap(*window->bannerButton());
    ASSERT_TRUE(start->kidLock.onDisplay());
    tapOverlay(*answerButton(*start->kidLock.get(), true));
    EXPECT_FALSE(start->kidLock.onDisplay());
    const std::vector<std::string> asked = browsed();
    EXPECT_EQ(asked, std::vector<std::string>{game::Final::storeAddress()});
    EXPECT_FALSE(asked.empty() || asked.front().empty());
    EXPECT_FALSE(gpu.isStarted());
}

// Headless there is no web view: the right answer hands the grown-ups page to the system
// browser and holds the display list until the game comes back.
TEST_F(StartGate, WithoutAWebViewTheRightAnswerOpensTheGrownUpsPageInTheBrowser) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    standInBrowser();
    tap(*start->parentsButton());
    ASSERT_TRUE(start->kidLock.onDisplay());
    tapOverlay(*answerButton(*start->kidLock.get(), true));
    EXPECT_FALSE(start->kidLock.onDisplay());
    EXPECT_EQ(browsed(), std::vector<std::string>{"https://www.example.com/parents"});
    EXPECT_FALSE(app->gpu().isStarted());
}

// The gate stops the screen under it: a finger still on the play button when the grown-ups
// button lets the gate in is cancelled, and never plays once the gate has gone.
TEST_F(StartGate, AFingerLeftOnThePlayButtonWhileTheGateShowsPlaysNothing) {
    game::Start* start = startScreen();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(
        runUntil([&] { return start->playButton() && start->playButton()->scaleX() > 1.19f; }));
    const auto parents = windowPoint(at(*start->parentsButton()));
    const auto play = windowPoint(at(*start->playButton()));
    finger(SDL_FINGERDOWN, 0, parents);
    finger(SDL_FINGERDOWN, 1, play);
    app->frame(FRAME);
    finger(SDL_FINGERUP, 0, parents);
    ASSERT_TRUE(start->kidLock.onDisplay());
    EXPECT_FALSE(Launcher::instance->black.onDisplay()) << "the play road began";
    finger(SDL_FINGERUP, 1, play);
    app->frame(FRAME);
    tapOverlay(*answerButton(*start->kidLock.get(), false));
    ASSERT_TRUE(app->gpu().isStarted());
    ASSERT_TRUE(runUntil([] { return Launcher::instance->garageGroupLoaded(); }));
    runFor(2);
    EXPECT_EQ(start->parent(), Launcher::instance);
    EXPECT_EQ(Launcher::instance->shelf(), nullptr);
}

// Fingers on the gate's buttons at once: the first one lifted answers, and the gate has gone
// before the others are lifted.
TEST_F(StartGate, TheFirstFingerLiftedOnTheGateAnswersForAllOfThem) {
    enum Button { RIGHT, WRONG, CLOSE };
    const struct {
        const char* what;
        std::vector<Button> buttons;  // the fingers, lifted in this order
        bool browses;
    } cases[] = {
        {"two on the right answer", {RIGHT, RIGHT}, true},
        {"three on the right answer", {RIGHT, RIGHT, RIGHT}, true},
        {"close, then the right answer", {CLOSE, RIGHT}, false},
        {"a wrong answer, then the right one", {WRONG, RIGHT}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        game::Start* start = startScreen();
        ASSERT_NE(start, nullptr);
        standInBrowser();
        tap(*start->parentsButton());
        ASSERT_TRUE(start->kidLock.onDisplay());
        const KidLock& gate = *start->kidLock.get();
        std::vector<engine::render::Point> points;
        for (Button b : c.buttons) {
            const auto* button =
                b == CLOSE ? gate.part("closebut") : answerButton(gate, b == RIGHT);
            points.push_back(button->localToGlobal({0, 0}));
            finger(SDL_FINGERDOWN, SDL_FingerID(points.size()), points.back());
        }
        app->frame(FRAME);
        for (size_t i = 0; i < points.size(); ++i)
            finger(SDL_FINGERUP, SDL_FingerID(i + 1), points[i]);
        app->frame(FRAME);
        EXPECT_FALSE(start->kidLock.onDisplay());
        if (c.browses) {
            EXPECT_EQ(browsed(), std::vector<std::string>{"https://www.example.com/parents"});
        } else {
            runFor(1);
            EXPECT_FALSE(fs::exists(opened()));
            EXPECT_TRUE(app->gpu().isStarted());
        }
    }
}
