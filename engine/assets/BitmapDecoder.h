#pragma once
// Decodes picture bytes (PNG) into bitmaps on a background thread. Each result
// comes on the main thread (through the main queue) in a later turn, never
// inside the call; bytes that are no picture give a log line and an empty
// bitmap. Results still due when the decoder is destroyed are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/anim/Lifetime.h"
#include "engine/app/SerialWorker.h"
#include "engine/assets/Bitmap.h"

namespace engine::assets {

// Its life token expires with it; posted results check it.
class BitmapDecoder : public anim::Lifetime {
public:
    BitmapDecoder();
    // Finishes the decodes already asked for; their results are dropped.
    ~BitmapDecoder();
    BitmapDecoder(const BitmapDecoder&) = delete;
    BitmapDecoder& operator=(const BitmapDecoder&) = delete;

    // The bytes are copied; `onDone` receives the bitmap.
    void decode(std::span<const uint8_t> bytes, std::function<void(Bitmap)> onDone);

private:
    // Destroyed before the decoder's life token expires, so its last job ends first.
    app::SerialWorker worker_;
};

}  // namespace engine::assets
