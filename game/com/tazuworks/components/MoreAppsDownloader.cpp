/*
 * Works in two phases: the pictures are downloaded into the cache folder, a few at a time, then
 * each cached file is read and decoded on the worker and its result posted back to the main queue.
 * A local load skips the first phase. Both phases count with started_ and finished_, reset at the
 * start of each, and a phase is over when the two agree. A failed picture counts as finished, so
 * one bad file does not hold up ASSETS_PREPARED.
 */
#include "game/com/tazuworks/components/MoreAppsDownloader.h"

#include "engine/anim/Handle.h"
#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/app/SerialWorker.h"
#include "engine/assets/PictureDecoder.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/WebContent.h"
#include "game/com/tazuworks/components/WebPicture.h"
#include "game/com/tazuworks/components/WebProxy.h"

namespace game {

namespace {

// What the pictures of one load from the cache have taken so far; touched on the worker only.
struct Taken {
    std::size_t bytes = 0;
    std::size_t pixels = 0;
};

// Runs on the worker. The raw bytes are checked before the costly decoding, and that check also
// supplies the pixel count for the totals.
MoreAppsDownloader::Outcome loadPicture(const std::filesystem::path& path, Taken& taken) {
    auto bytes = engine::app::Files::read(path);
    if (!bytes) return {{}, "cannot be read"};
    std::size_t pixels = 0;
    if (std::string why = WebPicture::refusal(*bytes, &pixels); !why.empty()) return {{}, why};
    // A picture that would pass a total is left out without being charged, so a smaller one after
    // it may still fit: with 10 bytes left, one of 12 is left out and one of 8 is taken.
    if (taken.bytes + bytes->size() > WebPicture::MAX_TOTAL_BYTES ||
        taken.pixels + pixels > WebPicture::MAX_TOTAL_PIXELS)
        return {{}, "", true};
    // Charged before decoding, so a picture that then fails to decode still uses up its share.
    taken.bytes += bytes->size();
    taken.pixels += pixels;
    std::string why;
    auto decoded = engine::assets::decodePicture(*bytes, &why);
    if (!decoded) return {{}, why};
    return {engine::assets::Bitmap(std::move(*decoded)), ""};
}

std::string number(std::size_t value) { return std::to_string(value); }

}  // namespace

MoreAppsDownloader* MoreAppsDownloader::instance = nullptr;

MoreAppsDownloader::MoreAppsDownloader()
    : folder_(engine::app::Files::storageDir() / "dwn"),
      worker_(std::make_unique<engine::app::SerialWorker>()) {
    instance = this;
}

MoreAppsDownloader::~MoreAppsDownloader() {
    // A newer downloader may have taken the place over; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void MoreAppsDownloader::load(std::shared_ptr<const pugi::xml_document> document, bool localOnly) {
    WebProxy::print({"[MPS] Load xml, local:", localOnly ? "true" : "false"});
    xml = std::move(document);
    // Records are added to those of earlier loads, and both phases go over the whole list again. A
    // null document adds none.
    if (xml) appendRecords();
    if (localOnly)
        loadLocal();
    else
        downloadAll();
}

void MoreAppsDownloader::appendRecords() {
    std::size_t past = 0;
    for (WebContent::Record& record : WebContent::records(*xml, &past))
        allImages.push_back(
            {std::move(record.id), std::move(record.url), std::move(record.fileName), {}});
    if (past > 0)
        WebProxy::print(
            {"[MPS] Pictures past the first " + number(WebContent::MAX_RECORDS) + " are left out:",
             number(past)});
}

void MoreAppsDownloader::downloadAll() {
    WebProxy::print({"[MPS] Load images, count:", number(allImages.size())});
    started_ = finished_ = 0;
    next_ = stored_ = 0;
    downloads_.clear();
    startDownloads();
    // With no address to fetch, no callback would move things on, so the second phase is posted
    // here, which lets load return first.
    if (started_ == 0) later([this] { loadLocal(); });
}

// Starts the next downloads while fewer than MAX_DOWNLOADS run and the stored bytes allow.
void MoreAppsDownloader::startDownloads() {
    // stored_ grows only when a download ends, so the total can pass the bound by what the running
    // downloads still bring.
    while (started_ - finished_ < MAX_DOWNLOADS && next_ < allImages.size()) {
        if (stored_ >= WebPicture::MAX_TOTAL_BYTES) {
            WebProxy::print({"[MPS] Pictures past " + number(WebPicture::MAX_TOTAL_BYTES) +
                                 " bytes in all are not downloaded:",
                             number(allImages.size() - next_)});
            next_ = allImages.size();
            break;
        }
        const ImageRecord& record = allImages[next_++];
        // Nothing to fetch, but the record stays in the list, and loadLocal still tries its file
        // in the cache.
        if (record.url.empty()) continue;
        auto download = std::make_unique<FileDownloader>(
            record.url, folder_ / record.fileName, WebPicture::bodyCheck, WebPicture::MAX_BYTES);
        download->onComplete = [this, download = download.get()] {
            ++finished_;
            WebProxy::print(
                {"-- assetLoaded", std::to_string(finished_), std::to_string(started_)});
            downloaded(download->size());
        };
        download->onFail = [this](const FileDownloader::Failure& failure) {
            ++finished_;
            WebProxy::print({"[MPS] Error", failure.text});
            downloaded(0);
        };
        // Counted before the start, so a callback finds its own download included.
        ++started_;
        download->load();
        // Finished downloads are kept until the next downloadAll: their callbacks lead back into
        // this method, so they must not be destroyed here.
        downloads_.push_back(std::move(download));
    }
}

void MoreAppsDownloader::downloaded(std::size_t bytes) {
    stored_ += bytes;
    // The free place is refilled before the test for the end. With five records, the first to
    // finish makes it 1 of 5, and the phase ends at 5 of 5.
    startDownloads();
    if (finished_ != started_ || next_ < allImages.size()) return;
    WebProxy::print("[MPS] complete updating ,moreapps assets");
    loadLocal();
}

void MoreAppsDownloader::loadLocal() {
    WebProxy::print({"[MPS] Load Local Assets, count:", number(allImages.size())});
    started_ = finished_ = 0;
    leftOut_ = 0;
    engine::anim::Handle self(this);
    // One tally for all jobs of this load. The worker runs them one after another, so it needs no
    // lock.
    auto taken = std::make_shared<Taken>();
    for (std::size_t index = 0; index < allImages.size(); ++index) {
        if (allImages[index].fileName.empty()) continue;
        ++started_;
        // The path is worked out here and copied into the job, so the worker does not touch
        // allImages.
        worker_->run([self, index, taken, path = folder_ / allImages[index].fileName] {
            auto outcome = std::make_shared<Outcome>(loadPicture(path, *taken));
            engine::app::MainQueue::shared().post([self, index, outcome] {
                // The result is dropped if the downloader has gone in the meantime.
                if (self) self->loaded(index, std::move(*outcome));
            });
        });
    }
    // No job means no result to call prepare, so it is posted instead.
    if (started_ == 0) later([this] { prepare(); });
}

void MoreAppsDownloader::loaded(std::size_t index, Outcome outcome) {
    ImageRecord& record = allImages[index];
    if (outcome.leftOut)
        ++leftOut_;
    else if (outcome.bitmap.empty())
        WebProxy::print({"[MPS] Error", "cannot load " + record.fileName + ": " + outcome.why});
    // A failed or left-out picture stores an empty bitmap, replacing one from an earlier load.
    record.bitmap = std::move(outcome.bitmap);
    if (++finished_ == started_) prepare();
}

void MoreAppsDownloader::later(std::function<void()> call) {
    engine::app::MainQueue::shared().post(
        [self = engine::anim::Handle(this), call = std::move(call)] {
            if (self) call();
        });
}

void MoreAppsDownloader::prepare() {
    if (leftOut_ > 0)
        WebProxy::print({"[MPS] Pictures past " + number(WebPicture::MAX_TOTAL_BYTES) +
                             " bytes or " + number(WebPicture::MAX_TOTAL_PIXELS) +
                             " pixels in all are left out:",
                         number(leftOut_)});
    // Set before the event goes out, so a page created by a listener finds the pictures ready.
    prepared = true;
    WebProxy::print("[MPS] complete creating ,moreapps assets");
    dispatchEventWith(ASSETS_PREPARED);
}

}  // namespace game
