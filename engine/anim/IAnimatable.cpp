#include "engine/anim/IAnimatable.h"

#include "engine/anim/AnimationClock.h"

namespace engine::anim {

IAnimatable::~IAnimatable() {
    for (AnimationClock* clock : clocks_) clock->forget(this);
}

}  // namespace engine::anim
