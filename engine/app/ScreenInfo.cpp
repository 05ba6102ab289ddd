/*
 * Gathers the drawable size, the pixel density and the system's name from SDL and uname, keeping
 * the defaults for whatever cannot be found out.
 */
#include "engine/app/ScreenInfo.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

namespace engine::app {

ScreenInfo ScreenInfo::read(SDL_Window* window) {
    ScreenInfo info;
    if (window) {
        SDL_GL_GetDrawableSize(window, &info.width, &info.height);
        float ddpi = 0;
        // A negative index means the lookup failed; display 0 is asked instead.
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            info.dpi = ddpi;
    }
    utsname name{};
    info.os = SDL_GetPlatform();
    if (uname(&name) == 0) info.os += std::string(" ") + name.sysname + " " + name.release;
    return info;
}

}  // namespace engine::app
