#pragma once
// A texture on the GPU together with its pixels in main memory, so that a lost
// GPU context can be rebuilt from the copy.

#include <cstdint>
#include <memory>

#include "engine/render/Gl.h"
#include "engine/render/Pixels.h"
#include "engine/render/Rect.h"

namespace engine::render {

class GpuTexture {
public:
    // Takes premultiplied pixels; uploads now when a GL context is current.
    explicit GpuTexture(Pixels pixels, bool smoothing = true);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    const Pixels& pixels() const { return pixels_; }
    bool smoothing() const { return smoothing_; }
    // A number that no other texture's content, nor this one's before, has had: new when the
    // texture is made, when it takes new pixels and with every drawing pass into it. A picture
    // made from textures is still true while their numbers stay the same.
    uint64_t contentId() const { return contentId_; }
    // The content is about to change by drawing into it.
    void noteDrawn() { contentId_ = nextContentId(); }

    // The GL name, uploading first if the texture has none (after a context loss).
    GLuint glName();

    // Replaces the pixels (same size or not) and re-uploads.
    void setPixels(Pixels pixels);
    // Copies the GPU's content of a render target back into the main-memory copy:
    // all of it, or the pixels a region touches (clipped to the texture).
    void readBack();
    void readBack(const Rect& region);
    // A framebuffer drawing into this texture (made on first use).
    GLuint framebuffer();

private:
    friend class GlContext;
    void upload();
    // Drops the names without deleting them: the context that owned them is gone.
    void forgetGlNames() { name_ = framebuffer_ = 0; }
    static uint64_t nextContentId();

    Pixels pixels_;
    bool smoothing_;
    GLuint name_ = 0;
    GLuint framebuffer_ = 0;
    uint64_t contentId_ = nextContentId();
};

}  // namespace engine::render
