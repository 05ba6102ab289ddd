/*
 * Builds the gate once, with its backdrop, panel, close button and six answer buttons, and refills
 * it for each showing. Setup draws a question, shuffles its candidates onto the buttons and stores
 * the host's callbacks; a click on a button then compares the number it shows with the stored
 * answer. Every way out runs one of the two callbacks, and taking the gate off the stage is left
 * to them. One shared gate lives in a keeper, with a flag that bars further construction while it
 * exists.
 */
#include "game/com/tazuworks/components/KidLock.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/OverlayPicture.h"
#include "game/com/tazuworks/components/ScreenFit.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

using engine::display::Event;
using engine::display::Quad;
using engine::display::TextField;
using engine::overlay::Clip;
using engine::overlay::PointerEvent;

namespace {

// The shared gate of getInstance, kept past the end of the run (its text pictures live on the
// graphics context); a gate constructed while it exists throws.
engine::display::Keeper<KidLock>& sharedGate() {
    static auto* gate = new engine::display::Keeper<KidLock>();
    return *gate;
}
// Must turn true only after the shared gate has been constructed, because the constructor throws
// when it is set.
bool sharedMade = false;

struct Sum {
    int first;
    // Only '+' adds; buildQuestions subtracts for any other character.
    char sign;
    int second;
    std::array<int, 6> candidates;
};
// Each row needs its true result among six distinct candidates, one for each button. Here it
// stands first in every row (7+5 gives 12, 9-7 gives 2), and the shuffle in setup hides that.
constexpr Sum SUMS[] = {
    {7, '+', 5, {12, 10, 13, 15, 9, 17}},  {3, '+', 8, {11, 9, 14, 12, 7, 16}},
    {9, '+', 6, {15, 13, 16, 18, 11, 14}}, {4, '+', 4, {8, 6, 9, 11, 5, 12}},
    {12, '-', 5, {7, 5, 8, 10, 3, 9}},     {11, '-', 3, {8, 6, 9, 4, 11, 7}},
    {9, '-', 7, {2, 0, 3, 5, 1, 4}},
};

// Pictures are drawn at twice the gate's units (see their note beside the sources).
constexpr float PICTURE_SCALE = 0.5f;
// Pivot and size are in the picture's own pixels, before PICTURE_SCALE: the 1040 by 680 panel
// covers 520 by 340 units of the gate. The pivot need not be the exact middle; the panel's lies 6
// pixels above it.
struct Picture {
    const char* name;
    float pivotX, pivotY, width, height;
    uint32_t fallback;  // the colour of the plain box shown when the picture cannot be read
};
constexpr Picture PANEL{"panel", 520, 334, 1040, 680, 0xffffff};
constexpr Picture BUTTON{"button", 140, 83, 280, 176, 0xfcd53f};
constexpr Picture CROSS{"close", 80, 76, 160, 160, 0xf8312f};

struct Place {
    float x, y;
};
// The order gives the button index, left to right and then down. Buttons measure 140 by 88 units
// after scaling, so steps of 160 and 96 leave gaps of 20 and 8. There must be a place for each
// candidate, as setup looks up one button per candidate.
constexpr Place BUTTONS[] = {{-160, 12}, {0, 12}, {160, 12}, {-160, 108}, {0, 108}, {160, 108}};
constexpr Place CLOSE{252, -162};
constexpr float HEADING_Y = -137, QUESTION_Y = -70;

constexpr uint32_t INK = 0x212121, WHITE = 0xffffff;
constexpr float PRESSED_SCALE = 0.95f;

std::vector<KidLock::Question> buildQuestions() {
    std::vector<KidLock::Question> questions;
    for (const Sum& s : SUMS) {
        const int answer = s.sign == '+' ? s.first + s.second : s.first - s.second;
        // The leading to_string matters: appended to a string the sign stays a character, while
        // adding it to the int would add its character code.
        questions.push_back({std::to_string(s.first) + s.sign + std::to_string(s.second) + "=?",
                             {s.candidates.begin(), s.candidates.end()},
                             answer});
    }
    return questions;
}

// The picture centred on its pivot; a plain box of its size when it cannot be read.
std::unique_ptr<engine::display::DisplayObject> picture(const Picture& p) {
    auto shown = overlayPicture("kidlock", p.name);
    if (shown->width() == 0) shown = std::make_unique<Quad>(p.width, p.height, p.fallback);
    shown->setPivot(p.pivotX, p.pivotY);
    shown->setScale(PICTURE_SCALE);
    return shown;
}

// A text box of `width` by `height` centred on (x, y).
std::unique_ptr<TextField> label(std::string text, float x, float y, float width, float height,
                                 float fontSize, uint32_t color) {
    auto field = std::make_unique<TextField>(width, height, std::move(text), fontSize, color);
    field->setPosition(x - width / 2, y - height / 2);
    // Labels take no touches, so a press on the digits still counts for the button beneath them.
    field->setTouchable(false);
    return field;
}

}  // namespace

