// Outside bytes as a packed skeleton file: the pack's chunks read and its atlas decoded, then its
// JSON read, as the skeleton factory does with every pack it is fed.

#include "engine/skeleton/SkeletonPack.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/skeleton/SkeletonData.h"

using namespace engine::skeleton;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    SkeletonPack::readJson({data, size}, &error);
    auto contents = SkeletonPack::read({data, size}, &error);
    if (contents) SkeletonData::parse(contents->json, &error, "pack", [](const std::string&) {});
    return 0;
}
