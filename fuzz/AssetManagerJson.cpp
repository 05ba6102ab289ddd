// Outside bytes as a .json asset: the bounded parse the asset manager runs on every JSON file.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/Bounded.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool tooDeep = false;
    nlohmann::json tree = engine::json::parseBounded(
        std::string_view(reinterpret_cast<const char*>(data), size), &tooDeep);
    // Copying and dumping recurse through the tree: a nesting the guard let through shows here.
    nlohmann::json copy = tree;
    if (!copy.is_discarded()) copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
