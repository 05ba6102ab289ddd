#pragma once
// The application's version numbers; the version text is the descriptor's
// version number, a point, and the build number.

#include <string>

namespace game {

struct Version {
    static constexpr int Major = 0;
    static constexpr int Minor = 0;
    static constexpr int Build = 1860;
    static constexpr int Revision = 0;
    // The application descriptor's version number.
    static constexpr const char* versionNumber = "1.0.0";

    static std::string text() { return std::string(versionNumber) + "." + std::to_string(Build); }
};

}  // namespace game
