#pragma once
// Downloads one address into one file through its host's URL loader, over https
// alone (redirects included) unless WebAddress allows http. Only a 2xx answer within its
// size cap that passes the body check replaces the file, which lands whole by a temporary
// file and a rename; without a file the body is kept.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Lifetime.h"
#include "engine/net/UrlLoader.h"

namespace game {

class FileDownloader : public engine::anim::Lifetime {
public:
    struct Failure {
        bool writeFailed = false;  // the body was good but could not be stored
        bool refused = false;      // a body came but failed the body check
        std::string text;
    };
    // Why a received body is not what the file should hold, empty when it is; runs on a
    // background thread.
    using BodyCheck = std::function<std::string(const std::string& body)>;

    // `maxBytes` caps the body (0: the loader's cap).
    explicit FileDownloader(std::string remotePath = "", std::filesystem::path localFile = {},
                            BodyCheck check = {}, std::size_t maxBytes = 0);
    // Drops the download; no callback runs afterwards.
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    // Starts the download unless one of this object is still connected. Addresses that
    // WebAddress does not allow fail without a request, and so does every address while no
    // loader is given. Results come in later turns.
    void load();
    bool connected() const { return connected_; }
    // The body received, when no local file was given.
    const std::string& body() const { return body_; }
    // The size of the body the last completed download stored or kept.
    std::size_t size() const { return size_; }

    std::function<void()> onComplete;
    std::function<void(const Failure&)> onFail;

    // The body check of a well-formed XML document with a root element.
    static std::string notXml(const std::string& body);

    // The loader every download goes through, given by the host that starts the downloads (the
    // entry object gives the application's and takes it back as it goes); nullptr: none.
    static void useLoader(engine::net::UrlLoader* loader);

private:
    void received(const engine::net::LoadResult& result);
    void store(std::string body);
    // Success when the failure's text is empty.
    void finish(const Failure& failure);
    void failLater(const std::string& error);

    std::string remotePath_;
    std::filesystem::path localFile_;
    BodyCheck check_;
    std::size_t maxBytes_;
    std::string body_;
    std::size_t size_ = 0;
    bool connected_ = false;
    engine::net::UrlLoader::LoadId load_ = 0;
};

}  // namespace game
