#pragma once
// Bakes the skeletons folder into one skeleton pack: renders the armatures' pictures into one
// atlas picture, gives each armature's image displays their atlas regions, checks the whole with
// the runtime's own reader and packs picture and JSON into one PNG.
#include <filesystem>
#include <string>
#include <vector>

namespace baker {

class EmojiSet;

struct SkeletonSource {
    std::string name;            // armature name, or picture name ("boy/head")
    std::filesystem::path file;  // absolute
    std::string display;         // for messages, e.g. "assets-src/skeletons/Boy.armature.json"
};

class SkeletonBake {
public:
    static constexpr const char* kOutput = "assets/textures/ani/dragon_exp.png_byte";
    static constexpr const char* kArmatureSuffix = ".armature.json";

    // The pack's bytes; throws BakeError naming the source at fault.
    static std::string build(const std::vector<SkeletonSource>& armatures,
                             const std::vector<SkeletonSource>& pictures, EmojiSet& emoji,
                             unsigned jobs);
};

}  // namespace baker
