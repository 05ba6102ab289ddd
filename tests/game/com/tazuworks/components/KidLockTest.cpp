// The parental gate on an overlay of its own: its question table, its answers
// by real taps, its fit to screens of several sizes, and the singleton rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/app/Files.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/com/tazuworks/components/KidLock.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;
using engine::display::DisplayObject;
using engine::display::TextField;
using engine::overlay::Clip;
using game::KidLock;

namespace {

// Gives each test its own overlay and counters. The gate's shared instance and the app directory
// outlast a test, so both are put back afterwards.
class KidLockTest : public ::testing::Test {
protected:
    void SetUp() override { engine::app::Files::setAppDir(APP_DIR); }  // the baked pictures
    void TearDown() override {
        // While a shared gate exists no other can be constructed, so one left behind would break
        // the next test that makes a gate of its own.
        KidLock::resetInstance();
        engine::app::Files::setAppDir({});
    }

    // A gate on a 960 x 640 overlay of a large screen (factor 1), set up with counting callbacks.
    KidLock* shown() {
        KidLock* gate = layer.stage().add<KidLock>();
        // The diagonal of 960 by 640 is about 1154 pixels, or 12 inches at 96 dpi. That takes
        // factor 1, and the long side of 960 adds none, so gate units equal screen pixels.
        gate->center(96);
        gate->setup([this] { ++correct; }, [this] { ++failed; });
        return gate;
    }
    void tapAt(float x, float y) {
        layer.routePointer(1, PointerPhase::Began, x, y);
        layer.routePointer(1, PointerPhase::Ended, x, y);
    }
    // A tap at the middle of what the target shows.
    void tap(const DisplayObject& target) {
        auto r = target.bounds(&layer.stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    static Clip* button(const KidLock& gate, int n) {
        return gate.part<Clip>("but" + std::to_string(n));
    }
    // Reads the number off the button's face, not from the question, so the tests judge what a
    // player would see. A face without a number makes stoi throw.
    static int shownNumber(const KidLock& gate, int n) {
        return std::stoi(button(gate, n)->part<TextField>("numberT")->text());
    }

    engine::overlay::OverlayLayer layer{ScreenInfo{960, 640, 96, "test"}};
    int correct = 0, failed = 0;
};

}  // namespace

TEST_F(KidLockTest, EveryQuestionIsASumOrDifferenceWithOneRightCandidate) {
    KidLock gate;
    const auto& questions = gate.questions();
    ASSERT_EQ(questions.size(), 7u);
    // The groups hold the first number, the sign and the second number, so the test can work out
    // the answer from the text alone.
    const std::regex form(R"((\d+)([+-])(\d+)=\?)");
    int sums = 0;
    for (const auto& q : questions) {
        SCOPED_TRACE(q.text);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(q.text, m, form));
        const int a = std::stoi(m[1]), b = std::stoi(m[3]);
        const bool sum = m[2] == "+";
        sums += sum;
        EXPECT_TRUE(a >= 2 && a <= 12 && b >= 2 && b <= 12);
        EXPECT_EQ(q.answer, sum ? a + b : a - b);
        EXPECT_TRUE(q.answer >= 0 && q.answer <= 20);
        ASSERT_EQ(q.candidates.size(), 6u);
        // A set drops duplicates, so six entries left mean six different candidates.
        EXPECT_EQ(std::set<int>(q.candidates.begin(), q.candidates.end()).size(), 6u);
        EXPECT_TRUE(std::all_of(q.candidates.begin(), q.candidates.end(),
                                [](int c) { return c >= 0 && c <= 21; }));
        EXPECT_EQ(std::count(q.candidates.begin(), q.candidates.end(), q.answer), 1);
    }
    // Four sums leave three differences among the seven questions.
    EXPECT_EQ(sums, 4);
}

// Each showing writes the question and its candidates in the stored order, which the next
// showing shuffles on from; only the right number passes, on whichever button it lands.
TEST_F(KidLockTest, OnlyTheRightNumberPassesWhereverItShows) {
    KidLock* gate = shown();
    // This copy is taken after shown() has already set the gate up once, so its candidates may
    // already be shuffled. Just their values are compared with it, after sorting both sides.
    const auto original = gate->questions();
    std::set<int> rightButtons;
    for (int showing = 0; showing < 40; ++showing) {
        gate->setup([this] { ++correct; }, [this] { ++failed; });
        // A reference into the gate's own table, so it shows the order the latest setup wrote to
        // the buttons.
        const auto& q = gate->questions()[size_t(gate->current())];
        EXPECT_EQ(gate->part<TextField>("qtext")->text(), q.text);
        auto sorted = q.candidates, before = original[size_t(gate->current())].candidates;
        std::sort(sorted.begin(), sorted.end());
        std::sort(before.begin(), before.end());
        EXPECT_EQ(sorted, before);
        for (int n = 1; n <= 6; ++n) {
            ASSERT_EQ(shownNumber(*gate, n), q.candidates[size_t(n - 1)]);
            const int correctBefore = correct;
            // All six buttons are tapped in turn, the right one included. An answer neither closes
            // the gate nor blocks the taps after it.
            tap(*button(*gate, n));
            if (shownNumber(*gate, n) == q.answer) {
                EXPECT_EQ(correct, correctBefore + 1);
                rightButtons.insert(n);
            }
        }
        // Each showing adds one right answer and five wrong ones: after the third, correct is 3
        // and failed is 15.
        ASSERT_EQ(correct, showing + 1);
        ASSERT_EQ(failed, 5 * (showing + 1));
    }
    // If the right number stayed on one button, a child could learn its place, so over 40 showings
    // it has to turn up on at least two.
    EXPECT_GT(rightButtons.size(), 1u);
}

TEST_F(KidLockTest, CloseAndBackdropFailAndAPressShrinksTheButton) {
    KidLock* gate = shown();
    tap(*gate->part("closebut"));
    EXPECT_EQ(failed, 1);
    tapAt(5, 5);  // the backdrop, outside the panel
    EXPECT_EQ(failed, 2);
    // The gate's origin is the middle of the screen, so at factor 1 this point lies at (480 - 240,
    // 320 + 155) = (240, 475). A tap there or on the question must count as neither an answer nor
    // a close.
    const auto margin = gate->localToGlobal({-240, 155});  // the panel's bare lower-left corner
    tapAt(margin.x, margin.y);
    tap(*gate->part("qtext"));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(correct, 0);

    Clip* first = button(*gate, 1);
    auto p = first->localToGlobal({0, 0});  // the middle of its face
    layer.routePointer(1, PointerPhase::Began, p.x, p.y);
    EXPECT_FLOAT_EQ(first->scaleX(), 0.95f);
    // This release completes a real tap on the first button, which counts as right or wrong
    // depending on the question drawn.
    layer.routePointer(1, PointerPhase::Ended, p.x, p.y);
    EXPECT_FLOAT_EQ(first->scaleX(), 1);

    gate->setup();  // no callbacks: answers do nothing
    tap(*first);
    tap(*gate->part("closebut"));
    // Two failures from the close button and the backdrop, plus the one answer given by the first
    // button, make 3. The sum is compared because that answer may have gone to either counter.
    EXPECT_EQ(correct + failed, 3);
}

TEST_F(KidLockTest, CenterScalesByTheLongSideAndTheDiagonalAndCoversTheScreen) {
    struct Case {
        const char* what;
        int width, height;
        float dpi, scale;
    };
    // The expected scale is the long side over 960, times a factor for the diagonal in inches: 1.5
    // below 5, 1.3 from 5 to below 9, and 1 from 9 on. For 720 by 540 the diagonal is 900 pixels,
    // so 180 dpi gives exactly 5 inches and 0.75 * 1.3, while 100 dpi gives exactly 9 and plain
    // 0.75. The two exact cases pin down which side each limit belongs to.
    const Case cases[] = {
        {"3.5 inch phone", 960, 640, 326, 1.5f},
        {"4 inch phone held upright", 640, 1136, 326, 1136.0f / 960 * 1.5f},
        {"exactly 5 inches", 720, 540, 180, 0.75f * 1.3f},
        {"7 inch tablet", 1024, 600, 169.5f, 1024.0f / 960 * 1.3f},
        {"exactly 9 inches", 720, 540, 100, 0.75f},
        {"9.7 inch tablet", 2048, 1536, 264, 2048.0f / 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::overlay::OverlayLayer screen{ScreenInfo{c.width, c.height, c.dpi, "test"}};
        KidLock* gate = screen.stage().add<KidLock>();
        gate->center(c.dpi);
        EXPECT_FLOAT_EQ(gate->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(gate->scaleY(), c.scale);
        EXPECT_FLOAT_EQ(gate->x(), float(c.width) / 2);
        EXPECT_FLOAT_EQ(gate->y(), float(c.height) / 2);
        // The backdrop is a part of the scaled gate, so its own size has to make up for the gate's
        // scale to match the screen exactly.
        auto cover = gate->part("bad")->bounds(&screen.stage());
        EXPECT_NEAR(cover.x, 0, 0.01);
        EXPECT_NEAR(cover.y, 0, 0.01);
        EXPECT_NEAR(cover.width, c.width, 0.01);
        EXPECT_NEAR(cover.height, c.height, 0.01);
    }
}

TEST_F(KidLockTest, CenterOffStageChangesNothing) {
    KidLock gate;
    const auto before = gate.part("bad")->bounds(&gate);
    gate.center(326);
    EXPECT_FLOAT_EQ(gate.scaleX(), 1);
    EXPECT_FLOAT_EQ(gate.x(), 0);
    EXPECT_FLOAT_EQ(gate.y(), 0);
    const auto after = gate.part("bad")->bounds(&gate);
    EXPECT_EQ(std::tie(after.x, after.y, after.width, after.height),
              std::tie(before.x, before.y, before.width, before.height));
}

TEST_F(KidLockTest, GatesAreMadeFreelyUntilTheSharedOneExists) {
    // Both are made before the first getInstance call, and neither becomes the shared gate or
    // stops it from being made.
    KidLock first, second;
    KidLock* shared = KidLock::getInstance().get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(KidLock::getInstance().get(), shared);
    try {
        KidLock third;
        FAIL() << "a gate was made beside the shared one";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Kidlock is Singleton");
    }
}
