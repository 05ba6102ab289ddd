#pragma once
// Downloads one address into one file through the application's URL loader.
// Only a 2xx answer that passes the body check replaces the file, which lands
// whole by a temporary file and a rename; without a file the body is kept.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/UrlLoader.h"

namespace game {

class FileDownloader {
public:
    struct Failure {
        bool writeFailed = false;  // the body was good but could not be stored
        std::string text;
    };
    // Tells whether a received body is what the file should hold; runs on a background thread.
    using BodyCheck = std::function<bool(const std::string& body)>;

    explicit FileDownloader(std::string remotePath = "", std::filesystem::path localFile = {},
                            BodyCheck check = {});
    // Drops the download; no callback runs afterwards.
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    // Starts the download unless one of this object is still connected. Addresses that
    // WebAddress does not allow fail without a request. Results come in later turns.
    void load();
    bool connected() const { return connected_; }
    // The body received, when no local file was given.
    const std::string& body() const { return body_; }

    std::function<void()> onComplete;
    std::function<void(const Failure&)> onFail;

    // Body checks: a well-formed XML document with a root element; a picture that decodes.
    static bool isXml(const std::string& body);
    static bool isPicture(const std::string& body);

    // The loader every download goes through: the one given here, else the running
    // application's.
    static engine::net::UrlLoader& loader();
    static void useLoader(engine::net::UrlLoader* loader);

private:
    void received(const engine::net::LoadResult& result);
    void store(std::string body);
    void finish(const std::string& error, bool writeFailed);

    std::string remotePath_;
    std::filesystem::path localFile_;
    BodyCheck check_;
    std::string body_;
    bool connected_ = false;
    engine::net::UrlLoader::LoadId load_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace game
