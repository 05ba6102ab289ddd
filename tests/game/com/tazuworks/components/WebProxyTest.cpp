// The web-content cache against a loopback HTTP server: what lands in "dwn/", what the
// server is asked for and which callbacks run, for each situation a start can meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/net/UrlLoader.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/MoreAppsDownloader.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebContent.h"
#include "game/com/tazuworks/components/WebPicture.h"
#include "game/com/tazuworks/components/WebProxy.h"
#include "game/window/Final.h"
#include "tests/support/HostilePng.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TestAuthority.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPictures.h"

using game::FileDownloader;
using game::MoreAppsDownloader;
using game::WebProxy;
namespace fs = std::filesystem;
using engine::app::Files;

namespace {

const fs::path kFixtures = fs::path(FIXTURES_DIR) / "webcontent";
// The picture paths the server answers and whose requests are counted.
const char* kPictures[] = {"/banner.png", "/header.png", "/header_tall.png", "/app1.png",
                           "/covers/app2.png"};

// Replaces every occurrence and resumes after the inserted value, so a value that contains the key
// is not expanded again. The key must not be empty, or the loop would not end; a key that is
// absent leaves the text as it was.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// A web content naming a banner and, as its apps' icons, the given picture addresses.
std::string contentWithPictures(const std::string& base, const std::vector<std::string>& urls) {
    // Ids follow the position in the list, a0, a1 and so on, and the tests find records by them.
    // An empty address still yields an app with an empty icon element.
    std::string apps;
    for (std::size_t i = 0; i < urls.size(); ++i)
        apps += "<app id=\"a" + std::to_string(i) + "\"><icon>" + urls[i] + "</icon></app>";
    return "<content><timestamp>1</timestamp><minibaner>" + base + "/banner.png</minibaner>" +
           "<more_apps><apps title=\"t\">" + apps + "</apps></more_apps></content>";
}

// A well-formed comment that takes a content past its size bound.
std::string bigComment() {
    // The spaces alone reach the bound, so the markup around them goes past it. The opening tag at
    // the end is there because this text replaces that tag, which keeps the document well-formed
    // and leaves its size as the only ground for refusal.
    return "<!--" + std::string(game::WebContent::MAX_BYTES, ' ') + "--><more_apps>";
}

// What one start reported, as counts, so that a callback running twice is told from one running
// once.
struct Seen {
    int completes = 0;
    int prepares = 0;
    std::vector<std::string> log;
};

// Public, so that the rows of a table can arrange a case through it.
class WebContentTest : public ::testing::Test {
public:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        storage = fs::temp_directory_path() / ("webcontent-" + std::to_string(::getpid()));
        fs::remove_all(storage);
        fs::create_directories(storage);
        Files::setStorageDir(storage);
        FileDownloader::useLoader(&loader);
        serveFixtures();
        fresh();
    }
    void TearDown() override {
        // The proxy, the loader and the storage folder are process-wide settings. The loader is a
        // member of this fixture, so the pointer to it must be withdrawn before the fixture goes.
        WebProxy::reset();
        FileDownloader::useLoader(nullptr);
        Files::setStorageDir({});
        fs::remove_all(storage);
    }

    // Forgets the run (as a new start does); the cache folder stays.
    void fresh() {
        // Reset comes first, then the settings a run needs: plain http, because the loopback
        // server speaks it, and the address of the current server, which changes whenever a table
        // row makes a new one.
        WebProxy::reset();
        game::WebAddress::allowHttp = true;
        WebProxy::webcontentUrl = server->url("/webcontent.xml");
    }
    void serveFixtures() {
        for (const char* path : kPictures) {
            std::string name = fs::path(path).filename().string();
            // The tall header has no fixture of its own. It gets the header's bytes under a
            // separate path, so its requests are still counted apart.
            if (name == "header_tall.png") name = "header.png";
            server->route(path, Route(200, Files::readText(kFixtures / name).value_or("")));
        }
        serveContent(content(7));
    }
    std::string content(int timestamp) {
        std::string text = Files::readText(kFixtures / "webcontent.xml").value_or("");
        // The addresses inside the content are those of the current server, so a content has to be
        // built after the server it is meant for.
        return replaced(replaced(text, "{base}", server->url("")), "{timestamp}",
                        std::to_string(timestamp));
    }
    void serveContent(const std::string& text) {
        // Remembered so that a test can tell whether the cached file is what the server offers now
        // or something older.
        served = text;
        server->route("/webcontent.xml", Route(200, text));
    }

