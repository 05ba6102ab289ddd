#include "engine/render/GpuTexture.h"

#include <algorithm>
#include <vector>

namespace engine::render {

namespace {

// Live textures, for rebuilding after a lost context. Textures are made and
// destroyed on the main thread only.
std::vector<GpuTexture*>& registry() {
    static std::vector<GpuTexture*> all;
    return all;
}

}  // namespace

GpuTexture::GpuTexture(Pixels pixels, bool smoothing)
    : pixels_(std::move(pixels)), smoothing_(smoothing) {
    registry().push_back(this);
}

GpuTexture::~GpuTexture() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (name_) glDeleteTextures(1, &name_);
}

GLuint GpuTexture::glName() {
    if (!name_) upload();
    return name_;
}

void GpuTexture::setPixels(Pixels pixels) {
    pixels_ = std::move(pixels);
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width, pixels_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels_.rgba.empty() ? nullptr : pixels_.rgba.data());
}

GLuint GpuTexture::framebuffer() {
    if (!framebuffer_) {
        GLuint tex = glName();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    }
    return framebuffer_;
}

void GpuTexture::readBack() {
    if (!framebuffer_) return;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels_.width, pixels_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void GpuTexture::forgetAllGlNames() {
    for (GpuTexture* t : registry()) t->name_ = t->framebuffer_ = 0;
}

void GpuTexture::restoreAll() {
    for (GpuTexture* t : registry()) t->upload();
}

}  // namespace engine::render
