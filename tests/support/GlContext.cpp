#include "GlContext.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Files.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

namespace testsupport {

GlContext::GlContext(int width, int height) : width_(width), height_(height) {
    // GL names held from an earlier test's context mean nothing in this one.
    engine::render::GlContext::reset();
    engine::app::Runtime::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    runtime_ = std::make_unique<engine::app::Runtime>(options);
}

engine::render::Pixels GlContext::readScreen() const {
    engine::render::Pixels flipped(width_, height_), out(width_, height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.rgba.data());
    for (int y = 0; y < height_; ++y)
        std::copy_n(flipped.at(0, height_ - 1 - y), size_t(width_) * 4, out.at(0, y));
    return out;
}

bool savePng(const engine::render::Pixels& picture, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

::testing::AssertionResult matchesGolden(const engine::render::Pixels& picture,
                                         const std::string& name, int tolerance) {
    const std::string path = std::string(FIXTURES_DIR) + "/golden/" + name + ".png";
    const char* update = std::getenv("UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        if (!savePng(picture, path))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    auto bytes = engine::app::Files::read(path);
    if (!bytes) return ::testing::AssertionFailure() << "no golden " << path;
    auto golden = engine::assets::decodePicture(*bytes, nullptr);
    if (!golden) return ::testing::AssertionFailure() << "broken golden " << path;
    if (golden->width != picture.width || golden->height != picture.height)
        return ::testing::AssertionFailure() << "size differs from " << path;
    size_t differing = 0;
    for (size_t i = 0; i < picture.rgba.size(); ++i)
        if (std::abs(int(picture.rgba[i]) - int(golden->rgba[i])) > tolerance) ++differing;
    if (differing == 0) return ::testing::AssertionSuccess();
    savePng(picture, std::filesystem::temp_directory_path() / (name + ".actual.png"));
    return ::testing::AssertionFailure()
           << differing << " channel values differ from " << path << " (actual picture in "
           << (std::filesystem::temp_directory_path() / (name + ".actual.png")).string() << ")";
}

}  // namespace testsupport