    // One turn of the program: transfers move first, then the queue is emptied, so work queued by
    // a finished transfer can run in the same turn.
    void pump() {
        loader.pump();
        engine::app::MainQueue::shared().drain();
    }
    // Starts the check and lets it run until it has settled: what is awaited has come and
    // nothing is in flight.
    Seen start(bool awaitCompletion = true, bool awaitPrepared = true) {
        // The two flags say which callbacks to wait for. A case in which one must not come passes
        // false, since waiting for it would only run into the time limit.
        Seen seen;
        WebProxy::onComplete = [&] { ++seen.completes; };
        WebProxy::loger = [&](const std::string& line) { seen.log.push_back(line); };
        WebProxy::init();
        // The listener is added after init, which is early enough only because nothing is reported
        // within that call; the next check holds that rule.
        MoreAppsDownloader::instance->addEventListener(
            MoreAppsDownloader::ASSETS_PREPARED, [&](engine::display::Event&) { ++seen.prepares; });
        EXPECT_EQ(seen.completes + seen.prepares, 0);  // never inside init
        auto settled = [&] {
            return loader.pending() == 0 && engine::app::MainQueue::shared().empty() &&
                   (seen.completes || !awaitCompletion) && (seen.prepares || !awaitPrepared);
        };
        EXPECT_TRUE(pumpUntil([&] { pump(); }, settled));
        // Pumping goes on after everything has settled, so a second completion or a stray request
        // still gets counted.
        pumpFor([&] { pump(); }, std::chrono::milliseconds(300));
        return seen;
    }
    // A first run against the server, to leave a full cache behind.
    void seedCache(int timestamp) {
        // The seeding run's own requests stay in the server's counters, so a caller that counts
        // must take a reading after this and subtract it. The closing call forgets the run but
        // leaves its files.
        serveContent(content(timestamp));
        start();
        ASSERT_TRUE(WebProxy::miniBanerBitmap);
        fresh();
    }

    std::map<std::string, int> requests() const {
        // Known paths start at zero, so a path that should not be asked for is compared as well.
        std::map<std::string, int> counts = {{"/webcontent.xml", 0}};
        for (const char* path : kPictures) counts[path] = 0;
        for (auto& [path, count] : counts) count = server->requests(path);
        return counts;
    }
    std::set<std::string> cacheFiles() const {
        std::set<std::string> names;
        // A run that stored nothing may have made no folder, and iterating over a missing one
        // would throw. The answer is then an empty set.
        if (fs::exists(storage / "dwn"))
            for (const auto& entry : fs::directory_iterator(storage / "dwn"))
                names.insert(entry.path().filename().string());
        return names;
    }
    static int pictureFiles(const std::set<std::string>& names) {
        // Picture files are named by 32 lowercase hex digits and one of four extensions, never by
        // text from the address. Any name besides these and the two fixed ones fails the test
        // here.
        static const std::regex hashed("[0-9a-f]{32}\\.(png|jpg|jpeg|img)");
        int count = 0;
        for (const auto& name : names) {
            if (name == "webcontent.xml" || name == "minibaner.png") continue;
            EXPECT_TRUE(std::regex_match(name, hashed)) << name;
            ++count;
        }
        return count;
    }
    static int loadedPictures() {
        // Counts records, not files: two records showing the same picture count twice, so this
        // number can exceed that of the stored files.
        int count = 0;
        for (const auto& record : MoreAppsDownloader::instance->allImages)
            count += !record.bitmap.empty();
        return count;
    }

    fs::path storage;
    std::string served;  // the web content the server answers
    // Made anew for each row of a table: the server takes a bounded number of connections.
    std::unique_ptr<TestHttpServer> server = std::make_unique<TestHttpServer>();
    engine::net::UrlLoader loader;
};

}  // namespace

