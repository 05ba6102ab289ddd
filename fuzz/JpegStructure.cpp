// Outside bytes through the JPEG structure check and the picture decoder, as the web-content
// cache hands them a downloaded picture.

#include "engine/assets/JpegStructure.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (engine::assets::JpegStructure::check({data, size}, &error))
        engine::assets::decodePicture({data, size}, &error);
    return 0;
}
