#pragma once
// A page of the garage's table strip: the strip starts it when it comes into view (or the garage
// starts with it in view), stops it when it leaves, and passes every newly unlocked choice on.

#include <string>

#include "engine/display/Sprite.h"

namespace game {

class Table;

class ITable : public engine::display::Sprite {
public:
    // The garage camera's zoom and vertical offset while the page is in view.
    struct CameraSetting {
        float zoom;
        float y;
    };

    // The strip, set by it after construction.
    Table* table = nullptr;

    virtual void start() = 0;
    virtual void stop() = 0;
    // Makes the choice available when the unlock key is one of the page's own.
    virtual void unlockItem(const std::string& key) = 0;

protected:
    // What every page does as it comes into view: the camera takes its setting and the
    // page's analytics view is logged and its timed event starts under `name`.
    void enter(CameraSetting camera, const char* name);
    // Ends the timed event under `name`.
    static void leave(const char* name);
};

}  // namespace game
