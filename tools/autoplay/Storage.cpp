/*
 * Creates the session's folder and deletes it afterwards only if it chose the path itself.
 */
#include "tools/autoplay/Storage.h"

#include <unistd.h>

namespace autoplay {

Storage::Storage(const std::filesystem::path& given, const std::string& prefix)
    : fresh_(given.empty()),
      folder_(fresh_ ? std::filesystem::temp_directory_path() /
                           (prefix + "-" + std::to_string(::getpid()))
                     : given) {
    // Process ids are reused, so an earlier run may have left files here.
    if (fresh_) std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

Storage::~Storage() {
    if (fresh_) std::filesystem::remove_all(folder_);
}

}  // namespace autoplay
