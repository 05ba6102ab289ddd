#pragma once
// Reads the layout of the sources folder and lists the bake units it asks for:
//   textures/<atlas>/<name>.svg|.emoji.json  -> assets/textures/1x/<atlas>.png + .xml
//   bytes/<name>.svg|.emoji.json             -> assets/textures/ani/<name>.png_byte
//   pictures/<path>.svg|.emoji.json          -> <path>.png, untrimmed
//   skeletons/<Name>.armature.json and the pictures they show, skeletons/<picture>.svg|.emoji.json
//                                            -> assets/textures/ani/dragon_exp.png_byte
//   sounds/<folder>/<name>.<fmt>.json        -> assets/<folder>/<name>.<fmt>
//   sounds/<folder>/<name>.<fmt>.voice.json  -> assets/<folder>/<letter><name>.<fmt> per driver
//   copy/<path>                              -> <path> in the application folder, as is
// plus the shipped font and the licences of what is used. No two units may make the same file.
#include <vector>

#include "tools/baker/BakeOptions.h"
#include "tools/baker/BakeUnit.h"

namespace baker {

class EmojiSet;

class BakePlan {
public:
    static const char* const kAtlases[5];

    // Throws BakeError naming the source for files that fit no rule.
    static std::vector<BakeUnit> make(const BakeOptions& options, EmojiSet& emoji);
};

}  // namespace baker
