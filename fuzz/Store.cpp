// Outside bytes as a store's database file: opened by the store (which reads it whole or moves
// it aside), written to and flushed, as the game's saved progress is, then opened again: after
// a flush that reported success the file must read back every value the store held.

#include "engine/store/Store.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path folder;  // outlives the exit handler that removes it

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fs::temp_directory_path() / ("fuzz-Store-" + std::to_string(getpid()));
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from a folder holding its file alone: no log or moved-aside file stays.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "progress.sqlite", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    nlohmann::json held;
    bool flushed = false;
    {
        engine::store::Store store("progress", folder);
        store.set("fuzz", store.data().size());
        flushed = store.flush();
        held = store.data();
    }
    // What a flush reported as written is what the next open reads.
    engine::store::Store again("progress", folder);
    if (flushed && again.data() != held) {
        std::fprintf(stderr, "flushed %s, read back %s\n", held.dump().c_str(),
                     again.data().dump().c_str());
        std::abort();
    }
    return 0;
}
