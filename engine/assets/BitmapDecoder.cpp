/*
 * Copies the bytes into a job for the worker, decodes them there and posts the outcome to the main
 * queue. The posted step checks the decoder's handle before it logs or calls onDone, so a result
 * that outlives the decoder goes nowhere.
 */
#include "engine/assets/BitmapDecoder.h"

#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/log/Log.h"

namespace engine::assets {

BitmapDecoder::BitmapDecoder() = default;

BitmapDecoder::~BitmapDecoder() = default;

void BitmapDecoder::decode(std::span<const uint8_t> bytes, std::function<void(Bitmap)> onDone) {
    worker_.run([copy = std::vector<uint8_t>(bytes.begin(), bytes.end()), self = anim::Handle(this),
                 onDone = std::move(onDone)]() mutable {
        std::string why;
        auto pixels = decodePicture(copy, &why);
        // Held by pointer because the posted lambda is const: a bitmap captured directly could not
        // be moved out.
        auto bitmap = std::make_shared<Bitmap>(pixels ? Bitmap(std::move(*pixels)) : Bitmap());
        app::MainQueue::shared().post(
            [self, bitmap, why, failed = !pixels, onDone = std::move(onDone)] {
                if (!self) return;
                if (failed) engine::log("assets", "broken picture: " + why);
                onDone(std::move(*bitmap));
            });
    });
}

}  // namespace engine::assets
