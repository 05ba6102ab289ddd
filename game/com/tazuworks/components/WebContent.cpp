/*
 * Parses a size-limited text into a shared, read-only XML document and draws plain values from it.
 * parse() comes first, since the other functions take the document it returns. Each of them walks
 * down from the root element; pugixml answers a missing element with a null node that reads as
 * empty text, so the lookups need no checks of their own. Nothing is kept between calls.
 */
#include "game/com/tazuworks/components/WebContent.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "game/com/tazuworks/components/WebAddress.h"

namespace game {

namespace {

pugi::xml_node root(const pugi::xml_document& document) { return document.document_element(); }

pugi::xml_node banner(const pugi::xml_document& document) {
    return root(document).child("minibaner");
}

}  // namespace

WebContent::Document WebContent::parse(const std::string& text, std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    if (text.size() > MAX_BYTES)
        return refuse("larger than " + std::to_string(MAX_BYTES) + " bytes");
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer copies the text, so the document does not depend on the caller's string
    // afterwards.
    if (!document->load_buffer(text.data(), text.size()) || !document->document_element())
        return refuse("not well-formed XML");
    return document;
}

double WebContent::timestamp(const pugi::xml_document& document) {
    std::string text = WebAddress::fromText(root(document).child("timestamp").text().get());
    if (text.empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "12" stops at the end and gives 12, while "12a" stops
    // at the "a" and gives NaN.
    return *end == '\0' ? value : std::nan("");
}

std::string WebContent::bannerAddress(const pugi::xml_document& document) {
    return WebAddress::fromText(banner(document).text().get());
}

WebContent::Size WebContent::bannerSize(const pugi::xml_document& document) {
    auto element = banner(document);
    return {element.attribute("width").as_float(0), element.attribute("height").as_float(0)};
}

std::string WebContent::storeAddress(const pugi::xml_document& document) {
    return WebAddress::fromText(root(document).child("appstore").text().get());
}

std::vector<WebContent::Record> WebContent::records(const pugi::xml_document& document,
                                                    std::size_t* leftOut) {
    std::vector<Record> records;
    std::size_t past = 0;
    auto add = [&records, &past](std::string id, const char* text) {
        // Thirty-one apps, for example, give 3 + 62 = 65 candidates: 63 are kept and 2 are counted
        // in `past`.
        if (records.size() == MAX_RECORDS) return void(++past);
        std::string url = WebAddress::fromText(text);
        std::string fileName = url.empty() ? "" : WebAddress::cacheFileName(url);
        // A picture without an address still gets a record, so it counts toward the limit too.
        records.push_back({std::move(id), std::move(url), std::move(fileName)});
    };
    auto moreApps = root(document).child("more_apps");
    auto header = moreApps.child("header");
    add("header_horizontal", header.child_value("cover_horizontal"));
    add("header_vertical", header.child_value("cover_vertical"));
    add("header", header.child_value("icon"));
    for (auto apps : moreApps.children("apps")) {
        for (auto app : apps.children("app")) {
            std::string id = app.attribute("id").value();
            add(id, app.child_value("icon"));
            add(id + "cover", app.child_value("cover"));
        }
    }
    if (leftOut) *leftOut = past;
    return records;
}

}  // namespace game
