// Outside bytes as the settings file: written into a scratch application folder and read by the
// settings reader as at start (with its fallback), then asked for every key the game reads.

#include "game/com/tazuworks/components/SetupProxy.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/app/SerialWorker.h"
#include "game/log.h"

using engine::app::Files;
using game::SetupProxy;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto folder =
        std::filesystem::temp_directory_path() / ("fuzz-SetupProxy-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Files::setAppDir(folder);
    std::atexit([] { std::filesystem::remove_all(Files::appDir()); });
    game::debugSink() = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(Files::appDir() / "setup.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    SetupProxy::reset();
    SetupProxy::init("setup.xml");
    // As at start: a fallback named, here absent, so a broken file ends in the error road.
    SetupProxy::setAlternativeXml("test/setup.xml");
    // Each read runs on the file thread and answers through the main queue.
    do {
        Files::writer().waitIdle();
    } while (engine::app::MainQueue::shared().drain() > 0);
    for (const char* key : {"appstore", "minibanner", "target"}) {
        SetupProxy::getString(key);
        SetupProxy::getNumber(key);
        SetupProxy::getBoolean(key);
    }
    return 0;
}