KidLock::KidLock() {
    if (sharedMade) throw std::logic_error("Kidlock is Singleton");
    questions_ = buildQuestions();
    setName("kidlock");
    // The backdrop goes in first so that the panel and the buttons lie above it.
    ScreenFit::addBackdrop(*this)->addEventListener(PointerEvent::CLICK,
                                                    [this](Event&) { fail(); });
    addPanel();
    for (int i = 0; i < int(std::size(BUTTONS)); ++i) addButton(i);
}

KidLock::~KidLock() = default;

void KidLock::addPanel() {
    addPart("panel", picture(PANEL));
    addChild(label("Grown-ups only", 0, HEADING_Y, 440, 44, 28, WHITE));
    addPart("qtext", label("", 0, QUESTION_Y, 440, 54, 46, INK));
    auto* close = addPart("closebut", std::make_unique<Clip>());
    close->setMouseChildren(false);
    close->setPosition(CLOSE.x, CLOSE.y);
    close->addChild(picture(CROSS));
    close->addEventListener(PointerEvent::CLICK, [this](Event&) { fail(); });
}

void KidLock::addButton(int index) {
    // Part names count from 1 while indexes count from 0: index 0 is "but1". Setup and answer rely
    // on the same shift.
    auto* button = addPart("but" + std::to_string(index + 1), std::make_unique<Clip>());
    button->setMouseChildren(false);
    button->setPosition(BUTTONS[index].x, BUTTONS[index].y);
    button->addChild(picture(BUTTON));
    button->addPart("numberT", label("", 0, -2, 130, 76, 48, INK));
    button->addEventListener(PointerEvent::PRESS,
                             [button](Event&) { button->setScale(PRESSED_SCALE); });
    button->addEventListener(PointerEvent::RELEASE, [button](Event&) { button->setScale(1); });
    // Without this listener a button whose finger slid off before lifting would stay shrunk.
    button->addEventListener(PointerEvent::RELEASE_OUTSIDE,
                             [button](Event&) { button->setScale(1); });
    button->addEventListener(PointerEvent::CLICK, [this, index](Event&) { answer(index); });
}

engine::display::Keeper<KidLock>& KidLock::getInstance() {
    if (!sharedMade) {
        // The gate is constructed while the flag is still false; the other order would make its
        // constructor throw.
        sharedGate().reset(std::make_unique<KidLock>());
        sharedMade = true;
    }
    return sharedGate();
}

void KidLock::resetInstance() {
    // Empties the keeper but keeps it, so references from getInstance stay valid and hold the new
    // gate after the next call. The flag must be cleared along with it, or that call would return
    // an empty keeper.
    sharedGate().reset(nullptr);
    sharedMade = false;
}

void KidLock::setup(std::function<void()> onCorrect, std::function<void()> onFailed) {
    // Subtracting 0.01 keeps the index in range even for a draw of exactly 1: floor(6.99) is 6,
    // the last of seven. A draw of 0.5 gives floor(3.495) = 3.
    current_ = int(std::floor(DataUtil::random() * (double(questions_.size()) - 0.01)));
    Question& question = questions_[size_t(current_)];
    std::vector<int> shuffled;
    // Draws one remaining candidate at a time until none is left. This drains the stored question
    // itself, so the list must be moved back afterwards or the question would have no candidates
    // when it next comes up.
    while (!question.candidates.empty()) {
        auto at = size_t(std::floor(DataUtil::random() * double(question.candidates.size())));
        shuffled.push_back(question.candidates[at]);
        question.candidates.erase(question.candidates.begin() + std::ptrdiff_t(at));
    }
    question.candidates = std::move(shuffled);
    part<TextField>("qtext")->setText(question.text);
    for (size_t i = 0; i < question.candidates.size(); ++i)
        part<Clip>("but" + std::to_string(i + 1))
            ->part<TextField>("numberT")
            ->setText(std::to_string(question.candidates[i]));
    onCorrect_ = std::move(onCorrect);
    onFailed_ = std::move(onFailed);
}

void KidLock::answer(int index) {
    const std::string& text =
        part<Clip>("but" + std::to_string(index + 1))->part<TextField>("numberT")->text();
    int number = 0;
    // The whole label must parse as a number. Before the first setup it is empty, parsing fails,
    // and the click counts as wrong without reaching the comparison.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool right = error == std::errc() && end == text.data() + text.size() &&
                       number == questions_[size_t(current_)].answer;
    if (!right) {
        fail();
        return;
    }
    auto callback = onCorrect_;  // the host may set the gate up again from inside
    if (callback) callback();
}

void KidLock::fail() {
    // The copy keeps the running function alive if the host calls setup from inside it and so
    // replaces onFailed_.
    auto callback = onFailed_;
    if (callback) callback();
}

void KidLock::center(float dpi) { ScreenFit::fit(*this, dpi); }

}  // namespace game
