// Entry point of every test program: runs headless unless told otherwise
// (offscreen video through Mesa's software renderer, a dummy audio device).
#include <gtest/gtest.h>

#include <cstdlib>

// Leaks inside system libraries (per-thread error texts, the GL driver, font
// shaping caches, the web view's toolkit and engine) are theirs, not ours; the
// leak checker leaves them out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:libSDL2_image\n"
           "leak:libSDL2_mixer\n"
           "leak:libSDL2_ttf\n"
           "leak:libharfbuzz\n"
           "leak:libfreetype\n"
           "leak:libfontconfig\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libGLdispatch\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libdbus\n"
           "leak:libgtk-3\n"
           "leak:libgdk-3\n"
           "leak:libwebkit2gtk-4.1\n"
           "leak:libjavascriptcoregtk-4.1\n";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
