/*
 * Keeps a local copy of a web content document and its banner up to date, one check at a time.
 * With no cached file, run() downloads the content at once; otherwise it reads the cached and the
 * remote document side by side, and compare() chooses between a fresh download and the cache. A
 * download is stored, read back and then used to fetch the banner and the more-apps pictures. The
 * steps are asynchronous and share a single Check, reached through state(). Roads that finish meet
 * in complete(), which reports once per check.
 */
#include "game/com/tazuworks/components/WebProxy.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/app/Files.h"
#include "engine/assets/BitmapDecoder.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/MoreAppsDownloader.h"
#include "game/com/tazuworks/components/WebAddress.h"
#include "game/com/tazuworks/components/WebContent.h"
#include "game/com/tazuworks/components/WebPicture.h"
#include "game/log.h"

namespace game {

namespace fs = std::filesystem;
using Document = WebContent::Document;
using Bytes = std::optional<engine::app::Files::Bytes>;

std::string WebProxy::webcontentUrl;
bool WebProxy::allwaysUpdate = false;
bool WebProxy::verbose = false;
std::function<void(const std::string&)> WebProxy::loger;
// Set by complete() just before the callback runs. update() leaves it as it is; reset() clears it.
bool WebProxy::isComplete = false;
// Survives update(), so a later check that stays with the cache finds the banner here and does not
// decode it again.
std::shared_ptr<const engine::assets::Bitmap> WebProxy::miniBanerBitmap;
engine::render::Rect WebProxy::miniBannerSize;
std::function<void()> WebProxy::onComplete;
std::function<void()> WebProxy::onUpdateBanner;

namespace {

// What one run of the check keeps between its asynchronous steps.
struct Check {
    // Set by init(); from then on a second init() does nothing and constructing a WebProxy throws.
    bool started = false;
    bool updating = false;   // the check runs again after update()
    bool completed = false;  // this check has completed
    // Measured once at the start of each run, before any download; it decides whether a failed
    // download may fall back to the cache.
    bool localExists = false;
    fs::path folder;
    Document cached;  // what getXml answers
    // The two reads of a cached start: the cached document (nullptr when it is no XML)
    // and the remote one (nullptr when it failed); each set once it has arrived.
    std::optional<Document> local, remote;
    // Held here because each must outlive the function that starts it. `content` and `banner`
    // write to files, while `web` is only read from memory.
    std::unique_ptr<FileDownloader> content, web, banner;
    std::unique_ptr<MoreAppsDownloader> moreApps;
    std::unique_ptr<engine::assets::BitmapDecoder> decoder;
};

// Kept to the end of the process and never destroyed: its downloads belong to the
// application's loader, which may be gone by then.
Check& state() {
    static Check* check = new Check;
    return *check;
}

// Both paths hang on `folder`, which init() sets before the first run.
fs::path contentFile() { return state().folder / "webcontent.xml"; }
fs::path bannerFile() { return state().folder / "minibaner.png"; }

std::string flag(bool value) { return value ? "true" : "false"; }

void complete() {
    auto& check = state();
    // Several roads can end a check; only the first to arrive reports.
    if (check.completed) return;
    check.completed = true;
    WebProxy::print({"COMPLETE", WebProxy::miniBanerBitmap ? "[object Bitmap]" : "null", "null"});
    WebProxy::isComplete = true;
    // Once update() has run, completions go to onUpdateBanner, until reset() clears the flag.
    auto& callback = check.updating ? WebProxy::onUpdateBanner : WebProxy::onComplete;
    // The copy lets the callback replace or clear the static function while it is running.
    if (auto call = callback) call();
}

void loadBanner() {
    WebProxy::print("Loading local assets");
    WebProxy::print({"Local assets:", bannerFile().string()});
    engine::app::Files::readAsync(bannerFile(), [](Bytes bytes) {
        // A banner file that cannot be read still ends the check, just without a new bitmap.
        if (!bytes) return complete();
        state().decoder->decode(*bytes, [](engine::assets::Bitmap bitmap) {
            // An empty bitmap means the decoding gave nothing; a banner already in memory is then
            // kept.
            if (!bitmap.empty())
                WebProxy::miniBanerBitmap =
                    std::make_shared<const engine::assets::Bitmap>(std::move(bitmap));
            complete();
        });
    });
}

// The cached banner, unless one is in memory already or the cached content was no XML.
void fallBackToCache(bool cachedIsXml) {
    if (WebProxy::miniBanerBitmap) {
        WebProxy::print("-- banner alredy loaded");
        complete();
    } else if (cachedIsXml) {
        loadBanner();
    } else {
        complete();
    }
}

// The roads that keep this run's cache: its banner, and its more-apps pictures unless an
// earlier check of the run has loaded them.
void useCache() {
    auto& check = state();
    // A copy, not a reference: fallBackToCache() can complete at once, and a callback that calls
    // update() would clear check.local while the document is still needed below.
    Document local = check.local ? *check.local : nullptr;
    // Taken before fallBackToCache(), which may lead to a banner being loaded and so change the
    // answer.
    bool loadedBefore = WebProxy::miniBanerBitmap != nullptr;
    fallBackToCache(local != nullptr);
    if (local && !loadedBefore) check.moreApps->load(local, true);
}

void updateAssets(const Document& document) {
    auto& check = state();
    WebProxy::print("Updating web assets");
    WebProxy::print("appFile::" + bannerFile().string());
    check.banner =
        std::make_unique<FileDownloader>(WebContent::bannerAddress(*document), bannerFile(),
                                         WebPicture::bodyCheck, WebPicture::MAX_BYTES);
    // The banner is shown from the stored file, so the new one takes the same road through
    // loadBanner() as a cached one.
    check.banner->onComplete = [] {
        WebProxy::print("-- complete updating web assets");
        loadBanner();
    };
    // A banner that is refused or cannot be stored ends the check without a banner; a failed
    // download leaves it waiting; an older banner file is never shown for new content.
    check.banner->onFail = [](const FileDownloader::Failure& failure) {
        WebProxy::print({"ERROR:: data loading failed", failure.text});
        if (failure.writeFailed || failure.refused) complete();
    };
    check.banner->load();
    WebContent::Size size = WebContent::bannerSize(*document);
    // The size comes from the document's attributes, not from the decoded bitmap, so it is known
    // before the banner arrives.
    WebProxy::miniBannerSize = {0, 0, size.width, size.height};
    check.moreApps->load(document);
}

void readBack() {
    WebProxy::print("Loading local webcontent.xml file");
    engine::app::Files::readAsync(contentFile(), [](Bytes bytes) {
        if (!bytes) {
            WebProxy::print("ERROR:: Loading local webcontent.xml failed");
            WebProxy::print("IO error: cannot read " + contentFile().string());
            return;
        }
        std::string why;
        // The stored file is parsed afresh, so the document that getXml() answers is the one now
        // on disk.
        Document document = WebContent::parse(std::string(bytes->begin(), bytes->end()), &why);
        if (!document) {
            WebProxy::print("ERROR:: local webcontent.xml is " + why);
            return complete();
        }
        // Set before the assets are fetched, so getXml() and storeAddress() can answer while the
        // pictures are still loading.
        state().cached = document;
        WebProxy::print("-- complete loading local webcontent.xml file -----------------------");
        updateAssets(document);
    });
}

void downloadContent() {
    auto& check = state();
    WebProxy::print("Updating web content");
    check.content = std::make_unique<FileDownloader>(WebProxy::webcontentUrl, contentFile(),
                                                     FileDownloader::notXml, WebContent::MAX_BYTES);
    check.content->onComplete = [] {
        WebProxy::print("-- complete updating web content");
        readBack();
    };
    check.content->onFail = [](const FileDownloader::Failure& failure) {
        bool localExists = state().localExists;
        WebProxy::print({"-- loading failed, localAssetsExist:", flag(localExists), failure.text});
        // On a first start there is nothing to fall back to, so the check completes without a
        // banner.
        if (!localExists) return complete();
        useCache();
    };
    check.content->load();
}

// Runs once both reads of a cached start have arrived.
void compare() {
    auto& check = state();
    // Called after each arrival; the first call finds the other side unset and returns. The order
    // of arrival does not matter.
    if (!check.local || !check.remote) return;
    const Document& local = *check.local;
    // Covers both a failed download and a body that did not parse: each arrives as a null
    // document.
    if (!*check.remote) {
        WebProxy::print({"-- web loading failed, localAssetsExist:", flag(check.localExists)});
        return useCache();
    }
    double web = WebContent::timestamp(**check.remote);
    // An unreadable cache has no timestamp. Comparisons with NaN are false, so `!local` below is
    // what forces the update in that case.
    double cached = local ? WebContent::timestamp(*local) : std::nan("");
    WebProxy::print("-- loadind webcontent.xml files complete");
    WebProxy::print({"WEB", numberText(web), "::: LOCAL", numberText(cached)});
    // Web 5 against cached 3 needs an update; 5 against 5 does not, unless allwaysUpdate is set. A
    // web timestamp that is no number never counts as newer.
    bool needed = web > cached || WebProxy::allwaysUpdate || !local;
    WebProxy::print(needed ? "-- need update" : "-- do not need update");
    if (needed) return downloadContent();
    useCache();
}

void readBoth() {
    auto& check = state();
    WebProxy::print("-- loadind local & web webcontent.xml files");
    engine::app::Files::readAsync(contentFile(), [](Bytes bytes) {
        if (!bytes) {
            WebProxy::print("ERROR:: Loading local webcontent.xml failed");
            return;
        }
        std::string why;
        Document local = WebContent::parse(std::string(bytes->begin(), bytes->end()), &why);
        if (!local) WebProxy::print("ERROR:: local webcontent.xml is " + why);
        state().cached = local;
        // A null document is stored as well: it tells compare() that the read has arrived but was
        // no XML.
        state().local = local;
        compare();
    });
    // The empty path goes with reading the result from body(): the cached file stays untouched
    // until compare() has decided.
    check.web = std::make_unique<FileDownloader>(WebProxy::webcontentUrl, fs::path{},
                                                 FileDownloader::notXml, WebContent::MAX_BYTES);
    check.web->onComplete = [] {
        state().remote = WebContent::parse(state().web->body());
        compare();
    };
    check.web->onFail = [](const FileDownloader::Failure& failure) {
        WebProxy::print("IO error: " + failure.text);
        // An empty Document, not an unset optional; otherwise compare() would wait for this side
        // forever.
        state().remote = Document{};
        compare();
    };
    check.web->load();
}

void run() {
    auto& check = state();
    check.completed = false;
    // Both must be unset again, or compare() would judge a new arrival against a document from the
    // previous check.
    check.local.reset();
    check.remote.reset();
    WebProxy::print("ContentXmlUrl ::" + (check.folder / "data.xml").string());
    check.localExists = fs::exists(contentFile());
    if (!check.localExists) {
        WebProxy::print("First loading");
        downloadContent();
    } else {
        WebProxy::print("Check for update");
        readBoth();
    }
}

}  // namespace

WebProxy::WebProxy() {
    // Construction is possible only until init() has run; the class is used through its static
    // members.
    if (state().started) throw std::logic_error("Error: Instantiation failed");
}

void WebProxy::init() {
    // Tested before anything changes, so a caller can set the address and call again. It comes
    // ahead of the started test, so an empty address throws even on a repeated call.
    if (webcontentUrl.empty()) throw std::invalid_argument("Error: webcontentUrl cannot be null");
    auto& check = state();
    if (check.started) return;
    check.started = true;
    // The folder and both helpers must be in place before run(), whose steps use them without
    // checking.
    check.folder = engine::app::Files::storageDir() / "dwn";
    check.moreApps = std::make_unique<MoreAppsDownloader>();
    check.decoder = std::make_unique<engine::assets::BitmapDecoder>();
    run();
}

void WebProxy::update() {
    print("---- UPDATE -----");
    auto& check = state();
    if (!check.started) {
        print("-- not started still");
        return;
    }
    // From here getXml() answers null until the new check has read a document.
    check.cached.reset();
    check.updating = true;
    run();
}

bool WebProxy::started() { return state().started; }

// The caller shares ownership, so a document it holds stays valid through update() and reset().
std::shared_ptr<const pugi::xml_document> WebProxy::getXml() { return state().cached; }

std::string WebProxy::storeAddress() {
    const Document& document = state().cached;
    if (!document) return "";
    return WebContent::storeAddress(*document);
}

// The braces select the list overload, so this does not call itself.
void WebProxy::print(const std::string& line) { print({line}); }

void WebProxy::print(std::initializer_list<std::string> values) {
    std::string joined, spaced;
    for (const std::string& value : values) {
        // `spaced` tells whether this is the first value, because it grows even for an empty one.
        // The values "a" and "b" give "a,b" for loger and " a b" for the trace.
        joined += (spaced.empty() ? "" : ",") + value;
        spaced += " " + value;
    }
    if (verbose) trace("2:[WEB]" + spaced);
    if (auto write = loger) write("2:[WEB]" + joined);
}

void WebProxy::reset() {
    // Replacing the whole state drops the downloads and the decoder and clears `started`, so
    // init() can run again.
    state() = Check{};
    webcontentUrl.clear();
    allwaysUpdate = verbose = isComplete = false;
    WebAddress::allowHttp = false;
    loger = nullptr;
    miniBanerBitmap.reset();
    miniBannerSize = {};
    onComplete = onUpdateBanner = nullptr;
}

}  // namespace game
