#pragma once
// The licence notice of the emoji set, written from its package metadata (the npm package ships
// no licence file of its own, only its MIT licence fields).
#include <string>

namespace baker {

class EmojiLicence {
public:
    // info.json and package.json of the installed package.
    static std::string text(const std::string& infoJson, const std::string& packageJson,
                            const std::string& source);
};

}  // namespace baker
