#pragma once
// A bone's or a display's place relative to its parent: translation, clockwise
// rotation in radians and scale. Also the writable offset of a live bone.

#include "engine/render/Matrix.h"

namespace engine::skeleton {

struct Transform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    render::Matrix matrix() const {
        return render::Matrix::compose(x, y, 0, 0, scaleX, scaleY, rotation);
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace engine::skeleton
