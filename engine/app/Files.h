#pragma once
// The application folder (everything the game ships), the storage folder
// (what it keeps between runs), file reads, and writes that land whole or not
// at all.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::app {

class SerialWorker;

class Files {
public:
    using Bytes = std::vector<uint8_t>;
    // ok, or false with a reason; always called on the main thread.
    using WriteDone = std::function<void(bool ok, const std::string& error)>;

    // The folder holding the running binary and its assets.
    static std::filesystem::path appDir();
    // For tests and tools: read the application folder from elsewhere.
    static void setAppDir(std::filesystem::path dir);

    // $XDG_DATA_HOME/<app> (or ~/.local/share/<app>), made when first asked for.
    static std::filesystem::path storageDir();
    static void setStorageDir(std::filesystem::path dir);

    // The whole file, or nothing when it cannot be read or is no plain file (a folder, a
    // pipe, a device); never an exception, never a wait.
    static std::optional<Bytes> read(const std::filesystem::path& path);
    static std::optional<std::string> readText(const std::filesystem::path& path);

    // Reads on the background thread of the writes; the result (nothing when
    // the file cannot be read) comes through the main queue.
    static void readAsync(std::filesystem::path path,
                          std::function<void(std::optional<Bytes>)> done);

    // Writes on a background thread through a temporary file, fsync and rename,
    // so a reader sees the old content or the new, never a part. The result
    // comes through the main queue.
    static void writeAsync(std::filesystem::path path, Bytes bytes, WriteDone done = {});
    // The same, on the calling thread; returns an empty string or the error.
    static std::string writeAtomically(const std::filesystem::path& path, const Bytes& bytes);

    // The thread asynchronous writes run on, in the order they were asked.
    static SerialWorker& writer();
};

}  // namespace engine::app
