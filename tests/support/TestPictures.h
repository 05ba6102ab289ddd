#pragma once
// Pictures made on the spot for the tests of the readers and the web-content cache: one colour
// at a given size, encoded as PNG or as JPEG by the picture library.

#include <cstdint>
#include <string>

namespace testsupport {

// A width x height picture of one colour 0xRRGGBB, fully opaque.
std::string pngOf(int width, int height, uint32_t colour);
std::string jpegOf(int width, int height, uint32_t colour, int quality = 90);

}  // namespace testsupport
