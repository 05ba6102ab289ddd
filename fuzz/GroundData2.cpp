// Outside bytes as a level file: refused past a level's bytes as the level loader does, parsed as
// the asset manager does, read into its record as the loader does (items' parameters included),
// then every block and the scene tuning asked for as the level run does. A record read holds
// nothing past the bounds of a level.

#include "game/proxy/GroundData2.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Bounded.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "game/log.h"
#include "game/proxy/LevelBounds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::debugSink() = [](const std::string&) {};
    return 0;
}

namespace {

namespace level = game::level;

bool within(double value, double limit) { return std::abs(value) <= limit; }

bool paramsWithin(const nlohmann::json& params) {
    for (const auto& [key, value] : params.items()) {
        double limit = key == "camera_zoom" ? level::MAX_SCALE : level::MAX_COORDINATE;
        if (value.is_number() && !within(value.get<double>(), limit)) return false;
    }
    return true;
}

bool itemWithin(const game::GroundItem& item) {
    return within(item.x, level::MAX_COORDINATE) && within(item.y, level::MAX_COORDINATE) &&
           within(item.scaleX, level::MAX_SCALE) && within(item.scaleY, level::MAX_SCALE) &&
           within(item.rotation, level::MAX_COORDINATE) && paramsWithin(item.paramsObject);
}

// Whether the record keeps within the bounds of a level; aborts naming the first it passes.
void checkBounds(const game::GroundData2& record) {
    size_t items = 0;
    auto require = [](bool holds, const char* what) {
        if (holds) return;
        std::fprintf(stderr, "a level record past its bounds: %s\n", what);
        std::abort();
    };
    require(record.size() <= level::MAX_BLOCKS, "blocks");
    require(within(record.startPos.x, level::MAX_COORDINATE) &&
                within(record.startPos.y, level::MAX_COORDINATE),
            "start");
    require(within(record.cameraZoom(), level::MAX_SCALE), "camera zoom");
    for (size_t i = 0; i < record.size(); ++i) {
        const auto& block = record.at(int(i)).itemsArray;
        require(block.size() <= level::MAX_BLOCK_ITEMS, "items of a block");
        items += block.size();
        for (const auto& item : block) require(itemWithin(item), "an item's numbers");
    }
    require(items <= level::MAX_ITEMS, "items");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > level::MAX_BYTES) return 0;  // the loader does not read it
    nlohmann::json file =
        engine::json::parseBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file.is_discarded()) return 0;  // the loader counts it missing
    try {
        engine::json::Document document(file, "level_1.json", [](const std::string&) {});
        game::GroundData2 record;
        record.dataFromJSON(document.root());
        checkBounds(record);
        record.cameraZoom();
        record.backgroundPlanB();
        for (int i = -1; i <= int(record.size()); ++i) record.at(i).toString();
        record.renew();
    } catch (const engine::json::Error&) {
        // A record the level run cannot play: the loader logs it and plays nothing.
    }
    return 0;
}