TEST_F(WebContentTest, EachStartKeepsTheCacheSoundAndReportsOnce) {
    // The picture paths make 1 + 1 + 2 + 1 = 5 requests for four addresses, which matches the four
    // files and five loaded records expected below. The banner is counted apart from them.
    const std::map<std::string, int> everything = {{"/webcontent.xml", 1}, {"/banner.png", 1},
                                                   {"/header.png", 1},     {"/header_tall.png", 1},
                                                   {"/app1.png", 2},       {"/covers/app2.png", 1}};
    const std::map<std::string, int> contentOnly = {{"/webcontent.xml", 1}};
    auto twice = everything;
    // Where a cached file exists, the content is fetched once to compare and once more to update;
    // the pictures are still fetched once.
    twice["/webcontent.xml"] = 2;
    // Completion and banner are separate because a run can complete without a banner, for instance
    // when the server sends something that is not a picture.
    struct Outcome {
        bool completes, banner;
        int pictureFiles;  // files in "dwn/" besides the content and the banner
        int loaded;        // more-apps records with a picture
        bool prepared;
        bool contentCached;  // "dwn/webcontent.xml" holds what the server serves now
    };
    // The served content's banner and pictures, cached and loaded.
    const Outcome everythingKept{true, true, 4, 5, true, true};
    // The same, but the cache holds what it held before, not what is served now.
    const Outcome earlierKept{true, true, 4, 5, true, false};
    // The pictures without a banner.
    const Outcome noBanner{true, false, 4, 5, true, true};
    // Completion with nothing cached nor loaded.
    const Outcome nothing{true, false, 0, 0, false, false};
    // Arrange runs after any seeding and right before the start, so it can change the server, the
    // settings or the cached files. A path missing from asked means that no request is allowed for
    // it.
    struct Row {
        const char* what;
        std::optional<int> cached;  // the timestamp of a cache left by an earlier run
        std::function<void(WebContentTest&)> arrange;
        std::map<std::string, int> asked;  // requests per path in this run
        Outcome is;
    };
    // A bad answer must not cost the cache: without a timestamp, with a word in its place or with
    // an HTML page instead, the run completes from the earlier files. With nothing cached the run
    // still completes, but loads nothing. Offline rows name port 1 on loopback, so the test
    // server's counters stay still.
    const std::vector<Row> rows = {
        {"first run", {}, [](auto&) {}, everything, everythingKept},
        {"cached, newer remote", 7, [](auto& t) { t.serveContent(t.content(8)); }, twice,
         everythingKept},
        {"cached, always update", 7, [](auto&) { WebProxy::allwaysUpdate = true; }, twice,
         everythingKept},
        {"cached, equal timestamps", 7, [](auto&) {}, contentOnly, everythingKept},
        {"cached, remote timestamp missing", 7,
         [](auto& t) { t.serveContent(replaced(t.content(0), "<timestamp>0</timestamp>", "")); },
         contentOnly, earlierKept},
        {"cached, remote timestamp no number", 0,
         [](auto& t) { t.serveContent(replaced(t.content(0), ">0<", ">soon<")); }, contentOnly,
         earlierKept},
        {"offline, cached",
         7,
         [](auto&) { WebProxy::webcontentUrl = "http://127.0.0.1:1/webcontent.xml"; },
         {},
         everythingKept},
        {"offline, nothing cached",
         {},
         [](auto&) { WebProxy::webcontentUrl = "http://127.0.0.1:1/webcontent.xml"; },
         {},
         nothing},
        {"404, nothing cached",
         {},
         [](auto& t) { t.server->route("/webcontent.xml", Route(404, "gone")); },
         contentOnly,
         nothing},
        {"HTML page, nothing cached",
         {},
         [](auto& t) { t.serveContent("<html><body>Sign in<br></body>"); },
         contentOnly,
         nothing},
        {"HTML page, cached", 7, [](auto& t) { t.serveContent("<!doctype html><p>hi"); },
         contentOnly, earlierKept},
        {"content cut mid-way",
         {},
         [](auto& t) {
             // A body that breaks off must not count as a content, so no picture is asked for
             // afterwards.
             t.server->route("/webcontent.xml", Route(200, t.content(7)).cutOffAfter(100));
         },
         contentOnly,
         nothing},
        {"banner cut mid-way: no completion, no banner file",
         {},
         [](auto& t) {
             // A broken transfer differs from a whole body that is no picture: here completion
             // stays away, while the rows that follow complete without a banner. The other
             // pictures are prepared either way.
             t.server->route("/banner.png",
                             Route(200, Files::readText(kFixtures / "banner.png").value_or(""))
                                 .cutOffAfter(20));
         },
         everything,
         {false, false, 4, 5, true, true}},
        {"banner not a picture",
         {},
         [](auto& t) { t.server->route("/banner.png", Route(200, "<html>")); },
         everything,
         noBanner},
        {"banner a GIF",
         {},
         [](auto& t) { t.server->route("/banner.png", Route(200, "GIF89a\x10\0\x04\0")); },
         everything,
         noBanner},
        {"banner a JPEG",
         {},
         [](auto& t) {
             // The bytes decide, not the extension: a JPEG behind a .png address is accepted. It
             // is 16 wide like the fixture banner, so the width check below fits both.
             t.server->route("/banner.png", Route(200, testsupport::jpegOf(16, 4, 0x80c040)));
         },
         everything,
         everythingKept},
        {"content past its size bound, nothing cached",
         {},
         [](auto& t) { t.serveContent(replaced(t.content(7), "<more_apps>", bigComment())); },
         contentOnly,
         nothing},
        {"cached content past its size bound, offline",
         {},
         [](auto& t) {
             // The file is written by hand because a run would refuse to store such a content. The
             // folder was wiped for this row and a file stream does not create one.
             fs::create_directories(t.storage / "dwn");
             std::ofstream(t.storage / "dwn/webcontent.xml")
                 << replaced(t.content(7), "<more_apps>", bigComment());
             WebProxy::webcontentUrl = "http://127.0.0.1:1/webcontent.xml";
         },
         {},
         nothing},
        {"banner cannot be stored",
         {},
         [](auto& t) { fs::create_directories(t.storage / "dwn/minibaner.png/held"); },
         everything,
         noBanner},
        {"not an https content address",
         {},
         [](auto&) { game::WebAddress::allowHttp = false; },
         {},
         nothing},
        {"cached content not well-formed, online",
         {},
         [](auto& t) {
             fs::create_directories(t.storage / "dwn");
             // The broken file carries a higher timestamp than the served 7. It must not pass for
             // a newer cache, so the content is fetched and stored again.
             std::ofstream(t.storage / "dwn/webcontent.xml") << "<content><timestamp>9";
         },
         twice,
         everythingKept},
        {"cached content not well-formed, offline",
         {},
         [](auto& t) {
             fs::create_directories(t.storage / "dwn");
             // The same broken file with no server to replace it: the run completes with nothing
             // loaded.
             std::ofstream(t.storage / "dwn/webcontent.xml") << "<content><timestamp>9";
             WebProxy::webcontentUrl = "http://127.0.0.1:1/webcontent.xml";
         },
         {},
         nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The order matters: the routes need the new server, fresh() needs its address, and
        // seeding needs both.
        fs::remove_all(storage);
        server = std::make_unique<TestHttpServer>();
        serveFixtures();
        fresh();
        if (row.cached) seedCache(*row.cached);
        // Read after seeding, so only this run's requests count. With equal timestamps the content
        // stands at 1 here and at 2 afterwards, which gives the 1 expected.
        auto before = requests();
        row.arrange(*this);
        const Outcome& is = row.is;
        Seen seen = start(is.completes, is.prepared);

        auto after = requests();
        for (const auto& [path, count] : after)
            EXPECT_EQ(count - before[path], row.asked.count(path) ? row.asked.at(path) : 0) << path;
        EXPECT_EQ(seen.completes, is.completes ? 1 : 0);
        EXPECT_EQ(WebProxy::isComplete, is.completes);
        EXPECT_EQ(WebProxy::miniBanerBitmap != nullptr, is.banner);
        if (is.banner) {
            EXPECT_EQ(WebProxy::miniBanerBitmap->width(), 16);
        }
        auto files = cacheFiles();
        EXPECT_EQ(pictureFiles(files), is.pictureFiles);
        // Asks for a regular file, because one row puts a folder under the banner's name to make
        // storing it fail.
        EXPECT_EQ(fs::is_regular_file(storage / "dwn/minibaner.png"), is.banner);
        EXPECT_EQ(loadedPictures(), is.loaded);
        EXPECT_EQ(MoreAppsDownloader::instance->prepared, is.prepared);
        EXPECT_EQ(seen.prepares, is.prepared ? 1 : 0);
        // A missing file reads as empty text, which never equals the served content.
        EXPECT_EQ(Files::readText(storage / "dwn/webcontent.xml").value_or("") == served,
                  is.contentCached);
        // The second half covers runs that kept an earlier content: the file differs from what is
        // served now, yet a document and its banner are loaded.
        EXPECT_EQ(WebProxy::getXml() != nullptr, is.contentCached || is.banner);
        fresh();
    }
}

TEST_F(WebContentTest, HostilePictureAddressesNeitherNameNorShareNorEscapeTheirFiles) {
    const std::string base = server->url("");
    const std::string red = Files::readText(kFixtures / "app1.png").value_or("");
    const std::string green = Files::readText(kFixtures / "app2.png").value_or("");
    // The question mark and the encoded "../" would matter if cache names were built from the
    // address. The two same.png paths share a file name but hold different pictures.
    server->route("/x?y", Route(200, red));
    server->route("/%2F..%2Fz", Route(200, green));
    server->route("/a/same.png", Route(200, red));
    server->route("/b/same.png", Route(200, green));
    serveContent(
        contentWithPictures(base, {base + "/pics/..", "", base + "/webcontent.xml", base + "/x?y",
                                   base + "/%2F..%2Fz", base + "/a/same.png", base + "/b/same.png",
                                   "file:///etc/passwd", base + "/minibaner.png"}));
    // Of the nine icons only a3 to a6 can be stored. The others are empty, not answered with a
    // picture, or not a web address.
    Seen seen = start();

    EXPECT_EQ(seen.completes, 1);
    EXPECT_EQ(seen.prepares, 1);
    // Anything beside "dwn" would mean that an address had led a file out of the cache folder.
    for (const auto& entry : fs::directory_iterator(storage))
        EXPECT_EQ(entry.path().filename(), "dwn");
    auto files = cacheFiles();
    EXPECT_EQ(pictureFiles(files), 4);
    int pngs = 0, others = 0;
    for (const auto& name : files) {
        // A hashed name is 32 digits plus ".png", 36 characters, so the shorter minibaner.png is
        // not counted.
        pngs += name.size() == 36 && name.ends_with(".png");
        others += name.ends_with(".img");
    }
    EXPECT_EQ(pngs, 2);
    // The addresses /x?y and /%2F..%2Fz end in no known picture extension, so their files get
    // .img.
    EXPECT_EQ(others, 2);
    // Two icon addresses end in the names of the cache's own files. Both files must still hold the
    // served content and the real banner.
    EXPECT_EQ(Files::readText(storage / "dwn/webcontent.xml").value_or(""), served);
    EXPECT_EQ(Files::readText(storage / "dwn/minibaner.png").value_or(""),
              Files::readText(kFixtures / "banner.png").value_or(""));
    for (const char* path : {"/x?y", "/%2F..%2Fz", "/a/same.png", "/b/same.png", "/minibaner.png"})
        EXPECT_EQ(server->requests(path), 1) << path;
    EXPECT_EQ(server->requests("/webcontent.xml"), 2);  // the content, and once as a "picture"

    const auto& images = MoreAppsDownloader::instance->allImages;
    auto bitmapOf = [&](const std::string& id) -> const engine::assets::Bitmap& {
        // The result is dereferenced without a check, so the id must be one from the list above.
        return std::find_if(images.begin(), images.end(), [&](auto& r) { return r.id == id; })
            ->bitmap;
    };
    EXPECT_TRUE(bitmapOf("a0").empty());
    EXPECT_TRUE(bitmapOf("a1").empty());
    EXPECT_TRUE(bitmapOf("a2").empty());
    EXPECT_FALSE(bitmapOf("a3").empty());
    EXPECT_FALSE(bitmapOf("a4").empty());
    // One picture is red and the other green, so equal pixels would mean that the two addresses
    // shared a file.
    EXPECT_NE(bitmapOf("a5").getPixel(0, 0), bitmapOf("a6").getPixel(0, 0));
    EXPECT_TRUE(bitmapOf("a7").empty());
}

TEST_F(WebContentTest, AFirstRunLogsEachStepInOrderAndAMalformedCacheOneLine) {
    Seen seen = start();
    std::vector<std::string> steps;
    // Picture downloads may finish in any order, so their lines are left out and only the main
    // sequence is compared exactly.
    for (const auto& line : seen.log)
        if (line.find("[MPS]") == line.npos && line.find("assetLoaded") == line.npos)
            steps.push_back(line);
    const std::string dwn = (storage / "dwn").string();
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "2:[WEB]ContentXmlUrl ::" + dwn + "/data.xml",
                         "2:[WEB]First loading",
                         "2:[WEB]Updating web content",
                         "2:[WEB]-- complete updating web content",
                         "2:[WEB]Loading local webcontent.xml file",
                         "2:[WEB]-- complete loading local webcontent.xml file "
                         "-----------------------",
                         "2:[WEB]Updating web assets",
                         "2:[WEB]appFile::" + dwn + "/minibaner.png",
                         "2:[WEB]-- complete updating web assets",
                         "2:[WEB]Loading local assets",
                         "2:[WEB]Local assets:," + dwn + "/minibaner.png",
                         "2:[WEB]COMPLETE,[object Bitmap],null",
                     }));
    EXPECT_EQ(std::count(seen.log.begin(), seen.log.end(),
                         "2:[WEB][MPS] complete creating ,moreapps assets"),
              1);
    EXPECT_EQ(WebProxy::miniBannerSize, (engine::render::Rect{0, 0, 160, 40}));

    fresh();
    // The folder is still there from the first run, and this overwrites its content. With the
    // address pointing nowhere, the broken file is all the second run can read.
    std::ofstream(storage / "dwn/webcontent.xml") << "<content><timestamp>";
    WebProxy::webcontentUrl = "http://127.0.0.1:1/webcontent.xml";
    // The run completes but prepares no pictures, so preparation is not awaited.
    seen = start(true, false);
    EXPECT_EQ(seen.completes, 1);
    EXPECT_EQ(std::count_if(seen.log.begin(), seen.log.end(),
                            [](auto& line) { return line.find("well-formed") != line.npos; }),
              1);
}

