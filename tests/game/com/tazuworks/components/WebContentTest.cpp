// The web-content reader on hostile text the cache tests do not send: no root element, deep
// nesting, numbers out of range and laid-out addresses.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebContent.h"

using game::WebContent;

namespace {

// Gives `levels` elements, each inside the one before: nested(2) is "<n><n></n></n>".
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
    // A text that does not parse carries zero and empty values here, but they are never compared.
    // Thirty nines are one short of 1e30, far less than the gap between doubles of that size, so
    // the value reads as 1e30 itself.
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
        // A null document has nothing to read, and the readers below take a reference.
        if (!document) continue;
        EXPECT_DOUBLE_EQ(WebContent::timestamp(*document), row.timestamp);
        EXPECT_EQ(WebContent::bannerAddress(*document), row.banner);
        EXPECT_EQ(WebContent::storeAddress(*document), row.store);
    }
}

namespace {

// A content of `apps` apps, each with an icon and a cover, and no header pictures.
std::string withApps(int apps) {
    // Every app yields two records, icon first and cover second, and its number is part of both
    // the id and the addresses.
    std::string text = "<c><more_apps><apps title=\"t\">";
    for (int i = 0; i < apps; ++i)
        text += "<app id=\"a" + std::to_string(i) + "\"><icon>https://p.example/i" +
                std::to_string(i) + ".png</icon><cover>https://p.example/c" + std::to_string(i) +
                ".png</cover></app>";
    return text + "</apps></more_apps></c>";
}

}  // namespace

TEST(WebContentDocument, RecordsStopAtTheirBoundAndAContentPastItsSizeIsRefusedUnparsed) {
    struct Row {
        int apps;
        std::size_t kept, leftOut;
    };
    // Three records are there even with no apps, and each app adds two: 30 apps give 3 + 60 = 63,
    // which is the bound. With 31 there are 65, so 2 are left out; with 1000 there are 2003, so
    // 1940 are.
    for (const Row& row : {Row{0, 3, 0}, Row{30, 63, 0}, Row{31, 63, 2}, Row{1000, 63, 1940}}) {
        SCOPED_TRACE(row.apps);
        WebContent::Document document = WebContent::parse(withApps(row.apps));
        ASSERT_TRUE(document);
        // Starts at a value no row expects, so a reader that left it unwritten when nothing is
        // dropped would fail.
        std::size_t leftOut = 99;
        auto records = WebContent::records(*document, &leftOut);
        EXPECT_EQ(records.size(), row.kept);
        EXPECT_EQ(leftOut, row.leftOut);
        if (row.apps > 0) {
            // Apps count from 0, so the thirtieth is a29. Its cover coming last shows that the
            // earliest records are kept, in order, and the surplus is cut from the end.
            EXPECT_EQ(records.back().id, "a29cover");
        }
    }

    const std::string open = "<c><!--", close = "--></c>";
    struct Size {
        std::size_t bytes;
        const char* why;  // empty: parsed
    };
    for (const Size& size : {Size{WebContent::MAX_BYTES, ""},
                             Size{WebContent::MAX_BYTES + 1, "larger than 262144 bytes"}}) {
        SCOPED_TRACE(size.bytes);
        std::string why;
        // Spaces inside a comment bring the text to the exact size. The opening and closing parts
        // take 7 bytes each, so a limit of 262144 leaves 262130 spaces. Both texts are well
        // formed, which leaves length as the only ground for refusing the longer one.
        std::string text = open + std::string(size.bytes - open.size() - close.size(), ' ') + close;
        EXPECT_EQ(WebContent::parse(text, &why) != nullptr, *size.why == 0);
        EXPECT_EQ(why, size.why);
    }
    std::string why;
    // A short but broken text must give the other reason, so the caller can tell the two refusals
    // apart.
    EXPECT_FALSE(WebContent::parse("<c>", &why));
    EXPECT_EQ(why, "not well-formed XML");
}

TEST(WebAddressNames, PictureFilesAreNamedOnlyForTheFormatsTheCacheStores) {
    struct Row {
        const char* url;
        const char* extension;
    };
    // The ending is taken from the last part of the path, in lower case and without the query. A
    // dot in the host or in an earlier folder does not count, so "a.png/b" has no ending and falls
    // back to ".img", as do formats outside the stored ones.
    const Row rows[] = {
        {"https://p.example/a.png", ".png"},       {"https://p.example/a.JPG", ".jpg"},
        {"https://p.example/a.jpeg?w=2", ".jpeg"}, {"https://p.example/a.gif", ".img"},
        {"https://p.example/a.webp", ".img"},      {"https://p.example/a", ".img"},
        {"https://p.example/a.png/b", ".img"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        std::string name = game::WebAddress::cacheFileName(row.url);
        // The first 32 characters of the name are skipped, and the rest must be exactly the
        // extension. A name shorter than that would make substr throw and fail the test.
        EXPECT_EQ(name.substr(32), row.extension);
    }
}
