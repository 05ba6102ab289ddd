#include "engine/assets/BitmapDecoder.h"

#include <string>
#include <vector>

#include "engine/app/MainQueue.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/log/Log.h"

namespace engine::assets {

BitmapDecoder::BitmapDecoder() : alive_(std::make_shared<int>()) {}

BitmapDecoder::~BitmapDecoder() = default;

void BitmapDecoder::decode(std::span<const uint8_t> bytes, std::function<void(Bitmap)> onDone) {
    std::weak_ptr<int> alive = alive_;
    worker_.run([copy = std::vector<uint8_t>(bytes.begin(), bytes.end()), alive,
                 onDone = std::move(onDone)]() mutable {
        std::string why;
        auto pixels = decodePicture(copy, &why);
        auto bitmap = std::make_shared<Bitmap>(pixels ? Bitmap(std::move(*pixels)) : Bitmap());
        app::MainQueue::shared().post(
            [alive, bitmap, why, failed = !pixels, onDone = std::move(onDone)] {
                if (alive.expired()) return;
                if (failed) engine::log("assets", "broken picture: " + why);
                onDone(std::move(*bitmap));
            });
    });
}

}  // namespace engine::assets
