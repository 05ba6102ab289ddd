#include "tools/baker/AudioEncoder.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Process.h"

namespace baker {

bool AudioEncoder::knownFormat(const std::string& extension) {
    return extension == ".mp3" || extension == ".ogg" || extension == ".wav";
}

std::string AudioEncoder::encode(const std::filesystem::path& wav, const std::string& extension,
                                 int bitrate, const std::filesystem::path& work,
                                 const std::string& source) {
    if (extension == ".wav") return Files::read(wav);
    std::filesystem::path out = work / ("encoded" + extension);
    if (extension == ".mp3") {
        // No replay-gain analysis and no ID3 tag: the LAME header then holds nothing that varies.
        Process::run({"lame", "--quiet", "--noreplaygain", "--cbr", "-b", std::to_string(bitrate),
                      "--resample", "44.1", wav.string(), out.string()},
                     source);
    } else if (extension == ".ogg") {
        // -R: repeatable mode (fixed stream serial and seeds).
        Process::run({"sox", "-R", wav.string(), "-C", "4", out.string()}, source);
    } else {
        throw BakeError(source + ": unknown sound format " + extension);
    }
    return Files::read(out);
}

}  // namespace baker
