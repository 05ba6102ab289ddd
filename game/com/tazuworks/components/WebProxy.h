#pragma once
// The web-content cache: keeps a local copy, in "dwn/" of the storage folder,
// of the remote web-content file and of the pictures it names, refreshes
// them once per run, loads the banner picture and reports completion once.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/assets/Bitmap.h"
#include "engine/render/Rect.h"

namespace pugi {
class xml_document;
}

namespace game {

class MoreAppsDownloader;

class WebProxy {
public:
    // Throws std::logic_error("Error: Instantiation failed") once the service has started.
    WebProxy();

    // Settings, set before or right after init.
    static std::string webcontentUrl;
    static bool allwaysUpdate;
    static bool verbose;
    static std::function<void(const std::string&)> loger;

    // Throws std::invalid_argument("Error: webcontentUrl cannot be null") for an empty address;
    // the first successful call starts the check, later calls do nothing.
    static void init();
    // Logs, forgets both documents and runs the check again; its completion calls onUpdateBanner.
    static void update();
    // Whether init has started the check in this run.
    static bool started();

    // Results.
    static bool isComplete;
    // The banner picture; empty until the check has completed with one.
    static std::shared_ptr<const engine::assets::Bitmap> miniBanerBitmap;
    // Width and height from the banner element's attributes; 0 by 0 until then.
    static engine::render::Rect miniBannerSize;
    static std::function<void()> onComplete;
    static std::function<void()> onUpdateBanner;

    // The web content as last read from the cache; nullptr until one has been read.
    static std::shared_ptr<const pugi::xml_document> getXml();
    // One log line: "2:[WEB]" followed by the values joined by commas.
    static void print(const std::string& line);
    static void print(std::initializer_list<std::string> values);

    // The store address the web content names in its "appstore" element; empty when none.
    static std::string storeAddress();

    // Forgets everything of this run (for tests); the cache folder stays.
    static void reset();
};

}  // namespace game
