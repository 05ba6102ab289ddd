/*
 * Finds the application and storage folders and reads and writes whole files, either on the
 * calling thread or on one background worker. Both folder settings sit behind one mutex and are
 * worked out on the first request unless a setter has filled them. The asynchronous calls wrap the
 * synchronous ones in a worker job and post the outcome to MainQueue, so callbacks run only when
 * that queue is drained. Reads and writes share the worker, so a read asked for after a write of
 * the same path finds the written content.
 */
#include "engine/app/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>

#include "engine/app/MainQueue.h"
#include "engine/app/SerialWorker.h"

namespace engine::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppName = "cargame";

// Function-local statics are built on first use, so the folders can be asked for during static
// initialisation of other code.
std::mutex& dirsMutex() {
    static std::mutex m;
    return m;
}
fs::path& appDirSetting() {
    static fs::path dir;
    return dir;
}
fs::path& storageDirSetting() {
    static fs::path dir;
    return dir;
}

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes every byte to a file descriptor; false on error.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n, size -= size_t(n);
    }
    return true;
}

// Every byte of the plain file open as `fd`; nothing for anything else, a read error or a file
// too large to hold.
std::optional<Files::Bytes> readPlainFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    Files::Bytes bytes;
    std::array<uint8_t, 64 * 1024> chunk{};
    try {
        // The size is only a hint for the allocation. The loop reads until end of file, so a file
        // that reports size 0 or grows meanwhile is still read to its end.
        bytes.reserve(size_t(info.st_size));
        while (true) {
            ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) return bytes;
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
        }
    } catch (const std::length_error&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

fs::path Files::appDir() {
    std::lock_guard lock(dirsMutex());
    // An empty setting means "not known yet", so passing an empty path to setAppDir brings the
    // detection back.
    if (appDirSetting().empty()) {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        appDirSetting() = ec ? fs::current_path() : exe.parent_path();
    }
    return appDirSetting();
}

void Files::setAppDir(fs::path dir) {
    std::lock_guard lock(dirsMutex());
    appDirSetting() = std::move(dir);
}

fs::path Files::storageDir() {
    std::lock_guard lock(dirsMutex());
    if (storageDirSetting().empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable that is set but empty counts as unset. With no XDG_DATA_HOME and
        // HOME=/home/player the result is /home/player/.local/share/cargame.
        fs::path base = xdg && *xdg     ? fs::path(xdg)
                        : home && *home ? fs::path(home) / ".local" / "share"
                                        : fs::temp_directory_path();
        storageDirSetting() = base / kAppName;
    }
    std::error_code ec;
    // Repeated on each call, so a folder deleted meanwhile comes back; a failure is ignored here
    // and the path is returned regardless.
    fs::create_directories(storageDirSetting(), ec);
    return storageDirSetting();
}

void Files::setStorageDir(fs::path dir) {
    std::lock_guard lock(dirsMutex());
    storageDirSetting() = std::move(dir);
}

// Opened without waiting, since a named pipe without a writer would hold the reading thread
// for good; only a plain file is read, so a folder, a pipe or a device gives nothing.
std::optional<Files::Bytes> Files::read(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<Bytes> bytes = readPlainFile(fd);
    ::close(fd);
    return bytes;
}

std::optional<std::string> Files::readText(const fs::path& path) {
    auto bytes = read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string Files::writeAtomically(const fs::path& path, const Bytes& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target because rename replaces a file atomically only
    // within one filesystem. mkstemp fills in the X's in place, so `temp` then holds the real
    // name.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return errnoText("cannot create " + temp);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on incomplete content.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // The text is taken now because close and unlink below may change errno.
    std::string error = ok ? "" : errnoText("cannot write " + temp);
    if (::close(fd) != 0 && ok) ok = false, error = errnoText("cannot close " + temp);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errnoText("cannot rename to " + path.string());
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable.
    int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

SerialWorker& Files::writer() {
    static SerialWorker worker;
    return worker;
}

void Files::writeAsync(fs::path path, Bytes bytes, WriteDone done) {
    writer().run([path = std::move(path), bytes = std::move(bytes), done = std::move(done)] {
        std::string error = writeAtomically(path, bytes);
        // The worker only posts; `done` itself runs when the queue is drained. Without a callback
        // the error text is dropped.
        if (done) MainQueue::shared().post([done, error] { done(error.empty(), error); });
    });
}

}  // namespace engine::app

namespace engine::app {

void Files::readAsync(fs::path path, std::function<void(std::optional<Bytes>)> done) {
    writer().run([path = std::move(path), done = std::move(done)] {
        // Held by shared pointer so that copying the posted function copies no file content; the
        // bytes are moved out when the call runs.
        auto bytes = std::make_shared<std::optional<Bytes>>(read(path));
        MainQueue::shared().post([done, bytes] { done(std::move(*bytes)); });
    });
}

}  // namespace engine::app
