#pragma once
// File helpers of the baker: whole-file reads, writes that create folders, sorted listings.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

class Files {
public:
    // Throws BakeError naming the file when it cannot be read.
    static std::string read(const std::filesystem::path& file);
    // Writes through a temporary file and a rename, so a reader never sees half a file.
    static void write(const std::filesystem::path& file, std::string_view bytes);
    // Regular files below root, sorted by their generic relative path; empty when root is absent.
    static std::vector<std::filesystem::path> listRecursive(const std::filesystem::path& root);
    static bool endsWith(std::string_view text, std::string_view tail);
    // The gzip-compressed file's contents.
    static std::string readGzip(const std::filesystem::path& file);
};

}  // namespace baker