TEST_F(WebContentTest, InitStartsOnceAndUpdateRunsTheCheckAgain) {
    WebProxy::webcontentUrl.clear();
    // A refused init must leave the proxy unstarted; the update that follows then only logs that
    // and does nothing else.
    EXPECT_THROW(WebProxy::init(), std::invalid_argument);
    EXPECT_FALSE(WebProxy::started());
    std::vector<std::string> lines;
    WebProxy::loger = [&](const std::string& line) { lines.push_back(line); };
    WebProxy::update();
    EXPECT_EQ(lines, (std::vector<std::string>{"2:[WEB]---- UPDATE -----",
                                               "2:[WEB]-- not started still"}));

    fresh();
    Seen seen = start();
    ASSERT_EQ(seen.completes, 1);
    EXPECT_THROW(WebProxy(), std::logic_error);
    // A second init does nothing, as the request counts at the end confirm.
    WebProxy::init();
    int updates = 0;
    WebProxy::onUpdateBanner = [&] { ++updates; };
    WebProxy::update();
    EXPECT_TRUE(pumpUntil([&] { pump(); }, [&] { return updates > 0; }));
    pumpFor([&] { pump(); }, std::chrono::milliseconds(200));
    // The timestamps are equal, so the update reports the banner once without fetching it again,
    // and the completion callback does not run a second time.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(seen.completes, 1);
    EXPECT_EQ(server->requests("/webcontent.xml"), 2);  // the first run, then the comparison
    EXPECT_EQ(server->requests("/banner.png"), 1);
}

