/*
 * Fills an SDL surface with one colour and has SDL_image encode it into a memory buffer, returned
 * as a string of bytes. The PNG and JPEG functions differ only in the save call they pass in.
 */
#include "tests/support/TestPictures.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

// Encodes a one-colour surface through `save` into memory.
template <class Save>
std::string encoded(int width, int height, uint32_t colour, Save save) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface, nullptr, colour);
    // The memory stream cannot grow, so it gets the raw pixel size plus 64 KiB for format
    // overhead: 10 x 10 pixels give 400 + 65536 bytes.
    std::vector<char> buffer(std::size_t(width) * std::size_t(height) * 4 + 65536);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    bool ok = out && save(surface, out) == 0;
    // The write position is the encoded length, and must be read before the stream closes.
    std::size_t size = out ? std::size_t(SDL_RWtell(out)) : 0;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!ok) throw std::runtime_error(IMG_GetError());
    return std::string(buffer.data(), size);
}

}  // namespace

std::string pngOf(int width, int height, uint32_t colour) {
    return encoded(width, height, colour, [](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SavePNG_RW(surface, out, 0);
    });
}

std::string jpegOf(int width, int height, uint32_t colour, int quality) {
    return encoded(width, height, colour, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

}  // namespace testsupport
