#include "game/proxy/GroundProxy.h"

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "game/log.h"
#include "game/proxy/GroundData2.h"

namespace game {

GroundProxy* GroundProxy::instance = nullptr;

namespace {
std::string assetName(int index) { return "level_" + std::to_string(index + 1); }
}  // namespace

GroundProxy::GroundProxy(engine::assets::AssetManager& assets, bool loadlocal,
                         const std::function<void()>& onReady)
    : assets_(assets) {
    instance = this;
    if (loadlocal && onReady) onReady();
}

GroundProxy::~GroundProxy() {
    if (instance == this) instance = nullptr;
}

void GroundProxy::getScene(int index, SceneCallback callback) {
    pending_ = std::move(callback);
    int request = ++request_;
    if (auto it = scenes.find(index); it != scenes.end()) {
        pending_(it->second.get());
        return;
    }
    assets_.enqueue(engine::app::Files::appDir() / "assets/levels" / (assetName(index) + ".json"));
    assets_.loadQueue(nullptr, [this, index, request] { onRead(index, request); });
}

void GroundProxy::onRead(int index, int request) {
    std::string name = assetName(index), file = name + ".json";
    std::unique_ptr<GroundData2> record;
    if (const auto* object = assets_.getObject(name)) {
        try {
            engine::json::Document document(*object, file,
                                            [](const std::string& line) { trace(line); });
            record = std::make_unique<GroundData2>();
            record->dataFromJSON(document.root());
        } catch (const engine::json::Error& error) {
            trace(std::string("level not played: ") + error.what());
            record.reset();
        }
    } else {
        trace("level not played: " + file + ": missing, unreadable or not JSON");
    }
    GroundData2* result = record.get();
    if (record) scenes[index] = std::move(record);
    if (request == request_ && pending_) std::exchange(pending_, nullptr)(result);
}

}  // namespace game
