/*
 * Loads pictures, atlases, JSON objects, sounds and raw bytes in batches and hands them out by
 * name. enqueue() collects paths; loadQueue() turns them into a batch whose files are read on the
 * worker, where pictures and JSON are also decoded. Each result is posted to the main queue, where
 * integrate() stores it, and finishBatch() comes last to join atlases to their pictures. The asset
 * maps are therefore changed only on the thread that drains the queue. When the GL context is
 * lost, textures are restored first and the registered listeners told afterwards.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <set>

#include "engine/anim/Handle.h"
#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/audio/Sound.h"
#include "engine/json/Bounded.h"
#include "engine/log/Log.h"
#include "engine/render/GlContext.h"

namespace engine::assets {

namespace fs = std::filesystem;

namespace {

enum class Kind { Picture, Atlas, Object, Sound, Bytes, Other };

// The case of the extension does not matter: "Car.PNG" is a picture. Files of kind Other are
// neither read nor reported, yet they count towards progress.
Kind kindOf(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return Kind::Picture;
    if (ext == ".xml") return Kind::Atlas;
    if (ext == ".json") return Kind::Object;
    if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") return Kind::Sound;
    if (ext == ".png_byte") return Kind::Bytes;
    return Kind::Other;
}

void logLine(const std::string& text) { engine::log("assets", text); }

}  // namespace

// One file as the background thread read and decoded it.
struct AssetManager::Loaded {
    fs::path path;
    Kind kind = Kind::Other;
    std::optional<Bytes> bytes;
    std::optional<render::Pixels> pixels;
    nlohmann::json object;
    std::string error;  // non-empty: the file is left out
};

// One call of loadQueue: its files, its callbacks, and the atlas pieces it
// pairs up when the last file has arrived.
struct AssetManager::Batch {
    std::vector<fs::path> files;
    std::function<void(double)> onProgress;
    std::function<void()> onComplete;
    size_t done = 0;
    // Keyed by full path rather than asset name, so an atlas finds the picture in its own folder
    // even if another folder has one of the same name.
    std::map<fs::path, std::shared_ptr<render::GpuTexture>> pictures;
    std::set<fs::path> refusedPictures;  // logged already: their atlases go without a line
    struct PendingAtlas {
        fs::path xmlPath;
        std::string imagePath;
        std::map<std::string, TextureAtlas::Region> regions;
    };
    std::vector<PendingAtlas> atlases;
};

AssetManager::AssetManager()
    : contextLost_(app::ContextNotice::subscribe([this] { restoreTextures(); })) {}

// Waits for the worker to finish the batches already started, so a long load delays destruction.
AssetManager::~AssetManager() { worker_.waitIdle(); }

// Drops the folder and the last extension: "ui/car.body.png" gives "car.body". Within one kind,
// equal names from different folders share an entry and the later file replaces the earlier.
std::string AssetManager::assetName(const fs::path& path) { return path.stem().string(); }

// Reads and decodes on the calling thread and does not register the result, so getTexture() will
// not find it. Failure gives an empty texture, with the reason in `error` if that is not null.
render::Texture AssetManager::loadTexture(const fs::path& file, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return render::Texture();
    };
    auto bytes = app::Files::read(file);
    if (!bytes) return fail("cannot read " + file.string());
    std::string why;
    auto pixels = decodePicture(*bytes, &why);
    if (!pixels) return fail(file.string() + " is no picture: " + why);
    return render::Texture(std::make_shared<render::GpuTexture>(std::move(*pixels)));
}

void AssetManager::enqueue(const fs::path& fileOrFolder) {
    std::error_code ec;
    if (fs::is_directory(fileOrFolder, ec)) {
        std::vector<fs::path> found;
        for (auto it = fs::recursive_directory_iterator(fileOrFolder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) found.push_back(it->path());
        // A folder with nothing in it is most often one left where a file was named.
        if (found.empty()) logLine("nothing to load in " + fileOrFolder.string());
        // Directory iteration has no defined order; sorting makes the load order, and so which of
        // two equal names wins, repeatable.
        std::sort(found.begin(), found.end());
        queue_.insert(queue_.end(), found.begin(), found.end());
    } else {
        queue_.push_back(fileOrFolder);  // a missing file is reported when loading
    }
}

void AssetManager::loadQueue(std::function<void(double)> onProgress,
                             std::function<void()> onComplete) {
    auto batch = std::make_shared<Batch>();
    batch->files = std::move(queue_);
    // A moved-from vector has unspecified content, so it is cleared before the next enqueue().
    queue_.clear();
    batch->onProgress = std::move(onProgress);
    batch->onComplete = std::move(onComplete);
    ++loadsRunning_;
    startBatch(std::move(batch));
}

void AssetManager::startBatch(std::shared_ptr<Batch> batch) {
    // Posted work holds a handle: it does nothing once the manager is gone.
    anim::Handle<AssetManager> self(this);
    auto onMain = [self](std::function<void(AssetManager&)> call) {
        app::MainQueue::shared().post([self, call] {
            if (self) call(*self);
        });
    };
    // The worker reads only `files` from the batch; the other fields are left to the calls run on
    // the main queue, which is why the batch itself needs no lock.
    worker_.run([batch, onMain] {
        for (const fs::path& path : batch->files) {
            auto file = std::make_shared<Loaded>();
            file->path = path;
            file->kind = kindOf(path);
            if (file->kind != Kind::Other) {
                file->bytes = app::Files::read(path);
                if (!file->bytes) {
                    file->error = "cannot read " + path.string();
                } else if (file->kind == Kind::Picture) {
                    std::string why;
                    file->pixels = decodePicture(*file->bytes, &why);
                    if (!file->pixels) file->error = "broken picture " + path.string() + ": " + why;
                } else if (file->kind == Kind::Object) {
                    bool tooDeep = false;
                    file->object = json::parseBounded(
                        std::string_view(reinterpret_cast<const char*>(file->bytes->data()),
                                         file->bytes->size()),
                        &tooDeep);
                    if (file->object.is_discarded())
                        file->error =
                            (tooDeep ? "JSON nested too deep " : "broken JSON ") + path.string();
                }
            }
            onMain([file, batch](AssetManager& m) { m.integrate(*file, *batch); });
        }
        // Posted after the results of all files, and the queue keeps order, so finishBatch() sees
        // the complete batch.
        onMain([batch](AssetManager& m) { m.finishBatch(*batch); });
    });
}

// An empty error means the worker filled the field that belongs to the kind, so `pixels` and
// `bytes` can be dereferenced below without another check.
void AssetManager::integrate(Loaded& file, Batch& batch) {
    const std::string name = assetName(file.path);
    if (!file.error.empty()) {
        logLine(file.error);
        if (file.kind == Kind::Picture) batch.refusedPictures.insert(file.path);
    } else {
        switch (file.kind) {
            case Kind::Picture: {
                auto gpu = std::make_shared<render::GpuTexture>(std::move(*file.pixels));
                // The batch and the named texture share one GpuTexture, so an atlas can take it
                // over later without a second upload.
                batch.pictures[file.path] = gpu;
                textures_[name] = render::Texture(gpu);
                break;
            }
            case Kind::Atlas: {
                std::string imagePath, why;
                std::string xml(file.bytes->begin(), file.bytes->end());
                auto regions = TextureAtlas::parse(xml, &imagePath, &why);
                if (!regions)
                    logLine("broken atlas " + file.path.string() + ": " + why);
                else
                    batch.atlases.push_back({file.path, imagePath, std::move(*regions)});
                break;
            }
            case Kind::Object:
                objects_[name] = std::move(file.object);
                break;
            case Kind::Sound:
                if (auto sound = audio::Sound::fromMemory(*file.bytes))
                    sounds_[name] = std::move(sound);
                else
                    logLine("broken sound " + file.path.string());
                break;
            case Kind::Bytes:
                bytes_[name] = std::move(*file.bytes);
                break;
            case Kind::Other:
                break;
        }
    }
    // Failed files count too, so the fraction still reaches 1: four files report 0.25, 0.5, 0.75
    // and 1. That last report comes before the atlases are joined; only onComplete may rely on
    // them.
    ++batch.done;
    if (batch.onProgress && !batch.files.empty())
        batch.onProgress(double(batch.done) / double(batch.files.size()));
}

void AssetManager::finishBatch(Batch& batch) {
    for (auto& pending : batch.atlases) {
        // The image path is taken relative to the XML's folder. If the XML names none,
        // "gfx/cars.xml" looks for "gfx/cars.png".
        fs::path image =
            pending.xmlPath.parent_path() /
            (pending.imagePath.empty() ? assetName(pending.xmlPath) + ".png" : pending.imagePath);
        auto picture = batch.pictures.find(image);
        // Only pictures of the same batch are considered, so an atlas and its picture must be
        // queued together.
        if (picture == batch.pictures.end()) {
            if (!batch.refusedPictures.count(image))
                logLine("atlas " + pending.xmlPath.string() + " has no picture " + image.string());
            continue;
        }
        // The whole sheet is no longer offered as a texture of its own; the atlas keeps the
        // GpuTexture alive.
        textures_.erase(assetName(image));
        atlases_[assetName(pending.xmlPath)] =
            std::make_unique<TextureAtlas>(picture->second, std::move(pending.regions));
    }
    // Lowered before the callbacks, so onComplete does not see its own batch as still running.
    --loadsRunning_;
    // An empty batch never passes through integrate(), so its single progress report is made here.
    if (batch.onProgress && batch.files.empty()) batch.onProgress(1.0);
    if (batch.onComplete) batch.onComplete();
}

// Atlas regions take precedence over a single picture of the same name; an unknown name gives an
// empty texture.
render::Texture AssetManager::getTexture(const std::string& name) const {
    for (const auto& [atlasName, atlas] : atlases_)
        if (atlas->has(name)) return atlas->getTexture(name);
    auto it = textures_.find(name);
    return it == textures_.end() ? render::Texture() : it->second;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [atlasName, atlas] : atlases_) {
        auto more = atlas->names(prefix);
        names.insert(names.end(), more.begin(), more.end());
    }
    // Names with a common prefix are adjacent in the sorted map. For "car_" among "bus", "car_1",
    // "car_2" and "cat", the scan starts at "car_1" and stops at "cat".
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        names.push_back(it->first);
    std::sort(names.begin(), names.end());
    // A name may occur in several atlases and as a single picture; it is listed once, and
    // getTextures() then resolves it through getTexture().
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<render::Texture> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<render::Texture> out;
    for (const std::string& name : getTextureNames(prefix)) out.push_back(getTexture(name));
    return out;
}

const TextureAtlas* AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second.get();
}

std::shared_ptr<audio::Sound> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

// The pointer refers to the stored object, which a later load of the same name overwrites.
const nlohmann::json* AssetManager::getObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : &it->second;
}

const AssetManager::Bytes* AssetManager::getByteArray(const std::string& name) const {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? nullptr : &it->second;
}

void AssetManager::restoreTextures() {
    render::GlContext::restoreTextures();
    // A copy is walked, so a listener may register another without invalidating the loop; the new
    // one is first called at the next restore.
    auto listeners = restoredListeners_;
    for (auto& listener : listeners) listener();
}

void AssetManager::addTexturesRestoredListener(std::function<void()> listener) {
    restoredListeners_.push_back(std::move(listener));
}

}  // namespace engine::assets
