#pragma once
// Fetches the more-apps pictures a web content names into the cache folder
// and loads them from there; sends ASSETS_PREPARED once every picture has
// loaded or failed.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/display/EventDispatcher.h"

namespace pugi {
class xml_document;
}

namespace game {

class MoreAppsDownloader : public engine::display::EventDispatcher {
public:
    static constexpr const char* ASSETS_PREPARED = "assets_prapared";

    struct ImageRecord {
        std::string id;
        std::string url;
        std::string fileName;  // inside the cache folder, never taken from remote text as is
        engine::assets::Bitmap bitmap;  // empty until loaded, and when the picture failed
    };

    // The one most recently constructed.
    static MoreAppsDownloader* instance;

    MoreAppsDownloader();
    ~MoreAppsDownloader() override;

    // Appends the document's picture records; downloads them first unless `localOnly`.
    void load(std::shared_ptr<const pugi::xml_document> xml, bool localOnly = false);

    std::shared_ptr<const pugi::xml_document> xml;
    std::vector<ImageRecord> allImages;
    bool prepared = false;
};

}  // namespace game
