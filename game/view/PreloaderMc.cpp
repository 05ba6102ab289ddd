#include "game/view/PreloaderMc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "game/log.h"

namespace game {

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::overlay::Clip;
using engine::render::Texture;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr int INTRO_FRAMES = 145;
constexpr int CLOWN_FRAMES = 110;

// A picture with its pivot (its own pixels) and where that pivot stands in its parent.
struct Piece {
    const char* name;
    float pivotX, pivotY, x, y;
};

constexpr Piece BACKDROP{"backdrop", 0, 0, 0, 0};
constexpr Piece SHADOW{"clown_shadow", 100, 18, 400, 550};
constexpr Piece HAT{"clown_hat", 50, 104, 400, 198};
constexpr Piece STAR{"clown_star", 22, 22, 770, 345};
// Inside the clown, whose origin is the middle of its soles.
constexpr Piece BODY{"clown_body", 90, 228, 0, 0};
constexpr Piece HEAD{"clown_head", 100, 172, 0, -208};
constexpr Piece EYES_OPEN{"clown_eyes_open", 60, 28, 0, -306};
constexpr Piece EYES_CLOSED{"clown_eyes_closed", 60, 28, 0, -306};
constexpr Piece MOUTHS[] = {{"clown_mouth", 50, 30, 0, -240},
                            {"clown_mouth_o", 50, 30, 0, -240},
                            {"clown_smile", 50, 30, 0, -240}};

// The toe of the right shoe, which the clown tips over, and the clown's place under it.
constexpr float TIPPER_X = 488, TIPPER_Y = 548, CLOWN_X = -88;
constexpr float HAT_ON_HEAD = 350;  // from the soles to the hat's brim

// The clown's labelled frames and those it stops on.
constexpr int EYES = 2, AFTER = 61, FALL = 62, SMILE = 63;
constexpr int CLOWN_STOPS[] = {1, 60, AFTER, FALL, CLOWN_FRAMES};
enum Mouth { SMALL, OH, BIG_SMILE };

// The picture `name`, or an empty texture after one log line saying why not.
Texture loadPicture(const std::string& name) {
    auto path = engine::app::Files::appDir() / "assets/overlay/preloader" / (name + ".png");
    std::string error;
    Texture texture = engine::assets::AssetManager::loadTexture(path, &error);
    if (!texture) trace("preloader: " + error);
    return texture;
}

// The piece as a picture, or as an empty container when it has none, so the
// frames move it all the same.
DisplayObject* addPiece(Sprite& parent, const Piece& piece, const Texture& texture) {
    std::unique_ptr<DisplayObject> object;
    if (texture)
        object = std::make_unique<engine::display::Image>(texture);
    else
        object = std::make_unique<Sprite>();
    object->setName(piece.name);
    object->setPivot(piece.pivotX, piece.pivotY);
    object->setPosition(piece.x, piece.y);
    return parent.addChild(std::move(object));
}

DisplayObject* addPiece(Sprite& parent, const Piece& piece) {
    return addPiece(parent, piece, loadPicture(piece.name));
}

float radians(float degrees) { return degrees * PI / 180; }
float lerp(float from, float to, float t) { return from + (to - from) * t; }
// 0 up to frame `from`, 1 from frame `to` on, linear between.
float progress(int frame, int from, int to) {
    return std::clamp(float(frame - from) / float(to - from), 0.0f, 1.0f);
}

float breathing(int frame) { return 1 + 0.02f * std::sin(2 * PI * float(frame) / 40); }

// Breathes while it stands, then squashes as it loses its balance.
float clownScaleY(int frame) {
    if (frame <= 66) return breathing(frame);
    if (frame <= 69) return lerp(breathing(66), 0.94f, progress(frame, 66, 69));
    return lerp(0.94f, 1, progress(frame, 69, 72));
}

// How far the clown has tipped over, 0 to 1, speeding up as it falls.
float fall(int frame) {
    float t = progress(frame, 72, 80);
    return t * t;
}

float tipperDegrees(int frame) {
    if (frame <= 80) return 90 * fall(frame);
    return 90 - 4 * std::sin(PI * progress(frame, 80, 86));  // bounce on the grass
}

// The parabola through the three points (t[i], v[i]), at `at`.
float parabola(float at, const float (&t)[3], const float (&v)[3]) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        float term = v[i];
        for (int j = 0; j < 3; ++j)
            if (j != i) term *= (at - t[j]) / (t[i] - t[j]);
        sum += term;
    }
    return sum;
}

struct Pose {
    float x, y, degrees;
};

// On the head, then thrown off: up through (340, 120) on frame 78 and down to
// (300, 548) on frame 94, then one small hop.
Pose hatPose(int frame, float scaleY) {
    if (frame <= 72) return {HAT.x, TIPPER_Y - HAT_ON_HEAD * scaleY, -12};
    if (frame <= 94) {
        float s = float(frame - 72);
        // x slows down as it goes: with 16 of the 22 frames left (frame 78) it
        // has 40 of its 100 pixels left, at 340.
        static const float X_EASE = std::log(0.4f) / std::log(16.0f / 22.0f);
        float x = 300 + 100 * std::pow(1 - s / 22, X_EASE);
        // A throw under gravity through the three heights of the flight.
        float y = parabola(s, {0, 6, 22}, {198, 120, 548});
        return {x, y, lerp(-12, -380, s / 22)};
    }
    float hop = frame <= 100 ? 1 - std::pow((float(frame) - 97) / 3, 2.0f) : 0;
    return {300, 548 - 16 * hop, -380};
}

