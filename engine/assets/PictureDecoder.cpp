#include "engine/assets/PictureDecoder.h"

#include <SDL2/SDL_image.h>

#include <mutex>

#include "engine/assets/PngStructure.h"

namespace engine::assets {

std::optional<render::Pixels> decodePicture(std::span<const uint8_t> bytes, std::string* error) {
    if (!PngStructure::check(bytes, error)) return std::nullopt;
    static std::once_flag init;
    std::call_once(init, [] { IMG_Init(IMG_INIT_PNG); });
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    render::Pixels pixels(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* in = row + x * 4;
            uint8_t* out = pixels.at(x, y);
            unsigned a = in[3];
            for (int c = 0; c < 3; ++c) out[c] = uint8_t((in[c] * a + 127) / 255);
            out[3] = uint8_t(a);
        }
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace engine::assets
