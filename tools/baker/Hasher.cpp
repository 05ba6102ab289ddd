#include "tools/baker/Hasher.h"

#include <cstdio>

#include "tools/baker/Files.h"

namespace baker {

void Hasher::mix(std::string_view bytes) {
    for (unsigned char c : bytes) {
        state_ ^= c;
        state_ *= 1099511628211ull;
    }
}

Hasher& Hasher::add(std::string_view bytes) {
    // The length goes first so that ("ab", "c") and ("a", "bc") differ.
    mix(std::to_string(bytes.size()) + ":");
    mix(bytes);
    return *this;
}

Hasher& Hasher::addFile(const std::filesystem::path& file) { return add(Files::read(file)); }

std::string Hasher::hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
    return text;
}

}  // namespace baker
