/*
 * Drives the drivers' faces through emotions, voices, delays and eye movement without real time
 * passing. The suite decodes one skeleton pack and loads two voice files once, and its tests share
 * them. The sound records, delays, timers and animation clock are process-wide, so each test
 * clears them before it starts. Tests then move time by hand and read the outcome from the mouth's
 * current animation, the sound records and the caught debug lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/MainQueue.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/chars/Mouth2.h"
#include "game/log.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "tests/support/Drain.h"

using engine::render::Point;
using game::Char;
using game::Emotions;
using game::SoundManager;

using testsupport::drainUntil;

namespace {

const std::string DASHES(45, '-');

// A file that cannot be opened gives an empty vector, not an error, so the caller notices it
// later, when the pack fails to build.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Catches the debug lines written while it lives.
struct DebugLines {
    std::vector<std::string> lines;
    // Member initialisers run before the constructor's body, so this holds the earlier sink by the
    // time the body replaces it.
    std::function<void(const std::string&)> saved = game::debugSink();
    DebugLines() {
        // The sink keeps a pointer to this object, so lines land here and not in a copy; the
        // destructor must put the old sink back before the list goes.
        game::debugSink() = [this](const std::string& line) { lines.push_back(line); };
    }
    ~DebugLines() { game::debugSink() = saved; }
};

// The sounds the bake makes for the drivers' voices, by asset name.
std::set<std::string> bakedVoices() {
    // Being a set, it counts files that share an asset name once.
    std::set<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(APP_DIR) / "assets/emocijos"))
        names.insert(engine::assets::AssetManager::assetName(file.path()));
    return names;
}

// The fixture drivers and one voice sound, the girl's "Mgame_emocijos_07_paeme_dovana" and the
// same without a letter, for the suite; a manual clock for the delays and fresh sound records,
// clock and tweens for each test.
class CharTest : public ::testing::Test {
protected:
    // A failed assertion here leaves this function early, with the later pointers still null.
    // SetUp checks the device, which is made after the skeletons, so a broken pack fails each test
    // there instead of crashing inside it.
    static void SetUpTestSuite() {
        const std::filesystem::path fixtures = std::string(FIXTURES_DIR) + "/car/drivers";
        std::string error;
        auto json = readBytes(fixtures / "drivers.json");
        auto pack =
            engine::skeleton::SkeletonPack::write(readBytes(fixtures / "drivers_atlas.png"),
                                                  std::string(json.begin(), json.end()), &error);
        ASSERT_TRUE(pack) << error;
        factory = new engine::skeleton::SkeletonFactory();
        factory->parseData(*pack, [](bool ok) { EXPECT_TRUE(ok); });
        // Parsing finishes later through queued work, so the wait has to drain that work before a
        // test builds a driver.
        ASSERT_TRUE(drainUntil([] { return !factory->isDecoding(); }));

        // The raw pointer takes ownership from the smart pointer; TearDownTestSuite deletes it.
        device = engine::audio::AudioDevice::open().release();
        // One folder per process: ctest runs the tests of this suite side by side.
        voices = std::filesystem::path(::testing::TempDir()) /
                 ("char_test_voices_" + std::to_string(getpid()));
        std::filesystem::create_directories(voices);
        for (const char* voice :
             {"Mgame_emocijos_07_paeme_dovana", "game_emocijos_07_paeme_dovana"})
            std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/audio/tone.ogg",
                                       voices / (std::string(voice) + ".ogg"),
                                       std::filesystem::copy_options::overwrite_existing);
        assets = new engine::assets::AssetManager();
        assets->enqueue(voices);
        bool loaded = false;
        assets->loadQueue({}, [&] { loaded = true; });
        ASSERT_TRUE(drainUntil([&] { return loaded; }));
    }
    static void TearDownTestSuite() {
        // The sound manager lets go of its records and of the asset manager first, since both
        // would otherwise outlive the assets deleted below.
        SoundManager::reset();
        SoundManager::init(nullptr);
        delete assets;
        delete device;
        delete factory;
        std::filesystem::remove_all(voices);
    }
    void SetUp() override {
        ASSERT_NE(device, nullptr);
        SoundManager::reset();
        SoundManager::init(assets);
        game::Time::clearAllDelays();
        // Timers take absolute milliseconds. Zero matches the fixture's own clock, which starts at
        // 0 because each test gets a new fixture object.
        engine::app::Timers::shared().update(0);
        engine::anim::AnimationClock::shared().purge();
    }
    void TearDown() override { engine::anim::AnimationClock::shared().purge(); }

    // Moves the delays' clock and the animation clock on together, in frames of 1/60 s.
    void advance(double seconds) {
        // The small tolerance absorbs rounding left by repeated subtraction: 0.45 s should be 27
        // frames, and a tiny remainder must not add a 28th.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60) {
            double step = std::min(left, 1.0 / 60);
            clock += step;
            // Rounds the running total, not each step. Thirty frames make 500 ms this way, while
            // thirty steps rounded to 17 ms each would make 510 and fire delays early.
            engine::app::Timers::shared().update(int64_t(std::llround(clock * 1000)));
            engine::anim::AnimationClock::shared().advanceTime(step);
        }
    }
    // Needs a driver that has a mouth; the empty drivers have a null one and must not be passed
    // here.
    static std::string mouth(const Char& driver) {
        return std::string(driver.burnaarmature->currentAnimation());
    }

    static inline engine::skeleton::SkeletonFactory* factory = nullptr;
    static inline engine::audio::AudioDevice* device = nullptr;
    static inline engine::assets::AssetManager* assets = nullptr;
    static inline std::filesystem::path voices;
    // Making this also sets Emotions::instance, so the table is in place before a test creates its
    // drivers.
    Emotions emotions;
    double clock = 0;
};

}  // namespace

TEST(Emotions, EveryVoiceIsBakedForEachOfTheFourDrivers) {
    Emotions emotions;
    EXPECT_EQ(Emotions::instance, &emotions);
    std::set<std::string> ids;
    for (const auto& [id, sound] : emotions.sounds) ids.insert(id);
    EXPECT_EQ(ids, (std::set<std::string>{"E_UAA", "E_CHOHUAAA", "E_CHICHICHI", "E_CHOHA",
                                          "E_HOHOHA", "EJ_1", "EJ_2", "EJ_3", "EJ_4", "EJ_5",
                                          "EJ_6", "EJ_7", "EJ_8", "EJ_9", "EJ_10"}));
    const std::set<std::string> baked = bakedVoices();
    for (const auto& [id, sound] : emotions.sounds) {
        EXPECT_EQ(emotions.getSound(id), "B" + sound) << id << ": the boy's by default";
        // The drivers' letters: boy, girl, monkey, dog.
        for (const char* letter : {"B", "M", "G", "L"}) {
            const std::string voice = emotions.getSound(id, letter);
            EXPECT_EQ(voice, letter + sound) << id;
            EXPECT_TRUE(baked.count(voice)) << id << ": no baked sound " << voice;
        }
    }
    std::set<std::string> cheers;
    // If the five cheers are equally likely, 500 draws miss one with a chance of about 5 x
    // 0.8^500, so the random pick does not make the test flaky.
    for (int i = 0; i < 500; ++i) cheers.insert(Emotions::getRandomWau());
    EXPECT_EQ(cheers,
              (std::set<std::string>{"E_UAA", "E_CHOHUAAA", "E_CHICHICHI", "E_CHOHA", "E_HOHOHA"}));
}

TEST(Emotions, UnknownIdsWriteTheErrorLineAndGiveNoSound) {
    Emotions emotions;
    // The lookup is exact: a wrong case, a trailing space or a number past the end all miss. The
    // resting mouth's own animation name is no voiced emotion either.
    for (const char* id : {"E_NEAUTRAL", "", "EJ_11", "ej_1", "E_UAA "}) {
        DebugLines debug;
        EXPECT_EQ(emotions.getSound(id, "M"), "") << id;
        EXPECT_EQ(debug.lines, std::vector<std::string>{"ERROR: there is no such Emotion '" +
                                                        std::string(id) + "' " + DASHES});
    }
}

TEST_F(CharTest, FindsTheMouthAndEyesAndSitsTenUnitsLow) {
    for (const char* name : {"Boy", "Girl", "Monkey", "Dog"}) {
        Char driver(factory, name);
        ASSERT_NE(driver.armature, nullptr) << name;
        EXPECT_EQ(driver.armature->data().name, name);
        EXPECT_EQ(driver.armature->parent(), &driver);
        EXPECT_EQ(driver.armature->y(), 10);
        // The mouth is an armature of its own nested in a bone of the driver, so it can change
        // animation while the body keeps its idle.
        EXPECT_EQ(driver.burnaarmature, driver.armature->getBone("burna")->childArmature());
        ASSERT_NE(driver.burnaarmature, nullptr);
        ASSERT_NE(driver.eyeBone, nullptr);
        EXPECT_EQ(driver.eyeBone->name(), "akys");
        EXPECT_EQ(driver.charLetter, "B");
        EXPECT_EQ(driver.lastEmotion(), "");
    }
}

TEST_F(CharTest, StartRunsTheIdleOnTheClockStopTakesItOff) {
    Char driver(factory, "Dog");
    driver.start();
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(&driver));
    EXPECT_EQ(driver.armature->currentAnimation(), "idle");
    EXPECT_TRUE(driver.armature->isPlaying());
    driver.stop();
    EXPECT_FALSE(engine::anim::AnimationClock::shared().contains(&driver));
}

TEST_F(CharTest, EveryEmotionPlaysOnceThenTheMouthRestsAtNeutral) {
    Char driver(factory, "Boy");
    driver.start();
    for (const auto& [id, sound] : emotions.sounds) {
        driver.showEmotion(id);
        EXPECT_EQ(mouth(driver), id);
        EXPECT_EQ(driver.lastEmotion(), id);
        // Just the gift voice has a sound file loaded here, so a record must appear even for a
        // name with no sound behind it.
        ASSERT_NE(SoundManager::record(std::string("B") + sound), nullptr) << id;
        // The two checks bracket the emotion's end: still playing after 0.45 s, back at rest after
        // 0.55 s.
        advance(0.45);
        EXPECT_EQ(mouth(driver), id);
        advance(0.1);
        EXPECT_EQ(mouth(driver), "E_NEAUTRAL") << id;
        EXPECT_EQ(driver.lastEmotion(), "E_NEAUTRAL");
    }
    advance(3);  // the looping neutral animation stays
    EXPECT_EQ(mouth(driver), "E_NEAUTRAL");
}

TEST_F(CharTest, GirlsGiftVoiceAtSevenTenthsAndAReplacedEmotion) {
    Char driver(factory, "Girl");
    driver.charLetter = "M";
    driver.start();
    driver.showEmotion("EJ_7");
    const auto* voice = SoundManager::record("Mgame_emocijos_07_paeme_dovana");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->playing);
    EXPECT_DOUBLE_EQ(voice->defVolume, 0.7);
    EXPECT_EQ(mouth(driver), "EJ_7");

    // A new emotion before the first completes replaces it; neutral follows the second's end.
    advance(0.3);
    driver.showEmotion("EJ_2");
    // Now 0.6 s after the first emotion, past the time it would have ended, and 0.3 s into the
    // second. Had the first one's ending still counted, the mouth would already be neutral.
    advance(0.3);
    EXPECT_EQ(mouth(driver), "EJ_2");
    advance(0.25);
    EXPECT_EQ(mouth(driver), "E_NEAUTRAL");
}

TEST_F(CharTest, DelayedCheerComesLaterWithTheLetterOfThatMoment) {
    Char driver(factory, "Boy");
    driver.start();
    driver.showEmotion(Emotions::E_UAA, 0.5);
    // Changed after the request but before the delay ends. The voice must carry L, so the letter
    // is read when the emotion starts, not when it is asked for.
    driver.charLetter = "L";
    advance(0.45);
    EXPECT_EQ(mouth(driver), "E_NEAUTRAL");
    EXPECT_EQ(SoundManager::record("Lgarage_emocijos_01"), nullptr);
    // Completes 30 frames, which brings the timers to exactly 500 ms, the moment the delay is due.
    advance(0.05);
    EXPECT_EQ(mouth(driver), "E_UAA");
    EXPECT_NE(SoundManager::record("Lgarage_emocijos_01"), nullptr);
    EXPECT_EQ(SoundManager::record("Bgarage_emocijos_01"), nullptr);

    // A driver gone before its delay runs out is left alone.
    auto gone = std::make_unique<Char>(factory, "Dog");
    // This driver keeps the default letter, so a cheer that still ran would leave a record under
    // B, the name checked below.
    gone->showEmotion("EJ_1", 0.2);
    gone.reset();
    advance(0.3);
    EXPECT_EQ(SoundManager::record("Bgame_emocijos_01"), nullptr);
}

TEST_F(CharTest, UnknownIdPlaysNothingAndLeavesTheMouth) {
    Char driver(factory, "Monkey");
    driver.charLetter = "G";
    driver.start();
    advance(0.1);
    // Created after the start and the first frames, so the list begins with what the unknown id
    // itself writes.
    DebugLines debug;
    driver.showEmotion("EJ_99");
    EXPECT_EQ(mouth(driver), "E_NEAUTRAL");
    EXPECT_TRUE(driver.burnaarmature->isPlaying());
    // The failed lookup writes the first line, then the empty name it returned reaches the sound
    // manager, which writes the second. Further lines are allowed.
    ASSERT_GE(debug.lines.size(), 2u);
    EXPECT_EQ(debug.lines[0], "ERROR: there is no such Emotion 'EJ_99' " + DASHES);
    EXPECT_EQ(debug.lines[1].rfind("WARNING:, sound '' not found", 0), 0u) << debug.lines[1];
    advance(2);
    EXPECT_EQ(mouth(driver), "E_NEAUTRAL");
}

TEST_F(CharTest, EmptyDriverWithoutFactoryOrArmatureDoesNothing) {
    // One driver has no factory, the other a name the pack does not hold; both end up without an
    // armature, and every call below must tolerate that.
    for (Char* driver : {new Char(nullptr), new Char(factory, "Nobody")}) {
        EXPECT_EQ(driver->armature, nullptr);
        EXPECT_EQ(driver->numChildren(), 0);
        driver->start();
        driver->showEmotion("EJ_1");
        driver->updateEyes(Point{100, 0});
        driver->updateEyes(std::nullopt);
        // Lets a frame pass while the started driver still exists, so a clock step on an empty
        // driver is covered too.
        advance(0.1);
        delete driver;
    }
}

TEST_F(CharTest, EyesFollowAPointHalfWayEachCallWithinFiveUnits) {
    struct Case {
        Point point;
        std::vector<Point> offsets;  // after each call from the centre
    };
    // The eyes aim at the point divided by 40, cut to a length of 5, and each call covers half the
    // remaining way. For (30, 40) the aim is (0.75, 1), so the first call gives (0.375, 0.5) and
    // the second (0.5625, 0.75). For (400, 0) the aim would be 10 and is cut to 5.
    const Case cases[] = {
        {{400, 0}, {{2.5f, 0}, {3.75f, 0}, {4.375f, 0}}},
        {{0, -100}, {{0, -1.25f}, {0, -1.875f}}},
        {{30, 40}, {{0.375f, 0.5f}, {0.5625f, 0.75f}}},
        {{0, 0}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        Char driver(factory, "Boy");
        for (const Point& expected : c.offsets) {
            driver.updateEyes(c.point);
            EXPECT_NEAR(driver.eyeBone->offset().x, expected.x, 1e-5) << c.point.x;
            EXPECT_NEAR(driver.eyeBone->offset().y, expected.y, 1e-5) << c.point.y;
        }
    }
    Char driver(factory, "Boy");
    // Forty halvings leave practically nothing of the distance, so the eyes sit at the limit:
    // (-3000, 4000) has length 5000, and scaled to 5 it is (-3, 4).
    for (int i = 0; i < 40; ++i) driver.updateEyes(Point{-3000, 4000});
    EXPECT_NEAR(driver.eyeBone->offset().x, -3, 1e-4);
    EXPECT_NEAR(driver.eyeBone->offset().y, 4, 1e-4);
}

TEST_F(CharTest, LettingGoCentresTheEyesAfterASecond) {
    auto& tweens = engine::anim::TweenManager::shared();
    Char driver(factory, "Boy");
    driver.updateEyes(Point{400, 0});
    driver.updateEyes(Point{400, 0});
    driver.updateEyes(std::nullopt);
    // The return waits about a second first. After 57 frames, 0.95 s, the eyes still hold the 3.75
    // reached by two calls; after 66 they are on their way, and after 86 they are centred and the
    // tween is gone.
    for (int i = 0; i < 57; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_NEAR(driver.eyeBone->offset().x, 3.75, 1e-5);
    for (int i = 0; i < 9; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_GT(driver.eyeBone->offset().x, 0);
    EXPECT_LT(driver.eyeBone->offset().x, 3.75);
    for (int i = 0; i < 20; ++i) tweens.advanceTime(1.0 / 60);
    EXPECT_EQ(driver.eyeBone->offset().x, 0);
    EXPECT_EQ(driver.eyeBone->offset().y, 0);
    EXPECT_FALSE(tweens.isTweening(*driver.eyeBone));
}

// Unlike a driver, this mouth joins the clock in its constructor and needs no start call. It asks
// for the bare sound name, which is why the suite also loads the gift voice without a letter.
TEST_F(CharTest, AStandAloneMouthRunsFromItsMakingAndVoicesEmotionsWithoutALetter) {
    game::Mouth2 mouth(factory);
    ASSERT_NE(mouth.armature, nullptr);
    EXPECT_EQ(mouth.armature->data().name, "Burna");
    EXPECT_EQ(mouth.armature->parent(), &mouth);
    EXPECT_EQ(mouth.armature->y(), 10);
    EXPECT_TRUE(engine::anim::AnimationClock::shared().contains(&mouth));
    EXPECT_EQ(mouth.armature->currentAnimation(), "E_NEAUTRAL");

    mouth.newEmotion("EJ_7");
    EXPECT_EQ(mouth.armature->currentAnimation(), "EJ_7");
    EXPECT_EQ(mouth.lastEmotion(), "EJ_7");
    const auto* voice = SoundManager::record("game_emocijos_07_paeme_dovana");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->playing);
    // Records are cleared before each test, so a null here shows that this mouth did not fall back
    // to the boy's letter.
    EXPECT_EQ(SoundManager::record("Bgame_emocijos_07_paeme_dovana"), nullptr);
    advance(0.55);
    EXPECT_EQ(mouth.armature->currentAnimation(), "E_NEAUTRAL");
    EXPECT_EQ(mouth.lastEmotion(), "E_NEAUTRAL");
}
