#include "game/com/tazuworks/components/MoreAppsDownloader.h"

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "game/com/tazuworks/components/FileDownloader.h"
#include "game/com/tazuworks/components/WebContent.h"
#include "game/com/tazuworks/components/WebProxy.h"

namespace game {

MoreAppsDownloader* MoreAppsDownloader::instance = nullptr;

MoreAppsDownloader::MoreAppsDownloader()
    : folder_(engine::app::Files::storageDir() / "dwn"),
      decoder_(std::make_unique<engine::assets::BitmapDecoder>()) {
    instance = this;
}

MoreAppsDownloader::~MoreAppsDownloader() {
    if (instance == this) instance = nullptr;
}

void MoreAppsDownloader::load(std::shared_ptr<const pugi::xml_document> document, bool localOnly) {
    WebProxy::print({"[MPS] Load xml, local:", localOnly ? "true" : "false"});
    xml = std::move(document);
    if (xml)
        for (WebContent::Record& record : WebContent::records(*xml))
            allImages.push_back(
                {std::move(record.id), std::move(record.url), std::move(record.fileName), {}});
    if (localOnly)
        loadLocal();
    else
        downloadAll();
}

void MoreAppsDownloader::downloadAll() {
    WebProxy::print({"[MPS] Load images, count:", std::to_string(allImages.size())});
    started_ = finished_ = 0;
    downloads_.clear();
    for (const ImageRecord& record : allImages) {
        if (record.url.empty()) continue;
        auto download = std::make_unique<FileDownloader>(record.url, folder_ / record.fileName,
                                                         FileDownloader::isPicture);
        download->onComplete = [this] {
            ++finished_;
            WebProxy::print(
                {"-- assetLoaded", std::to_string(finished_), std::to_string(started_)});
            downloaded();
        };
        download->onFail = [this](const FileDownloader::Failure& failure) {
            ++finished_;
            WebProxy::print({"[MPS] Error", failure.text});
            downloaded();
        };
        ++started_;
        download->load();
        downloads_.push_back(std::move(download));
    }
    if (started_ == 0) later([this] { loadLocal(); });
}

void MoreAppsDownloader::downloaded() {
    if (finished_ != started_) return;
    WebProxy::print("[MPS] complete updating ,moreapps assets");
    loadLocal();
}

void MoreAppsDownloader::loadLocal() {
    WebProxy::print({"[MPS] Load Local Assets, count:", std::to_string(allImages.size())});
    started_ = finished_ = 0;
    std::weak_ptr<int> alive = alive_;
    for (std::size_t index = 0; index < allImages.size(); ++index) {
        if (allImages[index].fileName.empty()) continue;
        ++started_;
        engine::app::Files::readAsync(
            folder_ / allImages[index].fileName,
            [this, alive, index](std::optional<engine::app::Files::Bytes> bytes) {
                if (!alive.lock()) return;
                if (!bytes) return loaded(index, {});
                decoder_->decode(*bytes, [this, index](engine::assets::Bitmap bitmap) {
                    loaded(index, std::move(bitmap));
                });
            });
    }
    if (started_ == 0) later([this] { prepare(); });
}

void MoreAppsDownloader::loaded(std::size_t index, engine::assets::Bitmap bitmap) {
    ImageRecord& record = allImages[index];
    if (bitmap.empty()) WebProxy::print({"[MPS] Error", "cannot load " + record.fileName});
    record.bitmap = std::move(bitmap);
    if (++finished_ == started_) prepare();
}

void MoreAppsDownloader::later(std::function<void()> call) {
    std::weak_ptr<int> alive = alive_;
    engine::app::MainQueue::shared().post([alive, call = std::move(call)] {
        if (alive.lock()) call();
    });
}

void MoreAppsDownloader::prepare() {
    prepared = true;
    WebProxy::print("[MPS] complete creating ,moreapps assets");
    dispatchEventWith(ASSETS_PREPARED);
}

}  // namespace game
