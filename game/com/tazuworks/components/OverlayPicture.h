#pragma once
// A picture of the overlay's own art, read at once from "assets/overlay/<folder>/<name>.png" in
// the application folder; one that cannot be read is logged and stands as an empty container,
// so the layout around it goes on.

#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"

namespace game {

std::unique_ptr<engine::display::DisplayObject> overlayPicture(const std::string& folder,
                                                               const std::string& name);

}  // namespace game