TEST_F(WebContentTest, AContentWithoutPicturesIsPreparedATurnLater) {
    auto document = std::make_shared<pugi::xml_document>();
    document->load_string("<content><more_apps><apps title=\"none\"/></more_apps></content>");
    // A downloader of its own, independent of the proxy's run. The listener is added before load.
    MoreAppsDownloader downloader;
    int prepares = 0;
    downloader.addEventListener(MoreAppsDownloader::ASSETS_PREPARED,
                                [&](engine::display::Event&) { ++prepares; });
    downloader.load(document);
    // Even with nothing to fetch, load returns first and the event follows from the queue, so
    // callers meet the same order as with pictures.
    EXPECT_FALSE(downloader.prepared);
    EXPECT_TRUE(pumpUntil([&] { pump(); }, [&] { return downloader.prepared; }));
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(downloader.allImages.size(), 3u);  // the header's three, without addresses
    EXPECT_FALSE(fs::exists(storage / "dwn"));
}

TEST_F(WebContentTest, TheStoreAddressComesFromTheContentElseTheSettingAndIsAlwaysWeb) {
    fs::path app = storage / "app";
    fs::create_directories(app);
    // The setting lies in a folder beside "dwn", so clearing the cache between rows leaves it
    // alone.
    std::ofstream(app / "setup.xml")
        << "<data><appstore>https://store.example/setting</appstore></data>";
    engine::app::Files::setAppDir(app);
    game::SetupProxy::reset();
    game::SetupProxy::init("setup.xml");
    ASSERT_TRUE(pumpUntil([&] { pump(); }, [] { return game::SetupProxy::loaded(); }));
    EXPECT_EQ(game::Final::storeAddress(), "https://store.example/setting");  // no content yet

    struct Row {
        const char* element;  // nullptr: none
        const char* address;
    };
    // The content's address wins, and the setting is used only where the element is absent. An
    // address that is present but not a web one gives an empty result rather than falling back.
    for (const Row& row : {Row{"https://store.example/content", "https://store.example/content"},
                           Row{nullptr, "https://store.example/setting"},
                           Row{"javascript:alert(1)", ""}, Row{"file:///etc/passwd", ""}}) {
        SCOPED_TRACE(row.element ? row.element : "none");
        // Every row serves timestamp 7, and equal timestamps keep the cached file. Without this
        // removal the later rows would go on reading the first row's address.
        fs::remove_all(storage / "dwn");
        std::string text = content(7);
        // Must match the fixture's text exactly, since a key that is not found leaves the content
        // unchanged.
        const std::string fixtureStore = "<appstore>https://store.example/developer</appstore>";
        serveContent(
            replaced(text, fixtureStore,
                     row.element ? "<appstore>" + std::string(row.element) + "</appstore>" : ""));
        start();
        EXPECT_EQ(game::Final::storeAddress(), row.address);
        fresh();
    }
    game::SetupProxy::reset();
    engine::app::Files::setAppDir({});
}

