/*
 * Moves one black image onto whichever screen asks for it and tweens its alpha. Both fades begin
 * with lay, which sets the starting alpha, so a new fade does not depend on where the last one
 * stood.
 */
#include "game/view/FadeCover.h"

#include <memory>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace game {

using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;
using engine::display::Sprite;

namespace {
constexpr float OVERLAP = 10;
}

FadeCover::FadeCover(const engine::assets::AssetManager& assets, float w, float h) {
    auto image = std::make_unique<Image>(assets.getTexture("black_100"));
    image->setPosition(-OVERLAP, -OVERLAP);
    image->setWidth(w + 2 * OVERLAP);
    image->setHeight(h + 2 * OVERLAP);
    image_.reset(std::move(image));
}

Image& FadeCover::lay(Sprite& screen, float alpha) {
    Image& image = *image_.addTo(screen);
    // An older fade left running would go on changing the alpha set on the next line.
    TweenManager::shared().killTweensOf(image);
    image.setAlpha(alpha);
    return image;
}

void FadeCover::fadeOut(Sprite& screen, double seconds, double delay, std::function<void()> done) {
    TweenManager::shared().to(
        lay(screen, 1), seconds,
        {.to = {{Prop::alpha, 0}}, .delay = delay, .onComplete = [this, done = std::move(done)] {
             // The cover goes before done runs, so done can lay it again without having it taken
             // away.
             image_.remove();
             if (done) done();
         }});
}

// Unlike fadeOut this leaves the cover lying opaque on the screen when it ends.
void FadeCover::fadeIn(Sprite& screen, double seconds, double delay, std::function<void()> done) {
    TweenManager::shared().to(
        lay(screen, 0), seconds,
        {.to = {{Prop::alpha, 1}}, .delay = delay, .onComplete = std::move(done)});
}

Image* FadeCover::onScreen() const { return image_.onDisplay() ? image_.get() : nullptr; }

}  // namespace game
