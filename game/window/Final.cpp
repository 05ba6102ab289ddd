/*
 * Assembles the level-end window from a picture and three buttons, pops it in and finds the store
 * address. The buttons read the public callbacks at the moment of the tap, so these can be set or
 * replaced after construction, and a button without one does nothing. show reports sceneId, which
 * therefore has to be set before it.
 */
#include "game/window/Final.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/TazuAnalytics.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/log.h"
#include "game/setParams.h"
#include "game/tools/display/SimpleButton.h"

namespace game {

using engine::anim::Prop;

Final::Final(const engine::assets::AssetManager& assets, engine::render::Rect screen) {
    auto* picture = add<engine::display::Image>(assets.getTexture("monkey_big"));
    banner_ = add<SimpleButton>(assets.getTexture("restart_banner"));
    banner_->setScale(0.95f);
    // The pivot is the picture's centre and the HUD is twice the screen, so its right edge lies
    // screen.width from that centre. The banner's origin thus stands 80 inside the edge: with a
    // picture 400 wide and a screen of 1000, x = 200 + 1000 - 80 = 1120.
    banner_->setPosition(picture->width() / 2 + screen.width - 80, 290);
    banner_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](engine::display::Event&) {
        if (storeFunction) storeFunction();
    });

    auto makeButton = [&](const char* texture, float x, const std::function<void()>& road) {
        auto button = std::make_unique<SimpleButton>(assets.getTexture(texture));
        setParams(*button, {{"x", x}, {"y", 470}, {"scaleX", 1.2}, {"scaleY", 1.2}});
        // The listener takes a copy of road, because the referenced temporary is gone once
        // makeButton returns.
        button->addEventListener(SimpleButton::TOUCH_RELEASE, [road](engine::display::Event&) {
            if (road) road();
        });
        return button;
    };
    auto replay = makeButton("map_butto_restart", 200, [this] {
        if (restartFunction) restartFunction();
    });
    auto next = makeButton("next_button", 330, [this] {
        if (nextLevelFunction) nextLevelFunction();
    });
    setPivot(picture->width() / 2, picture->height() / 2);
    replay_ = addChild(std::move(replay));
    next_ = addChild(std::move(next));
}

void Final::show(int giftCount) {
    TazuAnalytics::logGEvent("level_" + std::to_string(sceneId), "finish", std::nullopt, giftCount);
    // Set back to half size on each showing, so the pop plays again; BackOut overshoots full size
    // a little before settling.
    setScale(0.5f);
    engine::anim::TweenManager::shared().to(
        *this, 0.5,
        {.to = {{Prop::scaleX, 1}, {Prop::scaleY, 1}}, .ease = engine::anim::Ease::BackOut});
    setChildIndex(replay_, numChildren() - 1);
    setChildIndex(next_, numChildren() - 1);
}

std::string Final::storeAddress() {
    std::string address = WebProxy::storeAddress();
    if (address.empty()) address = SetupProxy::getString("appstore").value_or("");
    // An empty address is returned silently; the log below is for one that was found but is not a
    // web address.
    if (address.empty() || WebAddress::isWeb(address)) return address;
    log("store address is not an http(s) address; nothing opens");
    return "";
}

}  // namespace game