namespace {

// A 1 x 1 PNG made `bytes` long by a text chunk.
std::string paddedPng(std::size_t bytes) {
    std::string png = testsupport::pngOf(1, 1, 0xff0000);
    // A PNG chunk takes 12 bytes besides its data: length, type and checksum. For a 70 byte
    // picture and a target of 1000 the text gets 918 bytes. The target must exceed the picture by
    // at least 14, or the two writes below have no room and a smaller difference wraps.
    std::vector<uint8_t> text(bytes - png.size() - 12, 'x');
    // A text chunk holds a keyword, a zero byte and the text, so the first two bytes make the
    // keyword "k".
    text[0] = 'k', text[1] = 0;
    auto chunk = testsupport::pngChunk("tEXt", text);
    // The signature takes 8 bytes and the header chunk 25, so 33 is the first place where another
    // chunk may stand.
    return png.insert(33, std::string(chunk.begin(), chunk.end()));
}

}  // namespace

TEST_F(WebContentTest, PicturesStayWithinTheirBoundsAndWhatIsPastThemIsLeftOutWithOneLine) {
    using game::WebPicture;
    const std::string small = testsupport::pngOf(4, 4, 0x00ff00);
    const std::string megapixel = testsupport::pngOf(1024, 1024, 0x0000ff);
    // With a cap of 2097152 bytes this is 1892352 for each picture, so each one passes alone and
    // only the sum can go too far.
    const std::size_t nearlyCap = WebPicture::MAX_BYTES - 200 * 1024;
    // The three counts are separate because a picture can be refused at each stage: before the
    // request, before storing, or on loading from the cache.
    struct Row {
        const char* what;
        std::vector<std::string> bodies;  // served at /p0, /p1, ... and listed as apps' icons
        const char* extension;            // of the listed addresses
        int requested;                    // pictures the server was asked for
        int stored;                       // picture files in "dwn/"
        int loaded;                       // records with a bitmap
        std::vector<std::string> lines;   // each in exactly one log line
    };
    // A hundred apps and the header make 63 + 140 = 203 records, of which the first 63 reach 30
    // apps. Twelve pictures of 1024 x 1024 are all stored, but only eight are loaded. Nine 1 x 1
    // pictures near the byte cap also stop at eight, so bytes are summed as well as pixels. A 2048
    // x 1025 picture has 2099200 pixels, one row more than 2097152 allows.
    const std::vector<Row> rows = {
        {"a hundred apps",
         std::vector<std::string>(100, small),
         ".png",
         30,
         30,
         30,
         {"[MPS] Pictures past the first 63 are left out:,140"}},
        {"twelve megapixel pictures",
         std::vector<std::string>(12, megapixel),
         ".png",
         12,
         12,
         8,
         {"pixels in all are left out:,4"}},
        {"nine pictures of nearly the cap in bytes",
         std::vector<std::string>(9, paddedPng(nearlyCap)),
         ".png",
         9,
         9,
         8,
         {"pixels in all are left out:,1"}},
        {"a picture past the cap in bytes",
         {paddedPng(WebPicture::MAX_BYTES + 1)},
         ".png",
         1,
         0,
         0,
         {"body larger than 2097152 bytes"}},
        {"a picture past the cap in pixels",
         {testsupport::pngOf(2048, 1025, 0x808080)},
         ".png",
         1,
         0,
         0,
         {"a picture of 2048x1025, past 2097152 pixels"}},
        {"a GIF and a WebP",
         {"GIF89a\x01\0\x01\0", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16)},
         ".img",
         2,
         0,
         0,
         {"GIF pictures are not taken", "WebP pictures are not taken"}},
        {"JPEG icons",
         std::vector<std::string>(2, testsupport::jpegOf(8, 8, 0xc08040)),
         ".jpg",
         2,
         2,
         2,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(storage);
        server = std::make_unique<TestHttpServer>();
        serveFixtures();
        fresh();
        std::vector<std::string> urls;
        for (std::size_t i = 0; i < row.bodies.size(); ++i) {
            const std::string path = "/p" + std::to_string(i) + row.extension;
            server->route(path, Route(200, row.bodies[i]));
            urls.push_back(server->url(path));
        }
        serveContent(contentWithPictures(server->url(""), urls));
        Seen seen = start();

        int requested = 0;
        // Only the icons are summed; the banner and the content have paths of their own.
        for (std::size_t i = 0; i < urls.size(); ++i)
            requested += server->requests("/p" + std::to_string(i) + row.extension);
        EXPECT_EQ(requested, row.requested);
        EXPECT_EQ(pictureFiles(cacheFiles()), row.stored);
        EXPECT_EQ(loadedPictures(), row.loaded);
        // Refused pictures must not hold up the run: both events still come, once each.
        EXPECT_EQ(seen.prepares, 1);
        EXPECT_EQ(seen.completes, 1);
        // Exactly one line is wanted, so what is left out is reported as a sum and not picture by
        // picture.
        for (const std::string& line : row.lines)
            EXPECT_EQ(std::count_if(seen.log.begin(), seen.log.end(),
                                    [&](auto& logged) { return logged.find(line) != line.npos; }),
                      1)
                << line;
        fresh();
    }
}

