// The frame sync of bodies and their pictures: which pictures move, take their scale and have
// their body's hook run, and which bodies it leaves alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "game/physics/BodyPicture.h"

using engine::display::Sprite;
using engine::physics::Body;
namespace bodyPicture = game::bodyPicture;

namespace {

// The fields up to `removedFirst` set the scene, the last two say what sync must have done.
// `takenOut` makes the callback given to sync claim the body; `removedFirst` lets another body's
// hook remove it from the space.
struct Case {
    const char* name;
    bool picture, visible;
    double scale;  // 0: none set
    bool takenOut, removedFirst;
    bool moved, hookRun;
};

// The fifth row fixes the order within sync: the picture moves first, then the callback is asked,
// and the hook runs last, so a claimed body has moved but its hook stays silent.
const Case CASES[] = {
    {"shown", true, true, 0, false, false, true, true},
    {"shown with a scale", true, true, 2, false, false, true, true},
    {"hidden", true, false, 2, false, false, false, false},
    {"without a picture", false, true, 0, false, false, false, false},
    {"taken out after its picture moved", true, true, 0, true, false, true, false},
    {"taken out of the space by an earlier hook", true, true, 0, false, true, false, false},
};

TEST(BodyPicture, SyncMovesVisiblePicturesAndRunsTheHooksOfBodiesItKeeps) {
    for (const auto& c : CASES) {
        engine::physics::Space space;
        auto body = Body::create(engine::physics::BodyType::Dynamic, {30, 40});
        body->setRotation(0.5);
        Sprite picture;
        picture.setVisible(c.visible);
        if (c.picture) bodyPicture::setPicture(*body, &picture);
        if (c.scale) bodyPicture::setScale(*body, c.scale);
        int hooks = 0;
        bodyPicture::setHook(*body, [&hooks] { ++hooks; });
        auto first = Body::create();
        Sprite firstPicture;
        bodyPicture::setPicture(*first, &firstPicture);
        bodyPicture::setHook(*first, [&] {
            if (c.removedFirst) space.removeBody(body);
        });
        // Must be added before `body`: its hook has to run before sync reaches `body` for the
        // removal to count as earlier.
        space.addBody(first);
        space.addBody(body);

        bodyPicture::sync(space, [&](Body& b) { return c.takenOut && &b == body.get(); });

        EXPECT_EQ(picture.x() == 30 && picture.y() == 40, c.moved) << c.name;
        EXPECT_EQ(picture.rotation() == 0.5f, c.moved) << c.name;
        // A picture that is not synced keeps scale 1 even when a scale of 2 was set, as in the
        // hidden row.
        EXPECT_EQ(picture.scaleX(), c.moved && c.scale ? float(c.scale) : 1) << c.name;
        EXPECT_EQ(hooks, c.hookRun ? 1 : 0) << c.name;
    }
}

}  // namespace
