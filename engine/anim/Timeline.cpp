/*
 * Plays a sorted list of tweens and calls against one clock. advance() adds the step to time_,
 * play() runs the cycles it covers, playChildren() cuts a cycle at child starts and ends, and
 * renderChildren() puts the children at each cut. Callbacks may change or destroy the timeline
 * meanwhile, so alive_, run_ and state_ are checked after each child, and children added during an
 * advance wait in pending_.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::anim {
namespace {

double offsetOf(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

Timeline::Timeline(TweenManager& manager) : manager_(&manager) { manager.attach(this); }

Timeline::~Timeline() {
    *alive_ = false;
    for (Child& child : children_)
        if (child.tween) child.tween->kill();
    if (manager_) manager_->detach(this);
}

Timeline& Timeline::to(Tweenable& target, double duration, TweenVars vars) {
    return toAt(duration_, target, duration, std::move(vars));
}

Timeline& Timeline::toAt(double offset, Tweenable& target, double duration, TweenVars vars) {
    auto tween = std::make_shared<Tween>(target, duration, std::move(vars));
    // With duration_ 2, a delay of 0.5 and a duration of 1, to() gives at 2.5 and end 3.5, and
    // add() moves duration_ to 3.5.
    const double at = offsetOf(offset) + tween->delay();
    const double end = at + tween->duration();
    add({at, end, std::move(tween), {}});
    return *this;
}

Timeline& Timeline::call(std::function<void()> action) {
    return callAt(duration_, std::move(action));
}

Timeline& Timeline::callAt(double offset, std::function<void()> action) {
    const double at = offsetOf(offset);
    add({at, at, nullptr, std::move(action)});
    return *this;
}

Timeline& Timeline::setRepeat(int count) {
    repeat_ = count < 0 ? FOREVER : count;
    return *this;
}

void Timeline::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void Timeline::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void Timeline::restart() {
    // A restart from a callback ends the play in flight through the new run number; the fresh run
    // begins with the next advance.
    bumpRun();
    time_ = 0;
    rendered_ = 0;
    cycle_ = 0;
    state_ = State::Playing;
}

void Timeline::stop() {
    bumpRun();
    state_ = State::Stopped;
}

void Timeline::clear() {
    stop();
    for (Child& child : children_)
        if (child.tween) child.tween->kill();
    children_.clear();
    pending_.clear();
    time_ = 0;
    rendered_ = 0;
    duration_ = 0;
}

void Timeline::advance(double seconds) {
    if (state_ != State::Playing || children_.empty()) return;
    const std::shared_ptr<bool> alive = alive_;  // outlives this if a callback destroys it
    advancing_ = true;
    time_ += seconds;
    play(alive, run_);
    // Once a callback has destroyed the timeline, no member may be touched.
    if (!*alive) return;
    advancing_ = false;
    mergePending();
}

// Plays up to the current time, through as many cycle ends as it covers.
// Returns false when a callback destroyed, paused, stopped or restarted it.
bool Timeline::play(const std::shared_ptr<bool>& alive, unsigned run) {
    for (;;) {
        if (!playChildren(alive, run)) return false;
        // A child added by a callback may start at or before time_ and may have moved duration_,
        // so it gets its turn before the cycle end is judged.
        if (!pending_.empty()) {
            mergePending();
            continue;
        }
        if (time_ < duration_) return true;
        // With repeat_ 1 the first end goes on (cycle_ 0) and the second stops (cycle_ 1), two
        // runs in all.
        if (repeat_ != FOREVER && cycle_ >= repeat_) {
            state_ = State::Stopped;
            return true;
        }
        ++cycle_;
        // The surplus carries over: at time_ 2.5 with duration_ 2, the next cycle plays up to 0.5.
        time_ -= duration_;
        rendered_ = 0;
        rewindChildren();
        if (duration_ <= 0) return true;  // an empty-length loop runs once per advance
    }
}

// Moves the children to the current time through every start and end on the
// way, so callbacks come in time order even when one step spans several.
bool Timeline::playChildren(const std::shared_ptr<bool>& alive, unsigned run) {
    for (;;) {
        // With a tween from 0 to 1, a call at 1 and a step to 1.5, the first pass stops at 1 and
        // the second at 1.5.
        const double until = std::min(time_, nextBoundary());
        if (!renderChildren(until, alive, run)) return false;
        rendered_ = until;
        if (until >= time_) return true;
    }
}

bool Timeline::renderChildren(double until, const std::shared_ptr<bool>& alive, unsigned run) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Child& child = children_[i];
        if (child.at > until) break;
        if (child.done()) continue;
        if (child.tween) {
            // The copy keeps the tween alive if its callback clears children_, after which `child`
            // must not be used.
            const std::shared_ptr<Tween> tween = child.tween;
            tween->renderAt(until >= child.end ? tween->duration() : until - child.at);
        } else {
            child.called = true;
            const std::function<void()> action = child.action;
            if (action) action();
        }
        if (!*alive || run_ != run || state_ != State::Playing) return false;
    }
    return true;
}

double Timeline::nextBoundary() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Child& child : children_) {
        if (child.done()) continue;
        if (child.at > rendered_)
            next = std::min(next, child.at);
        else if (child.end > rendered_)
            next = std::min(next, child.end);
    }
    return next;
}

bool Timeline::moves(const Tweenable& target, std::string_view property) const {
    const auto matches = [&](const Child& child) {
        // The life check matters because a new object may have the address of a destroyed target.
        return child.tween && child.tween->target() == &target && child.tween->targetAlive() &&
               (property.empty() || child.tween->hasProperty(property));
    };
    return std::ranges::any_of(children_, matches) || std::ranges::any_of(pending_, matches);
}

void Timeline::add(Child child) {
    duration_ = std::max(duration_, child.end);
    // children_ must not shift while renderChildren() walks it. upper_bound puts a child after
    // those with the same start, so ties play in the order added.
    if (advancing_)
        pending_.push_back(std::move(child));
    else
        children_.insert(std::ranges::upper_bound(children_, child.at, {}, &Child::at),
                         std::move(child));
}

void Timeline::mergePending() {
    std::vector<Child> pending = std::move(pending_);
    pending_.clear();
    const bool wasAdvancing = advancing_;
    // While advancing_ is set, add() would put the children straight back into pending_.
    advancing_ = false;
    for (Child& child : pending) add(std::move(child));
    advancing_ = wasAdvancing;
}

void Timeline::rewindChildren() {
    for (Child& child : children_) {
        if (child.tween) child.tween->rewind();
        child.called = false;
    }
}

void Timeline::bumpRun() {
    ++run_;
    rewindChildren();
}

}  // namespace engine::anim
