#pragma once
// The scrolled content of the more-apps page, laid out from the web content
// and the pictures of the MoreAppsDownloader: a cover block with the header
// picture, icon, title and button, then each group's heading and its apps as
// tiles in two columns over a tiled background. Shows a spinner until both
// the pictures and the screen size are known.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/assets/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/overlay/Clip.h"
#include "game/com/tazuworks/components/IClickable.h"
#include "game/com/tazuworks/components/MoreAppsDownloader.h"

namespace pugi {
class xml_node;
}

namespace game {

class Button;
class HeaderIcon;
class PreloaderAni;

class MoreAppsContent : public engine::overlay::Clip {
public:
    static constexpr float MARGIN = 30;

    // Parts: "back", "coverback", "headerOver", "headerButton", "headtitle". Takes the
    // downloader's pictures now when they are prepared, else when it sends ASSETS_PREPARED.
    explicit MoreAppsContent(MoreAppsDownloader* downloader = MoreAppsDownloader::instance);
    ~MoreAppsContent() override;

    // Lays the content out for a screen of `width` by `height` pixels shown at `scale`.
    void resize(float width, float height, float scale);
    // Takes touches away from every link widget, and gives them back.
    void killEvents();
    void enableEvents();

    // The header picture, once built.
    engine::display::Image* headerImg = nullptr;
    std::vector<IClickable*> allClickAble;

private:
    void takePictures(const MoreAppsDownloader& downloader);
    void build();
    // Each returns the bottom of what it laid out.
    float buildCover(const pugi::xml_node& header, float tileWidth);
    // The button and the icon with the title beside it, placed from the cover block's bottom.
    Button* placeHeaderButton(const pugi::xml_node& header, float coverBottom, float tileWidth);
    HeaderIcon* placeHeaderIcon(const pugi::xml_node& header, float coverBottom, float tileWidth);
    float buildGroup(const pugi::xml_node& group, float top, float tileWidth);
    void fillBack(float height);
    // The first picture of that id; an empty bitmap when there is none.
    const engine::assets::Bitmap& picture(const std::string& id) const;

    engine::anim::Handle<MoreAppsDownloader> downloader_;
    unsigned preparedListener_ = 0;
    std::vector<MoreAppsDownloader::ImageRecord> images_;
    std::shared_ptr<const pugi::xml_document> xml_;
    PreloaderAni* spinner_ = nullptr;
    float designWidth_ = 0, designHeight_ = 0;
    bool picturesTaken_ = false, sized_ = false, built_ = false;
};

}  // namespace game
