#pragma once
// Makes a spoken voice clip for one driver: espeak-ng speaks the recipe's text in the driver's
// voice, sox resamples it to 44.1 kHz stereo, shifts its pitch and levels it.
#include <filesystem>
#include <string>

#include "engine/json/Value.h"

namespace baker {

struct VoiceStyle {
    std::string voice = "en";  // espeak-ng voice (with variant, e.g. "en+m3")
    int speed = 160;           // words per minute
    int pitch = 50;            // espeak-ng base pitch 0..99
    int shift = 0;             // sox pitch shift in cents
};

class VoiceMaker {
public:
    // One driver of sounds/drivers.json.
    static VoiceStyle style(const engine::json::Value& driver);
    // Writes the clip as a 44.1 kHz stereo WAV file inside `work` and returns its path.
    static std::filesystem::path make(const std::string& recipeJson, const VoiceStyle& style,
                                      const std::filesystem::path& work, const std::string& source);
};

}  // namespace baker
