// The web-content reader on hostile text the cache tests do not send: no root element, deep
// nesting, numbers out of range and laid-out addresses.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/com/tazuworks/components/WebContent.h"

using game::WebContent;

namespace {

std::string nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return open + close;
}

}  // namespace

TEST(WebContentDocument, HostileTextReadsAsNothingOrAsSoundValues) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        std::string text;
        bool parses;
        double timestamp;
        const char* banner;
        const char* store;
    };
    const Row rows[] = {
        {"empty", "", false, 0, "", ""},
        {"declaration and comment, no root", "<?xml version=\"1.0\"?><!-- none -->", false, 0, "",
         ""},
        {"cut inside an element", "<content><minibaner>https://b.example/", false, 0, "", ""},
        {"200 levels of nesting", "<c><timestamp>3</timestamp>" + nested(200) + "</c>", true, 3, "",
         ""},
        {"timestamp past a double's range", "<c><timestamp>1e400</timestamp></c>", true, inf, "",
         ""},
        {"timestamp of 30 digits", "<c><timestamp>" + std::string(30, '9') + "</timestamp></c>",
         true, 1e30, "", ""},
        {"blank timestamp", "<c><timestamp> \r\n\t</timestamp></c>", true, 0, "", ""},
        {"blanks around addresses",
         "<c><minibaner>\n\t https://b.example/a.png \r\n</minibaner>"
         "<appstore>  https://s.example/app\n</appstore></c>",
         true, 0, "https://b.example/a.png", "https://s.example/app"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WebContent::Document document = WebContent::parse(row.text);
        ASSERT_EQ(document != nullptr, row.parses);
        if (!document) continue;
        EXPECT_DOUBLE_EQ(WebContent::timestamp(*document), row.timestamp);
        EXPECT_EQ(WebContent::bannerAddress(*document), row.banner);
        EXPECT_EQ(WebContent::storeAddress(*document), row.store);
    }
}
