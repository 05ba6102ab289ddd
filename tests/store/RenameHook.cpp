#include "tests/store/RenameHook.h"

#include <fcntl.h>

#include <csignal>
#include <cstdio>

namespace {
int renamesLeft = 0;
}

void killAfterRenames(int count) { renamesLeft = count; }

// Replaces the C library's rename for every caller in the program, std::filesystem too.
extern "C" int rename(const char* from, const char* to) noexcept {
    int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && renamesLeft > 0 && --renamesLeft == 0) std::raise(SIGKILL);
    return result;
}