// Over https alone, as a run without the tests' plain http goes: the loader trusts the test
// authority only, and a redirect to plain http is never sent.
TEST_F(WebContentTest, OverHttpsATrustedServerIsStoredAndNothingElseIs) {
    // The loader is given only the first authority's certificate, so a server signed by the second
    // must be refused.
    TestAuthority authority, stranger;
    TestHttpServer plain;
    plain.route("/plain.png", Route(200, testsupport::pngOf(2, 2, 0x00ff00)));
    engine::net::LoadLimits limits;
    limits.caFile = authority.file();
    engine::net::UrlLoader tlsLoader(limits);
    FileDownloader::useLoader(&tlsLoader);
    struct Row {
        const char* what;
        const TestAuthority& signer;
        const char* path;
        bool stored;
        int plainRequests;
    };
    const Row rows[] = {
        {"a good https fetch", authority, "/pic.png", true, 0},
        {"an untrusted certificate", stranger, "/pic.png", false, 0},
        {"a redirect to http", authority, "/to-http", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set again in each row, because the fixture switches plain http on for the other tests.
        game::WebAddress::allowHttp = false;
        TestHttpServer tls(row.signer);
        tls.route("/pic.png", Route(200, testsupport::pngOf(2, 2, 0xff0000)));
        // The target exists and would answer with a picture, so its request count of zero shows
        // that the redirect was refused before anything was sent.
        tls.route("/to-http", Route(302).withHeader("Location", plain.url("/plain.png")));
        const fs::path file = storage / "dwn" / "pic.png";
        // Clears what an earlier row stored, which would otherwise look like this row's result.
        fs::remove(file);
        FileDownloader download(tls.url(row.path), file, game::WebPicture::bodyCheck);
        std::optional<std::string> failure;
        bool done = false;
        download.onComplete = [&] { done = true; };
        download.onFail = [&](const FileDownloader::Failure& f) { failure = f.text; };
        download.load();
        // The fixture's own pump drives its plain loader, so this one has to drive the TLS loader.
        auto pumpTls = [&] {
            tlsLoader.pump();
            engine::app::MainQueue::shared().drain();
        };
        EXPECT_TRUE(pumpUntil(pumpTls, [&] { return done || failure.has_value(); }));
        EXPECT_EQ(done, row.stored) << failure.value_or("");
        EXPECT_EQ(fs::exists(file), row.stored);
        EXPECT_EQ(plain.requests("/plain.png"), row.plainRequests);
    }
    // The TLS loader is local and ends with this test, so the shared pointer goes back to the
    // fixture's loader first.
    FileDownloader::useLoader(&loader);
}

// A download started while its host has given no loader fails in a later turn and asks nothing.
TEST_F(WebContentTest, WithoutALoaderADownloadFailsInALaterTurnAndAsksNothing) {
    FileDownloader::useLoader(nullptr);
    const fs::path file = storage / "dwn" / "banner.png";
    FileDownloader download(server->url("/banner.png"), file, game::WebPicture::bodyCheck);
    std::optional<std::string> failure;
    download.onFail = [&](const FileDownloader::Failure& f) { failure = f.text; };
    download.load();
    // The failure comes from the queue even though it is known at once, so a caller never has its
    // callback run inside load().
    EXPECT_FALSE(failure.has_value()) << "within the call";
    // Draining the queue once is enough, since no transfer was begun and no loader has to be
    // pumped.
    engine::app::MainQueue::shared().drain();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("no URL loader"), std::string::npos) << *failure;
    EXPECT_FALSE(download.connected());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(server->requests("/banner.png"), 0);
    FileDownloader::useLoader(&loader);
}
