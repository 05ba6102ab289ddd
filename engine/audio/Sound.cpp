/*
 * Builds sounds from a file, from bytes in memory or from ready samples. The first two share
 * decode, which copies the mixer's converted data into a vector and ends, like the third, in
 * fromSamples.
 */
#include "engine/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <string>

#include "engine/log/Log.h"

namespace engine::audio {
namespace {

void logFailure(const std::string& source, const char* reason) {
    engine::log("audio", "cannot load sound " + source + ": " + reason);
}

// Mix_QuerySpec gives 0 while no device is open. The format must match exactly, because decode
// reads the converted bytes as stereo floats.
bool deviceInMixerFormat() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == Sound::SAMPLE_RATE &&
           format == AUDIO_F32SYS && channels == Sound::CHANNELS;
}

// Takes ownership of rw; SDL_mixer converts the data to the device format.
std::shared_ptr<Sound> decode(SDL_RWops* rw, const std::string& source) {
    if (!rw) {
        logFailure(source, SDL_GetError());
        return nullptr;
    }
    if (!deviceInMixerFormat()) {
        // The loader that would close rw is not reached on this path.
        SDL_RWclose(rw);
        logFailure(source, "the audio device is not open");
        return nullptr;
    }
    // The 1 makes SDL_mixer close rw, on failure as well.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        logFailure(source, Mix_GetError());
        return nullptr;
    }
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes: 8000 bytes are 2000 floats, or 1000 frames.
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return Sound::fromSamples(std::move(samples));
}

}  // namespace

std::shared_ptr<Sound> Sound::fromFile(const std::filesystem::path& path) {
    return decode(SDL_RWFromFile(path.c_str(), "rb"), path.string());
}

std::shared_ptr<Sound> Sound::fromMemory(std::span<const std::uint8_t> bytes) {
    const std::string source = "from memory";
    // SDL takes the size as an int, so larger data is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        logFailure(source, bytes.empty() ? "no data" : "data too large");
        return nullptr;
    }
    return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), source);
}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> interleaved) {
    // Five samples leave a remainder of 1, so four are kept: two whole frames.
    interleaved.resize(interleaved.size() - interleaved.size() % CHANNELS);
    return std::shared_ptr<Sound>(new Sound(std::move(interleaved)));
}

}  // namespace engine::audio
