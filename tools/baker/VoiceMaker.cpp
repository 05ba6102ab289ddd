/*
 * Turns a driver's voice settings and a JSON recipe into a finished WAV clip. The settings read
 * from the driver form the base, and the recipe's own numbers are added to them. The text is
 * spoken twice and both takes are compared byte for byte before the first goes through sox.
 */
#include "tools/baker/VoiceMaker.h"

#include "engine/json/Document.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Process.h"

namespace baker {

namespace fs = std::filesystem;

VoiceStyle VoiceMaker::style(const engine::json::Value& driver) {
    engine::json::Value f = driver.keys({"voice", "speed", "pitch", "shift"});
    VoiceStyle s;
    // Each field's current value is passed as the fallback, so the defaults live only in
    // VoiceStyle. The casts below drop fractions: 170.9 becomes 170.
    s.voice = f.text("voice", s.voice);
    s.speed = static_cast<int>(f.number("speed", s.speed));
    s.pitch = static_cast<int>(f.number("pitch", s.pitch));
    s.shift = static_cast<int>(f.number("shift", s.shift));
    return s;
}

fs::path VoiceMaker::make(const std::string& recipeJson, const VoiceStyle& style,
                          const fs::path& work, const std::string& source) {
    engine::json::Document document = engine::json::Document::parse(recipeJson, source);
    engine::json::Value f = document.root().keys({"text", "speed", "pitch", "level", "bitrate"});
    std::string text = f.text("text", "");
    if (text.empty()) f.fail("a voice needs its \"text\"");
    int speed = style.speed + static_cast<int>(f.number("speed", 0));
    // The recipe's "pitch" moves the sox shift, not espeak-ng's base pitch: a shift of 200 with a
    // recipe pitch of -50 gives 150 cents.
    int shift = style.shift + static_cast<int>(f.number("pitch", 0));
    double level = f.number("level", -3);
    fs::path spoken[2] = {work / "spoken1.wav", work / "spoken2.wav"};
    for (const fs::path& file : spoken) {
        // The "--" ends the options, so text starting with a dash is still spoken.
        Process::run({"espeak-ng", "-v", style.voice, "-s", std::to_string(speed), "-p",
                      std::to_string(style.pitch), "-w", file.string(), "--", text},
                     source);
    }
    // Some espeak-ng variants add random breath; such a voice would break repeatable builds.
    if (Files::read(spoken[0]) != Files::read(spoken[1])) {
        throw BakeError(source + ": espeak-ng voice \"" + style.voice +
                        "\" is not repeatable; choose another variant");
    }
    fs::path out = work / "voice.wav";
    // -R fixes sox's random seed and -D turns dithering off, which keeps the output repeatable.
    // The fade's 0 stop position means the end of the clip.
    Process::run({"sox", "-R", "-D", spoken[0].string(), "-r", "44100", "-c", "2", "-b", "16",
                  out.string(), "pitch", std::to_string(shift), "norm", std::to_string(level),
                  "fade", "0.005", "0", "0.02"},
                 source);
    return out;
}

}  // namespace baker
