#include "game/view/JumpButton.h"

#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"

namespace game {

namespace {
constexpr float LEG_X = -30;
constexpr double SPRING_SECONDS = 0.8, UNLOCK_SECONDS = 0.6;
}  // namespace

JumpButton::JumpButton(const engine::assets::AssetManager& assets)
    : HudButton(assets, "button_jump", LEG_X) {}

JumpButton::~JumpButton() { Time::clearDelay({this, "unlock"}); }

// While the finger holds it the button follows no other touch; it locks once the finger lets go.
void JumpButton::touchDown() { sink(); }

void JumpButton::touchRelease() {
    springBack();
    SoundManager::playSound("Pasoka");
}

void JumpButton::touchReleaseOutside() { springBack(); }

void JumpButton::springBack() {
    comeBack(SPRING_SECONDS, engine::anim::Ease::ElasticOut);
    setTouchable(false);
    Time::delay(
        {this, "unlock"}, [this] { setTouchable(true); }, UNLOCK_SECONDS);
}

void JumpButton::unlock() {
    Time::clearDelay({this, "unlock"});
    setTouchable(true);
}

}  // namespace game
