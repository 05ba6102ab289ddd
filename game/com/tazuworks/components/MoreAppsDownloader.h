#pragma once
// Fetches the more-apps pictures a web content names into the cache folder
// and loads them from there; sends ASSETS_PREPARED once every picture has
// loaded or failed.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/BitmapDecoder.h"
#include "engine/display/EventDispatcher.h"

namespace pugi {
class xml_document;
}

namespace game {

class FileDownloader;

class MoreAppsDownloader : public engine::display::EventDispatcher {
public:
    static constexpr const char* ASSETS_PREPARED = "assets_prapared";

    struct ImageRecord {
        std::string id;
        std::string url;
        std::string fileName;           // as WebContent::Record names it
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

private:
    void downloadAll();
    void downloaded();
    void loadLocal();
    void loaded(std::size_t index, engine::assets::Bitmap bitmap);
    void later(std::function<void()> call);
    void prepare();

    std::filesystem::path folder_;
    int started_ = 0;
    int finished_ = 0;
    std::vector<std::unique_ptr<FileDownloader>> downloads_;
    std::unique_ptr<engine::assets::BitmapDecoder> decoder_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace game
