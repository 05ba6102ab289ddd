/*
 * Reads, writes and lists files for the baker, turning failed opens, writes and decompression into
 * a BakeError with the path.
 */
#include "tools/baker/Files.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/baker/BakeError.h"

namespace baker {

namespace fs = std::filesystem;

std::string Files::read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Files::write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    fs::path temp = file;
    // The temporary file sits beside its target, so the rename stays within one folder and file
    // system.
    temp += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError("cannot write " + temp.string());
    }
    fs::rename(temp, file);
}

std::vector<fs::path> Files::listRecursive(const fs::path& root) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    }
    // Directory iteration has no specified order; sorting gives the same list on every run.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    return files;
}

// The size test comes first, because the subtraction would wrap for a tail longer than the text.
bool Files::endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string Files::readGzip(const fs::path& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    if (!in) throw BakeError("cannot read " + file.string());
    std::string text;
    char block[16384];
    int got = 0;
    // gzread returns 0 at the end and a negative value on error. It passes a file that is not
    // gzip-compressed through unchanged.
    while ((got = gzread(in, block, sizeof block)) > 0)
        text.append(block, static_cast<size_t>(got));
    // Remembered so that the file is closed before the throw.
    bool failed = got < 0;
    gzclose(in);
    if (failed) throw BakeError("cannot decompress " + file.string());
    return text;
}

}  // namespace baker