struct Face {
    bool eyesOpen;
    float eyesX, eyesScale;
    Mouth mouth;
};

Face faceOf(int frame) {
    if (frame < EYES) return {false, 0, 1, SMALL};  // asleep
    if (frame < AFTER) {
        bool blink = frame == 20 || frame == 21 || frame == 50 || frame == 51;
        float look = frame >= 28 && frame <= 36 ? -5.0f : (frame >= 37 && frame <= 45 ? 5.0f : 0);
        return {!blink, look, 1, SMALL};
    }
    if (frame == AFTER) return {true, 0, 1.1f, OH};
    if (frame == FALL) return {false, 0, 1, OH};
    bool closed = frame <= 65 || frame == 100 || frame == 101;
    return {!closed, 0, 1, BIG_SMILE};
}

}  // namespace

PreloaderMc::PreloaderMc() {
    intro_ = addPart("Intro_2", std::make_unique<Clip>(INTRO_FRAMES));
    buildIntro();
    drawIntro(1);
    drawClown(1);
}

void PreloaderMc::buildIntro() {
    addPiece(*intro_, BACKDROP);
    shadow_ = addPiece(*intro_, SHADOW);
    auto* tipper = intro_->add<Sprite>();
    tipper->setName("tipper");
    tipper->setPosition(TIPPER_X, TIPPER_Y);
    tipper_ = tipper;
    buildClown(*tipper);
    hat_ = addPiece(*intro_, HAT);
    Texture star = loadPicture(STAR.name);
    for (auto*& s : stars_) s = addPiece(*intro_, STAR, star);

    intro_->onFrameEntered = [this](int frame) { drawIntro(frame); };
    intro_->addFrameScript(9, [this] { clown_->gotoAndPlay("eyes"); });
    intro_->addFrameScript(66, [this] { clown_->gotoAndStop("after"); });
    intro_->addFrameScript(80, [this] { clown_->gotoAndStop("fall"); });
    intro_->addFrameScript(90, [this] { clown_->gotoAndPlay("smile"); });
    intro_->addFrameScript(INTRO_FRAMES, [this] {
        // Stopped first: a listener may take the preloader away.
        intro_->stop();
        intro_->dispatchEventWith(COMPLETE, true);
    });
}

void PreloaderMc::buildClown(Sprite& tipper) {
    clown_ = tipper.addChild(std::make_unique<Clip>(CLOWN_FRAMES));
    clown_->setName("clown");
    clown_->setX(CLOWN_X);
    addPiece(*clown_, BODY);
    addPiece(*clown_, HEAD);
    eyesOpen_ = addPiece(*clown_, EYES_OPEN);
    eyesClosed_ = addPiece(*clown_, EYES_CLOSED);
    for (size_t i = 0; i < mouths_.size(); ++i) mouths_[i] = addPiece(*clown_, MOUTHS[i]);

    const std::pair<const char*, int> labels[] = {
        {"eyes", EYES}, {"after", AFTER}, {"fall", FALL}, {"smile", SMILE}};
    for (auto [label, frame] : labels) clown_->addFrameLabel(label, frame);
    for (int frame : CLOWN_STOPS) clown_->addFrameScript(frame, [this] { clown_->stop(); });
    clown_->onFrameEntered = [this](int frame) { drawClown(frame); };
}

void PreloaderMc::drawIntro(int frame) {
    float scaleY = clownScaleY(frame);
    clown_->setScaleY(scaleY);
    tipper_->setRotation(radians(tipperDegrees(frame)));

    shadow_->setX(lerp(SHADOW.x, 660, fall(frame)));
    shadow_->setScaleX(lerp(1, 1.5f, fall(frame)));

    Pose hat = hatPose(frame, scaleY);
    hat_->setPosition(hat.x, hat.y);
    hat_->setRotation(radians(hat.degrees));

    // Dizzy stars circle above the fallen head, bigger on the near side.
    bool dizzy = frame >= 80 && frame < 104;
    for (size_t i = 0; i < stars_.size(); ++i) {
        DisplayObject* star = stars_[i];
        star->setVisible(dizzy);
        if (!dizzy) continue;
        float turn = float(frame - 80) / 20;
        float angle = 2 * PI * (turn + float(i) / 3);
        star->setPosition(STAR.x + 70 * std::cos(angle), STAR.y + 18 * std::sin(angle));
        star->setScale(0.85f + 0.15f * std::sin(angle));
        star->setRotation(4 * PI * turn);
        star->setAlpha(1 - progress(frame, 96, 104));
    }
}

void PreloaderMc::drawClown(int frame) {
    Face face = faceOf(frame);
    for (DisplayObject* eyes : {eyesOpen_, eyesClosed_}) {
        eyes->setX(EYES_OPEN.x + face.eyesX);
        eyes->setScale(face.eyesScale);
    }
    eyesOpen_->setVisible(face.eyesOpen);
    eyesClosed_->setVisible(!face.eyesOpen);
    for (size_t i = 0; i < mouths_.size(); ++i) mouths_[i]->setVisible(int(i) == face.mouth);
}

}  // namespace game
