#pragma once
// The storage folder of one headless session of the game: the folder given, or a fresh one in
// the temporary folder, named for the tool and its process, removed when the session ends.

#include <filesystem>
#include <string>

namespace autoplay {

class Storage {
public:
    // `given`, or when it is empty a fresh folder `prefix`-<process id>.
    Storage(const std::filesystem::path& given, const std::string& prefix);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    bool fresh_;
    std::filesystem::path folder_;
};

}  // namespace autoplay
