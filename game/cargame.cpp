// The game's executable: the runtime, then the entry object on the native
// overlay layer, which starts everything else.
#include <cstdio>

#include "game/Application.h"
#include "game/Main.h"

int main() {
    game::Application app({});
    if (!app.ok()) {
        std::fprintf(stderr, "%s\n", app.runtime().error().c_str());
        return 1;
    }
    game::Main::launch(app);
    app.run();
    return 0;
}
