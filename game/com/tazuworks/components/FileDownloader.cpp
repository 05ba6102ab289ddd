/*
 * Fetches an address through a shared loader, then checks and stores the body on the file writer's
 * thread and reports back through the main queue. Control runs from load() to received(), store()
 * and finish(), and early failures join at finish() by way of the queue. Handles guard the queued
 * steps, because the object may be destroyed while one is pending.
 */
#include "game/com/tazuworks/components/FileDownloader.h"

#include <pugixml.hpp>

#include "engine/anim/Handle.h"
#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/app/SerialWorker.h"
#include "game/com/tazuworks/components/WebAddress.h"

namespace game {

namespace {

engine::net::UrlLoader* givenLoader = nullptr;

}  // namespace

void FileDownloader::useLoader(engine::net::UrlLoader* loader) { givenLoader = loader; }

std::string FileDownloader::notXml(const std::string& body) {
    pugi::xml_document document;
    bool xml = document.load_buffer(body.data(), body.size()) && document.document_element();
    // Parsing alone is not enough: a document without a root element is refused as well.
    return xml ? "" : "not well-formed XML";
}

FileDownloader::FileDownloader(std::string remotePath, std::filesystem::path localFile,
                               BodyCheck check, std::size_t maxBytes)
    : remotePath_(std::move(remotePath)),
      localFile_(std::move(localFile)),
      check_(std::move(check)),
      maxBytes_(maxBytes) {}

// Without a loader there is nothing to cancel: a loader abandons its loads when it goes.
FileDownloader::~FileDownloader() {
    if (load_ && givenLoader) givenLoader->cancel(load_);
}

void FileDownloader::load() {
    if (connected_) return;
    // Set before the early failures too, so a second load() is ignored until finish() has reported
    // the first.
    connected_ = true;
    if (!WebAddress::fetchable(remotePath_))
        return failLater("address not allowed: '" + remotePath_ + "'");
    if (!givenLoader) return failLater("no URL loader to fetch '" + remotePath_ + "'");
    engine::net::LoadOptions options{.httpsOnly = !WebAddress::allowHttp,
                                     .maxBodyBytes = maxBytes_};
    load_ = givenLoader->load(
        remotePath_, [this](const engine::net::LoadResult& result) { received(result); }, options);
}

void FileDownloader::failLater(const std::string& error) {
    // Posted rather than called, so onFail does not run inside load().
    engine::app::MainQueue::shared().post([self = engine::anim::Handle(this), error] {
        if (self) self->finish({.text = error});
    });
}

void FileDownloader::received(const engine::net::LoadResult& result) {
    // The request is over, so the destructor must not cancel it any more.
    load_ = 0;
    if (!result.ok()) return finish({.text = result.errorText});
    store(result.body);
}

// Checks and writes on the file writer's thread, so neither holds up a frame.
void FileDownloader::store(std::string body) {
    // The job gets its own copies of the path and check and touches no member, as this object may
    // go while it runs. The handle is tested only back on the main queue.
    engine::app::Files::writer().run([self = engine::anim::Handle(this), body = std::move(body),
                                      path = localFile_, check = check_]() mutable {
        Failure failure;
        if (std::string why = check ? check(body) : ""; !why.empty())
            failure = {.refused = true, .text = "the answer is not the expected content: " + why};
        // Taken now, because the body is cleared after a write and moved away below.
        const std::size_t size = body.size();
        // A refused body skips the write, so the file already there stays as it was.
        if (!failure.refused && !path.empty()) {
            failure.text = engine::app::Files::writeAtomically(
                path, engine::app::Files::Bytes(body.begin(), body.end()));
            failure.writeFailed = !failure.text.empty();
            body.clear();
        }
        engine::app::MainQueue::shared().post(
            [self, failure, size, body = std::move(body)]() mutable {
                if (!self) return;
                self->body_ = std::move(body);
                self->size_ = failure.text.empty() ? size : 0;
                self->finish(failure);
            });
    });
}

void FileDownloader::finish(const Failure& failure) {
    // Cleared before the callbacks, so they may call load() again.
    connected_ = false;
    if (failure.text.empty()) {
        // The callback runs from a local copy, which stays valid if it replaces onComplete or
        // destroys this object; no member is used after it.
        if (auto done = onComplete) done();
    } else if (auto fail = onFail) {
        fail(failure);
    }
}

}  // namespace game
