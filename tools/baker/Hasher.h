#pragma once
// FNV-1a 64-bit digest of a bake unit's inputs, used to skip units whose inputs are unchanged.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

class Hasher {
public:
    Hasher& add(std::string_view bytes);
    Hasher& addFile(const std::filesystem::path& file);
    std::string hex() const;

private:
    void mix(std::string_view bytes);
    std::uint64_t state_ = 14695981039346656037ull;
};

}  // namespace baker
