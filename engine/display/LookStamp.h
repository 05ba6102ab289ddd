#pragma once
// What decides how a display object draws, written down word by word: two equal stamps of an
// object's content draw the same picture. A cached picture keeps the stamp it was made from and
// is made again only when the stamp of its content differs.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine::display {

class LookStamp {
public:
    void clear() { words_.clear(); }
    // A number by its bits, so that every change counts.
    void number(float value);
    void word(uint64_t value);
    // A text with its length, so that neighbouring texts cannot run into each other.
    void text(std::string_view value);
    void rect(const render::Rect& value);
    // The picture a texture shows: its base's content and the region and frame of it.
    void texture(const render::Texture& value);

    bool operator==(const LookStamp&) const = default;

private:
    std::vector<uint32_t> words_;
};

}  // namespace engine::display
