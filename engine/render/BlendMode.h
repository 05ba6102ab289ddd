#pragma once
// How a drawn pixel combines with what is already there (premultiplied alpha).

namespace engine::render {

enum class BlendMode {
    Normal,    // source over
    Add,       // light adds up
    Multiply,  // darkens by the source colour
    Screen,    // lightens
    Erase,     // removes the destination where the source is opaque
    None,      // replaces the destination
    Mask,      // keeps the destination only where the source is opaque
};

// Sets glBlendFunc for a mode.
void applyBlendMode(BlendMode mode);

}  // namespace engine::render
