#include "game/com/tazuworks/components/FileDownloader.h"

#include <pugixml.hpp>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/app/SerialWorker.h"
#include "engine/assets/PictureDecoder.h"
#include "game/Application.h"
#include "game/com/tazuworks/components/WebAddress.h"

namespace game {

namespace {

engine::net::UrlLoader* givenLoader = nullptr;

}  // namespace

engine::net::UrlLoader& FileDownloader::loader() {
    return givenLoader ? *givenLoader : Application::current()->urlLoader();
}

void FileDownloader::useLoader(engine::net::UrlLoader* loader) { givenLoader = loader; }

bool FileDownloader::isXml(const std::string& body) {
    pugi::xml_document document;
    return document.load_buffer(body.data(), body.size()) && document.document_element();
}

bool FileDownloader::isPicture(const std::string& body) {
    std::string error;
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    return engine::assets::decodePicture(bytes, &error).has_value();
}

FileDownloader::FileDownloader(std::string remotePath, std::filesystem::path localFile,
                               BodyCheck check)
    : remotePath_(std::move(remotePath)),
      localFile_(std::move(localFile)),
      check_(std::move(check)) {}

// Without a loader there is nothing to cancel: a loader abandons its loads when it goes.
FileDownloader::~FileDownloader() {
    if (load_ && (givenLoader || Application::current())) loader().cancel(load_);
}

void FileDownloader::load() {
    if (connected_) return;
    connected_ = true;
    if (!WebAddress::fetchable(remotePath_)) {
        std::weak_ptr<int> alive = alive_;
        engine::app::MainQueue::shared().post([this, alive] {
            if (alive.lock()) finish("address not allowed: '" + remotePath_ + "'", false);
        });
        return;
    }
    load_ = loader().load(remotePath_,
                          [this](const engine::net::LoadResult& result) { received(result); });
}

void FileDownloader::received(const engine::net::LoadResult& result) {
    load_ = 0;
    if (!result.ok()) {
        finish(result.errorText, false);
        return;
    }
    // The loader follows redirects to http as well; such an answer is not taken.
    if (!result.finalUrl.empty() && !WebAddress::fetchable(result.finalUrl)) {
        finish("redirected to an address not allowed: '" + result.finalUrl + "'", false);
        return;
    }
    store(result.body);
}

// Checks and writes on the file writer's thread, so neither holds up a frame.
void FileDownloader::store(std::string body) {
    std::weak_ptr<int> alive = alive_;
    engine::app::Files::writer().run(
        [this, alive, body = std::move(body), path = localFile_, check = check_]() mutable {
            std::string error;
            bool writeFailed = false;
            if (check && !check(body)) error = "the answer is not the expected content";
            if (error.empty() && !path.empty()) {
                error = engine::app::Files::writeAtomically(
                    path, engine::app::Files::Bytes(body.begin(), body.end()));
                writeFailed = !error.empty();
                body.clear();
            }
            engine::app::MainQueue::shared().post(
                [this, alive, error, writeFailed, body = std::move(body)]() mutable {
                    if (!alive.lock()) return;
                    body_ = std::move(body);
                    finish(error, writeFailed);
                });
        });
}

void FileDownloader::finish(const std::string& error, bool writeFailed) {
    connected_ = false;
    if (error.empty()) {
        if (auto done = onComplete) done();
    } else if (auto fail = onFail) {
        fail(Failure{writeFailed, error});
    }
}

}  // namespace game
