#pragma once
// Opens a URL in the system browser (xdg-open), started directly with an
// argument vector, never through a shell.

#include <functional>
#include <string>

namespace engine::app {

class Browser {
public:
    // Calls `done` on the main thread with whether the browser took the URL;
    // a URL without a scheme ("https:", "mailto:"...) is refused.
    static void open(const std::string& url, std::function<void(bool)> done = {});
    // Whether `url` starts with a scheme and holds no control characters.
    static bool acceptable(const std::string& url);
    // The program started (default "xdg-open"); tests put a stand-in here.
    static void setOpener(std::string program);
};

}  // namespace engine::app
