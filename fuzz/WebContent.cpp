// Outside bytes as the web content, read as the cache reads it from the network and from its
// folder: parsed, then asked for its timestamp, banner, store address and picture records.

#include "game/com/tazuworks/components/WebContent.h"

#include <cstddef>
#include <cstdint>
#include <string>

using game::WebContent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WebContent::Document document =
        WebContent::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!document) return 0;
    WebContent::timestamp(*document);
    WebContent::bannerAddress(*document);
    WebContent::bannerSize(*document);
    WebContent::storeAddress(*document);
    WebContent::records(*document);
    return 0;
}
