// Outside bytes through the picture decoder, as the asset manager hands it a .png file's bytes.

#include "engine/assets/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::assets::decodePicture({data, size}, &error);
    return 0;
}
