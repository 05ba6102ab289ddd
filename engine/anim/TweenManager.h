#pragma once
// Runs tweens and timelines on their own timer, advanced by the frame loop
// (a purge of the animation clock does not touch them).
//
// Rules:
// - A new tween starts on the next advance after its delay; its start values
//   are read when it starts.
// - Overwriting: a tween that starts takes its properties over from every
//   other running tween of the same target; a tween left with no property is
//   killed. A tween that is already due when an advance begins (one made with
//   no delay) takes over before any tween moves; one whose delay runs out
//   within an advance takes over when it is reached, so a tween that ends in
//   that advance still reaches its end values. Of tweens due together, the one
//   made last wins; a delayed tween leaves the running one alone until then.
// - A killed tween stops where it is and calls nothing more (no onComplete).
// - Killing and making tweens inside any callback is safe; a tween made
//   during an advance first moves on the next advance.
// - A tween whose target has been destroyed is dropped without touching it.
// - A timeline is one animation: killing any of its tweens (by object or by
//   property) stops the whole timeline where it is; restart() plays it again.
//   Overwriting acts between tweens on their own, not on timelines.

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenVars.h"
#include "engine/anim/Tweenable.h"

namespace engine::anim {

class Timeline;

class TweenManager {
public:
    // The running application's tweens (the manager setShared made current),
    // advanced by its frame loop; with none running, a default instance of the process.
    static TweenManager& shared();
    // Makes `manager` what shared() returns; nullptr goes back to the default.
    static void setShared(TweenManager* manager);

    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the target's properties to vars.to over `duration` seconds.
    // Throws std::invalid_argument for a property the target does not have.
    void to(Tweenable& target, double duration, TweenVars vars);
    // Advances every tween and playing timeline; negative or non-finite steps
    // and a call from inside an advance are ignored.
    void advanceTime(double seconds);

    void killTweensOf(const Tweenable& target);
    void killTweensOf(const Tweenable& target, std::string_view property);
    void killTweensOf(const Tweenable& target, Prop property) {
        killTweensOf(target, propName(property));
    }
    // Whether the target has a tween of its own that is waiting or running.
    bool isTweening(const Tweenable& target) const;
    // The number of tweens of their own that are waiting or running.
    std::size_t size() const;

private:
    friend class Timeline;
    void attach(Timeline* timeline);
    void detach(Timeline* timeline);

    void step(Tween& tween, double seconds);
    void overwrite(const Tween& starting);
    void stopTimelines(const Tweenable& target, std::string_view property);
    void compact();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<const Tweenable*, std::vector<Tween*>> byTarget_;
    std::vector<Timeline*> timelines_;
    bool advancing_ = false;
    bool dirty_ = false;
};

}  // namespace engine::anim
