#pragma once
// Facts about the screen and the system: the window's size in pixels, dots per
// inch (never 0) and a text naming the operating system.

#include <string>

struct SDL_Window;

namespace engine::app {

struct ScreenInfo {
    int width = 0;
    int height = 0;
    float dpi = 96;
    std::string os;

    static constexpr float kFallbackDpi = 96;
    // Reads the facts for a window (nullptr: no window; size stays 0).
    static ScreenInfo read(SDL_Window* window);
};

}  // namespace engine::app
