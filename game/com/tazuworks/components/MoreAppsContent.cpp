/*
 * Lays the page out once two things are there, in either order: the downloader's pictures and XML,
 * which takePictures copies, and a screen size, which resize stores. Whichever comes second calls
 * build, and build does its work a single time. It stacks the cover and then the groups from top
 * to bottom, each step returning its bottom edge so that the next starts MARGIN below it. The
 * constructor makes the fixed parts, hidden except for the background, and the build steps fill
 * and show them. The link widgets gather in allClickAble, through which killEvents and
 * enableEvents reach them.
 */
#include "game/com/tazuworks/components/MoreAppsContent.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/display/TextField.h"
#include "engine/overlay/TiledFill.h"
#include "game/com/tazuworks/components/Button.h"
#include "game/com/tazuworks/components/ComponentArt.h"
#include "game/com/tazuworks/components/HeaderIcon.h"
#include "game/com/tazuworks/components/HeaderOver.h"
#include "game/com/tazuworks/components/Headline.h"
#include "game/com/tazuworks/components/Icon.h"
#include "game/com/tazuworks/components/PreloaderAni.h"

namespace game {

using engine::display::Event;
using engine::display::HAlign;
using engine::display::Image;
using engine::display::TextField;
using engine::display::VAlign;
using engine::overlay::Clip;
using engine::overlay::TiledFill;

namespace {
constexpr float kCoverX = 23, kCoverY = 23;
constexpr float kSpinnerY = 200;

std::string textOf(const pugi::xml_node& node, const char* child) {
    return node.child(child).text().as_string();
}

// A picture that failed stays an empty place.
engine::render::Texture textureOf(const engine::assets::Bitmap& bitmap) {
    return bitmap.empty() ? engine::render::Texture() : bitmap.toTexture();
}
}  // namespace

MoreAppsContent::MoreAppsContent(MoreAppsDownloader* downloader) : downloader_(downloader) {
    auto* back = addPart("back", std::make_unique<Clip>());
    // The fill starts with no size; resize gives it the screen's, and build stretches it to the
    // content.
    back->addPart("fill",
                  std::make_unique<TiledFill>(ComponentArt::texture("comps_Background"), 0, 0));
    addPart("coverback", std::make_unique<Clip>())->setVisible(false);
    addPart("headerOver", std::make_unique<HeaderOver>())->setVisible(false);
    addPart("headerButton", std::make_unique<Button>())->setVisible(false);
    auto* title = addPart("headtitle", std::make_unique<TextField>(1, 40, "", 26, 0x1f3f7a));
    title->setAlign(HAlign::Left, VAlign::Center);
    title->setVisible(false);
    if (!downloader) return;
    if (downloader->prepared) {
        takePictures(*downloader);
        return;
    }
    preparedListener_ =
        downloader->addEventListener(MoreAppsDownloader::ASSETS_PREPARED, [this](Event&) {
            if (auto* d = downloader_.get()) takePictures(*d);
        });
}

MoreAppsContent::~MoreAppsContent() {
    // The listener captures this page, so a downloader that outlives it must let go of the
    // listener here.
    if (auto* downloader = downloader_.get()) downloader->removeEventListener(preparedListener_);
}

void MoreAppsContent::takePictures(const MoreAppsDownloader& downloader) {
    // The first set of pictures is kept: another ASSETS_PREPARED from a later load must not change
    // images_ under a page that is already built.
    if (picturesTaken_) return;
    images_ = downloader.allImages;
    // Shares ownership of the document, so its nodes stay valid even if the downloader is gone by
    // the time build runs.
    xml_ = downloader.xml;
    picturesTaken_ = true;
    if (sized_) build();
}

void MoreAppsContent::resize(float width, float height, float scale) {
    // The layout works in unscaled units: 1260 pixels at scale 2 give a design width of 630.
    designWidth_ = width / scale;
    designHeight_ = height / scale;
    fillBack(designHeight_);
    // A second resize before the build must not add another spinner, and one after it must not
    // bring the spinner back. If the pictures are already here, build below removes the new
    // spinner within this same call.
    if (!spinner_ && !built_) {
        spinner_ = add<PreloaderAni>();
        spinner_->setPosition(designWidth_ / 2, kSpinnerY);
    }
    sized_ = true;
    if (picturesTaken_) build();
}

void MoreAppsContent::fillBack(float height) {
    part<Clip>("back")->part<TiledFill>("fill")->setFillSize(designWidth_, height);
}

const engine::assets::Bitmap& MoreAppsContent::picture(const std::string& id) const {
    // A static, so the reference returned for an unknown id stays valid after the call.
    static const engine::assets::Bitmap none;
    for (const auto& record : images_)
        if (record.id == id) return record.bitmap;
    return none;
}

void MoreAppsContent::build() {
    if (built_) return;
    built_ = true;
    if (spinner_) removeChild(spinner_);
    spinner_ = nullptr;
    pugi::xml_node moreApps;
    // Without a document this stays a null node, which pugixml lets us query: texts come out
    // empty, the loop over the groups runs zero times, and the cover is still built.
    if (xml_) moreApps = xml_->document_element().child("more_apps");
    // Two columns with a margin on both sides and between them: a width of 630 gives (630 - 30) /
    // 2 - 30 = 270, and 30 + 270 + 30 + 270 + 30 is 630 again.
    const float tileWidth = (designWidth_ - MARGIN) / 2 - MARGIN;
    float bottom = buildCover(moreApps.child("header"), tileWidth);
    float y = bottom + MARGIN;
    for (pugi::xml_node group : moreApps.children("apps")) {
        bottom = buildGroup(group, y, tileWidth);
        y = bottom + MARGIN;
    }
    // From here the background's height follows the content instead of the screen.
    fillBack(bottom + 30);
}

float MoreAppsContent::buildCover(const pugi::xml_node& header, float tileWidth) {
    const std::string id = header.attribute("id").as_string(), url = textOf(header, "url");
    // A square screen takes the vertical picture.
    const bool landscape = designWidth_ > designHeight_;
    // Inserted at the index of "headerOver", so the picture lies above "coverback" and directly
    // below the overlay that takes its clicks.
    headerImg = addChildAt(std::make_unique<Image>(textureOf(
                               picture(landscape ? "header_horizontal" : "header_vertical"))),
                           getChildIndex(part("headerOver")));
    float pictureWidth = designWidth_ - 2 * MARGIN;
    // A missing picture has no width, and the test keeps that from becoming a division by zero. On
    // a width of 630 the picture is to be 570 wide, so one of 1140 is scaled by 0.5.
    headerImg->setScale(headerImg->width() > 0 ? pictureWidth / headerImg->width() : 1);
    headerImg->setPosition(kCoverX, kCoverY);
    // Read after the scaling: the plate, the overlay and the cover's bottom all need the size as
    // shown.
    const float pw = headerImg->width(), ph = headerImg->height();

    auto* cover = part<Clip>("coverback");
    cover->setPosition(kCoverX, kCoverY);
    // The white plate reaches 60 below the picture, leaving a strip for the title and the button.
    // A picture 300 high puts the cover's bottom at 23 + 300 + 60 = 383.
    cover->add<Image>(ComponentArt::roundedRect(int(pw + 6), int(ph + 60), 20, 0xffffff));
    cover->setVisible(true);
    const float coverBottom = kCoverY + ph + 60;

    auto* over = part<HeaderOver>("headerOver");
    over->setPosition(kCoverX, kCoverY);
    over->setArea(pw, ph);
    over->setUrl(id, url);
    over->setVisible(true);
    auto* button = placeHeaderButton(header, coverBottom, tileWidth);
    auto* icon = placeHeaderIcon(header, coverBottom, tileWidth);
    // The icon was added after the button, so the button is moved back to the front.
    setChildIndex(button, numChildren() - 1);
    allClickAble.insert(allClickAble.end(), {over, button, icon});
    return coverBottom;
}

Button* MoreAppsContent::placeHeaderButton(const pugi::xml_node& header, float coverBottom,
                                           float tileWidth) {
    auto* button = part<Button>("headerButton");
    button->setScale(1.5f);
    button->setPosition(designWidth_ / 2, coverBottom - 55);
    button->setCaption(textOf(header, "button"));
    button->setUrl(header.attribute("id").as_string(), textOf(header, "url"));
    button->setVisible(true);
    // On an upright screen the button goes to the middle of the right tile column: with tiles of
    // 270 that is 60 + 405 = 465, halfway between 330 and 600.
    if (designWidth_ < designHeight_) button->setX(2 * MARGIN + 1.5f * tileWidth);
    return button;
}

HeaderIcon* MoreAppsContent::placeHeaderIcon(const pugi::xml_node& header, float coverBottom,
                                             float tileWidth) {
    auto* icon = add<HeaderIcon>();
    icon->setBitamp(picture("header"));
    icon->setUrl(header.attribute("id").as_string(), textOf(header, "url"));
    // Makes the icon 0.7 of a tile wide, 189 for a tile of 270. This comes before the placing,
    // which measures the icon's height.
    icon->setScale(tileWidth / HeaderIcon::SIZE * 0.7f);
    icon->setPosition(43, coverBottom - icon->height() - 15);

    auto* title = part<TextField>("headtitle");
    title->setPosition(icon->x() + icon->width() + 15, icon->y() + icon->height() - 38);
    // The box takes what is left of the line, but at least 1 on a very narrow screen. Beside an
    // icon 189 wide the title starts at 43 + 189 + 15 = 247 and gets 630 - 247 - 60 = 323.
    title->setBoxSize(std::max(1.0f, designWidth_ - title->x() - 2 * MARGIN), 40);
    title->setText(textOf(header, "title"));
    title->setVisible(true);
    return icon;
}

// A group without any app shows its heading alone: no row, and the next group starts one
// margin below the heading.
float MoreAppsContent::buildGroup(const pugi::xml_node& group, float top, float tileWidth) {
    auto* heading = add<Headline>(group.attribute("title").as_string());
    heading->setPosition(designWidth_ / 2, top);
    float bottom = top + heading->height();
    const float rowTop = bottom + MARGIN;
    const float scale = tileWidth / Icon::WIDTH, tileHeight = Icon::HEIGHT * scale;
    int index = 0;
    for (pugi::xml_node app : group.children("app")) {
        const std::string id = app.attribute("id").as_string();
        auto* tile = add<Icon>();
        tile->setBitamp(picture(id));
        // An app's cover picture is found under its id with "cover" appended; without such a
        // record the tile gets an empty bitmap.
        tile->setCover(picture(id + "cover"));
        tile->setUrl(id, textOf(app, "url"));
        tile->setTitle(textOf(app, "title"));
        tile->setScale(scale);
        // The remainder picks the column and the quotient the row: index 3 goes to the right
        // column of the second row.
        tile->setPosition(MARGIN + float(index % 2) * (tileWidth + MARGIN),
                          rowTop + float(index / 2) * (tileHeight + MARGIN));
        // The last tile is in the lowest row, so its bottom is the group's, even when that row
        // holds one tile.
        bottom = tile->y() + tileHeight;
        allClickAble.push_back(tile);
        ++index;
    }
    return bottom;
}

void MoreAppsContent::killEvents() {
    // The list is filled by build, so before that there is nothing to switch.
    for (IClickable* clickable : allClickAble) clickable->killTouchEvent();
}

void MoreAppsContent::enableEvents() {
    for (IClickable* clickable : allClickAble) clickable->enableTouchEvent();
}

}  // namespace game
