#pragma once
// What a body's user data holds for the frame sync, read and written by type: the picture that
// shows the body, the scale of that picture and a hook run each frame; and the sync itself.

#include <functional>

namespace engine::display {
class DisplayObject;
}
namespace engine::physics {
class Body;
class Space;
}  // namespace engine::physics

namespace game::bodyPicture {

// The body's picture, or nullptr when it has none.
engine::display::DisplayObject* picture(const engine::physics::Body& body);
void setPicture(engine::physics::Body& body, engine::display::DisplayObject* picture);
void clearPicture(engine::physics::Body& body);
void setScale(engine::physics::Body& body, double scale);
void setHook(engine::physics::Body& body, std::function<void()> hook);

// Returns true when it took the body out of its space.
using TakeOut = std::function<bool(engine::physics::Body& body)>;

// For each body still in `space` with a visible picture: puts the picture at the body's place and
// turn (and its scale, when one is set), then runs the body's hook unless `takeOut` took the body
// out. A body taken out during the sync, by a hook or by `takeOut`, is not touched again.
void sync(engine::physics::Space& space, const TakeOut& takeOut = {});

}  // namespace game::bodyPicture
