#pragma once
// The web-content document read from outside bytes, and the values the cache takes from it:
// timestamp, banner, store address and picture records. No network, files or application.

#include <cstddef>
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

    // The largest content read: many times a page of apps. A larger one is refused before it
    // is parsed, so that no content holds up a frame.
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    // The most picture records taken: the header's three and a page of thirty apps.
    static constexpr std::size_t MAX_RECORDS = 63;

    struct Record {
        std::string id;
        std::string url;
        std::string fileName;  // inside the cache folder, named by WebAddress; empty for no url
    };

    struct Size {
        float width = 0;
        float height = 0;
    };

    // The document; nullptr, with the reason in `why`, when the text is larger than MAX_BYTES,
    // not well-formed XML or has no root element.
    static Document parse(const std::string& text, std::string* why = nullptr);
    // The "timestamp" element's number: 0 when absent or blank, NaN when it is no number (so
    // that it never compares newer than another).
    static double timestamp(const pugi::xml_document& document);
    static std::string bannerAddress(const pugi::xml_document& document);
    // The banner element's "width" and "height" attributes; 0 for each one absent.
    static Size bannerSize(const pugi::xml_document& document);
    // The "appstore" element's address; empty when none.
    static std::string storeAddress(const pugi::xml_document& document);
    // Header pictures first, then each group's apps in document order, icon before cover; the
    // first MAX_RECORDS of them, with the number of those past it in `leftOut`.
    static std::vector<Record> records(const pugi::xml_document& document,
                                       std::size_t* leftOut = nullptr);
};

}  // namespace game
