// Outside bytes as a level file: parsed as the asset manager does, read into its record as the
// level loader does (items' parameters included), then every block and the scene tuning asked
// for as the level run does.

#include "game/proxy/GroundData2.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Bounded.h"
#include "engine/json/Document.h"
#include "engine/json/Error.h"
#include "game/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::debugSink() = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json file =
        engine::json::parseBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file.is_discarded()) return 0;  // the loader counts it missing
    try {
        engine::json::Document document(file, "level_1.json", [](const std::string&) {});
        game::GroundData2 record;
        record.dataFromJSON(document.root());
        record.cameraZoom();
        record.backgroundPlanB();
        for (int i = -1; i <= int(record.size()); ++i) record.at(i).toString();
        record.renew();
    } catch (const engine::json::Error&) {
        // A record the level run cannot play: the loader logs it and plays nothing.
    }
    return 0;
}
