/*
 * Serves level records by scene index: a cached record is handed over at once, otherwise the file
 * is measured, queued in the asset manager and parsed when the queue reports back. Requests are
 * numbered, and a finished read calls back only if its number is still the newest. A failed file
 * reaches the callback as nullptr and is not cached, so the next request tries it again.
 */
#include "game/proxy/GroundProxy.h"

#include <filesystem>
#include <string>

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "game/log.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/LevelBounds.h"

namespace game {

GroundProxy* GroundProxy::instance = nullptr;

namespace {
// Scene indexes start at 0 and file names at 1: index 0 reads level_1.
std::string assetName(int index) { return "level_" + std::to_string(index + 1); }

// Whether the file is within the bytes of a level; one line when it is not. A file that
// cannot be measured is left for the read to report.
bool fitsALevel(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes <= level::MAX_BYTES) return true;
    trace("level not played: " + file.filename().string() + ": " + std::to_string(bytes) +
          " bytes, more than the " + std::to_string(level::MAX_BYTES) + " a level file may hold");
    return false;
}
}  // namespace

GroundProxy::GroundProxy(engine::assets::AssetManager& assets, bool loadlocal,
                         const std::function<void()>& onReady)
    : assets_(assets) {
    instance = this;
    if (loadlocal && onReady) onReady();
}

GroundProxy::~GroundProxy() {
    // An instance made later may have taken the pointer already; it is left alone then.
    if (instance == this) instance = nullptr;
}

void GroundProxy::getScene(int index, SceneCallback callback) {
    pending_ = std::move(callback);
    // Raised for a cached scene too, so a read still under way cannot call the callback stored
    // here.
    int request = ++request_;
    if (auto it = scenes.find(index); it != scenes.end()) {
        pending_(it->second.get());
        return;
    }
    auto file = engine::app::Files::appDir() / "assets/levels" / (assetName(index) + ".json");
    // A file past the bound is not read; its answer still comes in a later turn.
    bool fits = fitsALevel(file);
    if (fits) assets_.enqueue(file);
    assets_.loadQueue(nullptr, [this, index, request, fits] { onRead(index, request, fits); });
}

void GroundProxy::onRead(int index, int request, bool fits) {
    std::unique_ptr<GroundData2> record = fits ? parse(index) : nullptr;
    GroundData2* result = record.get();
    // Kept even when a newer request has replaced this one. The raw pointer was taken above
    // because the move empties record.
    if (record) scenes[index] = std::move(record);
    // pending_ is emptied before the call, so the callback may itself ask for a scene.
    if (request == request_ && pending_) std::exchange(pending_, nullptr)(result);
}

std::unique_ptr<GroundData2> GroundProxy::parse(int index) const {
    std::string name = assetName(index), file = name + ".json";
    const auto* object = assets_.getObject(name);
    if (!object) {
        trace("level not played: " + file + ": missing, unreadable or not JSON");
        return nullptr;
    }
    try {
        engine::json::Document document(*object, file,
                                        [](const std::string& line) { trace(line); });
        auto record = std::make_unique<GroundData2>();
        record->dataFromJSON(document.root());
        return record;
    } catch (const engine::json::Error& error) {
        trace(std::string("level not played: ") + error.what());
        return nullptr;
    }
}

}  // namespace game
