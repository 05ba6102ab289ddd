#pragma once
// Where the baker reads its sources and dependencies and where it writes.
#include <filesystem>
#include <ostream>
#include <string>

namespace baker {

struct BakeOptions {
    std::filesystem::path sources;       // assets-src/
    std::filesystem::path appDir;        // application folder; assets land in appDir/assets
    std::filesystem::path cacheDir;      // manifest of input digests and scratch space
    std::filesystem::path emojiPackage;  // node_modules/@iconify-json/fluent-emoji-flat
    std::filesystem::path fontDir;       // folder of the .ttf files to ship
    std::filesystem::path fontLicence;   // the font's OFL text (plain or .gz)
    std::string toolStamp;               // changes when the baker itself changes
    unsigned jobs = 0;                   // 0: one per core
    std::ostream* log = nullptr;         // one line per baked unit
};

}  // namespace baker
