#pragma once
// Loads files and whole folders in the background and serves what they hold by
// name: atlas sub-textures and loose textures, sounds, parsed JSON and raw
// bytes. An asset's name is its file name without the last extension.
//
// Kinds by ending: .png (a texture, or an atlas picture when an .xml names it),
// .xml (an atlas), .json (an object), .wav .ogg .mp3 (sounds), .png_byte (raw
// bytes). Other files are skipped. A missing or broken file gives one log line
// and the rest still loads; completion always comes, once, on the main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Lifetime.h"
#include "engine/app/ContextNotice.h"
#include "engine/app/SerialWorker.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/render/Texture.h"

namespace engine::audio {
class Sound;
}

namespace engine::assets {

class AssetManager : public anim::Lifetime {
public:
    using Bytes = std::vector<uint8_t>;

    AssetManager();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Queues a file, or every file below a folder (one log line when it holds none).
    void enqueue(const std::filesystem::path& fileOrFolder);
    // Loads the queue. Progress (0 to 1) and completion come on the main thread
    // in later turns; a load asked for while one runs starts after it.
    void loadQueue(std::function<void(double ratio)> onProgress, std::function<void()> onComplete);
    bool isLoading() const { return loadsRunning_ > 0; }

    // An empty texture when absent.
    render::Texture getTexture(const std::string& name) const;
    // Every texture whose name starts with `prefix`, sorted by name.
    std::vector<render::Texture> getTextures(const std::string& prefix) const;
    std::vector<std::string> getTextureNames(const std::string& prefix) const;
    const TextureAtlas* getTextureAtlas(const std::string& name) const;
    // nullptr when absent.
    std::shared_ptr<audio::Sound> getSound(const std::string& name) const;
    const nlohmann::json* getObject(const std::string& name) const;
    const Bytes* getByteArray(const std::string& name) const;

    // Re-uploads every texture after a lost GPU context, then tells the listeners.
    // A manager does this by itself on every app::ContextNotice while it lives.
    void restoreTextures();
    void addTexturesRestoredListener(std::function<void()> listener);

    // Reads and decodes a picture file now, on the calling thread, into a texture
    // no manager keeps; an empty texture when it cannot, with the reason in `error`.
    static render::Texture loadTexture(const std::filesystem::path& file,
                                       std::string* error = nullptr);

    // The asset name of a file: its file name without the last extension.
    static std::string assetName(const std::filesystem::path& path);

private:
    struct Loaded;
    struct Batch;
    void startBatch(std::shared_ptr<Batch> batch);
    void integrate(Loaded& file, Batch& batch);
    void finishBatch(Batch& batch);

    std::vector<std::filesystem::path> queue_;
    std::map<std::string, render::Texture> textures_;
    std::map<std::string, std::unique_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<audio::Sound>> sounds_;
    std::map<std::string, nlohmann::json> objects_;
    std::map<std::string, Bytes> bytes_;
    std::vector<std::function<void()>> restoredListeners_;
    int loadsRunning_ = 0;
    app::ContextNotice::Subscription contextLost_;
    app::SerialWorker worker_;
};

}  // namespace engine::assets
