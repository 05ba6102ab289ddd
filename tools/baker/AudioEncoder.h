#pragma once
// Encodes a WAV file into the format its output name asks for: ".mp3" with LAME, ".ogg" with sox,
// ".wav" as is. Both encoders are run so that equal input gives equal bytes.
#include <filesystem>
#include <string>

namespace baker {

class AudioEncoder {
public:
    // True for the extensions encode() accepts.
    static bool knownFormat(const std::string& extension);
    // Returns the encoded file's bytes; `work` is a scratch folder of the caller's.
    static std::string encode(const std::filesystem::path& wav, const std::string& extension,
                              int bitrate, const std::filesystem::path& work,
                              const std::string& source);
};

}  // namespace baker
