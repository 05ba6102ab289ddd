#pragma once
// The animation clock: advances registered objects by the elapsed time, in the
// order they were added. It does not own them.
//
// Rules: adding an object twice does nothing; adding, removing or purging
// during an advance is safe: a removed object is not advanced again in that
// pass and an added one is first advanced on the next advance. An object that
// is destroyed while registered takes itself off (see IAnimatable), so
// objects may be destroyed at any time, even from inside an advance.

#include <cstddef>
#include <vector>

#include "engine/anim/IAnimatable.h"

namespace engine::anim {

class AnimationClock {
public:
    // The running application's clock (the one setShared made current), driven
    // by its frame loop; with none running, a default instance of the process.
    static AnimationClock& shared();
    // Makes `clock` what shared() returns; nullptr goes back to the default.
    static void setShared(AnimationClock* clock);

    AnimationClock() = default;
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    void add(IAnimatable* object);
    void remove(IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Takes every object off.
    void purge();
    // Advances every object by `seconds`; negative or non-finite steps and a
    // call from inside an advance are ignored.
    void advanceTime(double seconds);
    std::size_t size() const;

private:
    friend class IAnimatable;
    // Drops the object's slot without touching the object.
    void forget(const IAnimatable* object);

    std::vector<IAnimatable*> items_;
    bool advancing_ = false;
    bool holes_ = false;
};

}  // namespace engine::anim
