#pragma once
// The web-content document read from outside bytes, and the values the cache takes from it:
// timestamp, banner, store address and picture records. No network, files or application.

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace game {

class WebContent {
public:
    using Document = std::shared_ptr<const pugi::xml_document>;

    struct Record {
        std::string id;
        std::string url;
        std::string fileName;  // inside the cache folder, named by WebAddress; empty for no url
    };

    struct Size {
        float width = 0;
        float height = 0;
    };

    // The document; nullptr when the text is not well-formed XML or has no root element.
    static Document parse(const std::string& text);
    // The "timestamp" element's number: 0 when absent or blank, NaN when it is no number (so
    // that it never compares newer than another).
    static double timestamp(const pugi::xml_document& document);
    static std::string bannerAddress(const pugi::xml_document& document);
    // The banner element's "width" and "height" attributes; 0 for each one absent.
    static Size bannerSize(const pugi::xml_document& document);
    // The "appstore" element's address; empty when none.
    static std::string storeAddress(const pugi::xml_document& document);
    // Header pictures first, then each group's apps in document order, icon before cover.
    static std::vector<Record> records(const pugi::xml_document& document);
};

}  // namespace game
