#pragma once
// Fetches the more-apps pictures a web content names into the cache folder
// and loads them from there; sends ASSETS_PREPARED once every picture has
// loaded or failed. It takes the content's first WebContent::MAX_RECORDS
// records, downloads a few at a time until WebPicture::MAX_TOTAL_BYTES are
// stored, and checks, reads and decodes one picture at a time on a thread of
// its own within the bounds of WebPicture; what lies past them is left out,
// with one log line.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/display/EventDispatcher.h"

namespace pugi {
class xml_document;
}

namespace engine::app {
class SerialWorker;
}

namespace game {

class FileDownloader;

class MoreAppsDownloader : public engine::display::EventDispatcher {
public:
    static constexpr const char* ASSETS_PREPARED = "assets_prapared";
    // Downloads under way at once.
    static constexpr int MAX_DOWNLOADS = 4;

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

    // What loading one cached picture came to.
    struct Outcome {
        engine::assets::Bitmap bitmap;
        std::string why;       // why there is no bitmap
        bool leftOut = false;  // past the bounds of all the pictures
    };

private:
    void appendRecords();
    void downloadAll();
    void startDownloads();
    void downloaded(std::size_t bytes);
    void loadLocal();
    void loaded(std::size_t index, Outcome outcome);
    void later(std::function<void()> call);
    void prepare();

    std::filesystem::path folder_;
    int started_ = 0;
    int finished_ = 0;
    std::size_t next_ = 0;     // the next record to download
    std::size_t stored_ = 0;   // the bytes this content's downloads have stored
    std::size_t leftOut_ = 0;  // pictures past the bounds of all, in this load
    std::vector<std::unique_ptr<FileDownloader>> downloads_;
    // Last, so destroyed first: its jobs end before the members their results reach.
    std::unique_ptr<engine::app::SerialWorker> worker_;
};

}  // namespace game
