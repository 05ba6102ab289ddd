/*
 * Keeps a picture both in memory and as a GL texture that is created on first use. The memory copy
 * is what upload sends, so it can rebuild the texture in a new context. Drawing through the
 * framebuffer changes only the GPU side until readBack copies the result into memory. Each object
 * registers itself by address while it lives, so that a context change can reach it.
 */
#include "engine/render/GpuTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/detail/GlNames.h"

namespace engine::render {

GpuTexture::GpuTexture(Pixels pixels, bool smoothing)
    : pixels_(std::move(pixels)), smoothing_(smoothing) {
    detail::GlNames::textures().push_back(this);
}

GpuTexture::~GpuTexture() {
    std::erase(detail::GlNames::textures(), this);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (name_) glDeleteTextures(1, &name_);
}

GLuint GpuTexture::glName() {
    if (!name_) upload();
    return name_;
}

uint64_t GpuTexture::nextContentId() {
    static uint64_t last = 0;  // textures are made on the main thread, like their GL names
    return ++last;
}

void GpuTexture::setPixels(Pixels pixels) {
    pixels_ = std::move(pixels);
    contentId_ = nextContentId();
    // Without a GL name there is nothing to refresh; glName uploads the new pixels when first
    // asked.
    if (name_) upload();
}

void GpuTexture::upload() {
    if (!name_) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint filter = smoothing_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null data reserves storage of this size without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width, pixels_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels_.rgba.empty() ? nullptr : pixels_.rgba.data());
}

GLuint GpuTexture::framebuffer() {
    // Only the call that creates the framebuffer leaves it bound; later calls do not touch the
    // binding.
    if (!framebuffer_) {
        GLuint tex = glName();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    }
    return framebuffer_;
}

void GpuTexture::readBack() { readBack({0, 0, float(width()), float(height())}); }

void GpuTexture::readBack(const Rect& region) {
    if (!framebuffer_) return;
    // Rounds outwards to whole pixels, then clips to the texture: a left edge of -3.5 becomes 0
    // and a right edge of 10.2 becomes 11 if the width allows.
    int x0 = std::max(0, int(std::floor(region.left())));
    int y0 = std::max(0, int(std::floor(region.top())));
    int x1 = std::min(width(), int(std::ceil(region.right())));
    int y1 = std::min(height(), int(std::ceil(region.bottom())));
    if (x0 >= x1 || y0 >= y1) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Framebuffer row y holds the copy's row y: targets are drawn with y up in GL terms.
    const int w = x1 - x0, h = y1 - y0;
    // Full-width rows lie back to back in the copy and can be read in place; a narrower region
    // goes through a packed buffer, row by row, to leave the pixels beside it alone.
    if (w == width()) {
        glReadPixels(0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.at(0, y0));
    } else {
        std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels_.at(x0, y0 + y), &rows[size_t(y) * size_t(w) * 4], size_t(w) * 4);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

}  // namespace engine::render
