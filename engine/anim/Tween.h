#pragma once
// One tween: moves float properties of a target, typed or named, from the
// values they have when it starts to given end values, with an easing and
// callbacks. A typed property and its name are the same property.
// TweenManager and Timeline drive tweens; the game makes them through those.
//
// The tween holds the target's life token and never touches a target that is
// gone: it kills itself instead, without callbacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenVars.h"
#include "engine/anim/Tweenable.h"

namespace engine::anim {

class Tween {
public:
    // Throws std::invalid_argument when the target has no property of a name.
    Tween(Tweenable& target, double duration, TweenVars vars);

    const Tweenable* target() const { return target_; }
    bool targetAlive() const { return !life_.expired(); }
    double delay() const { return delay_; }
    double duration() const { return duration_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool killed() const { return killed_; }
    // Running: started, not finished, not killed.
    bool running() const { return started_ && !finished_ && !killed_; }

    bool hasProperty(std::string_view name) const;
    // Drops one property; the tween is killed when that was its last one.
    void removeProperty(std::string_view name);
    // Drops every property that `other` moves too (`other` takes them over).
    void yieldTo(const Tween& other);

    // For a tween on its own: its delay is over but it has not started yet.
    bool due() const { return !started_ && !killed_ && elapsed_ >= delay_; }
    // For a tween on its own: adds elapsed time and returns the seconds since
    // its delay ended (negative while it waits).
    double addTime(double seconds);
    // Puts the target where it is `local` seconds after the start: onStart
    // and the reading of the start values the first time, then the values,
    // onUpdate, and onComplete once the end is reached. Returns false when the
    // step was cut short: the target is gone or a callback killed or rewound
    // this tween.
    bool renderAt(double local);
    // Lets the tween play again from its start (timeline repeats); the start
    // values stay those read the first time it started.
    void rewind();
    // Ends the tween for good, without callbacks.
    void kill();

private:
    struct Property {
        std::string name;
        FloatAccessor access;
        double from;
        double to;
    };

    bool fire(const std::function<void()>& callback, unsigned epoch);
    bool cut(unsigned epoch);
    void dropProperties(const std::function<bool(const Property&)>& drop);

    Tweenable* target_;
    std::weak_ptr<const void> life_;
    std::vector<Property> properties_;
    double duration_;
    double delay_;
    double elapsed_ = 0;
    Ease ease_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    unsigned epoch_ = 0;  // changes on rewind and kill, so a step in flight stops
    bool recorded_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace engine::anim
