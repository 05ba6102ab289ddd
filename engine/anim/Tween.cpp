/*
 * Moves a target's float properties from recorded start values to end values, one step per
 * renderAt(). Callbacks in a step may kill or rewind the tween or destroy its target, so the step
 * notes epoch_ at entry and fire() checks it after each one. Properties are matched between tweens
 * by name, and a tween that loses its last one is killed.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::anim {
namespace {

// Negative, NaN and infinite times become 0.
double seconds(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

Tween::Tween(Tweenable& target, double duration, TweenVars vars)
    : target_(&target),
      life_(target.lifeToken()),
      duration_(seconds(duration)),
      delay_(seconds(vars.delay)),
      ease_(vars.ease),
      onStart_(std::move(vars.onStart)),
      onUpdate_(std::move(vars.onUpdate)),
      onComplete_(std::move(vars.onComplete)) {
    properties_.reserve(vars.to.size());
    for (PropertyEnd& end : vars.to) {
        const Prop* prop = std::get_if<Prop>(&end.property);
        // A typed property is stored under its propName(), so it matches the same property given
        // by name.
        std::string name =
            prop ? std::string(propName(*prop)) : std::get<std::string>(std::move(end.property));
        FloatAccessor access = prop ? target.accessorFor(*prop) : target.accessor(name);
        if (!access) throw std::invalid_argument("no tweenable property '" + name + "'");
        properties_.push_back({std::move(name), std::move(access), 0, end.value});
    }
}

bool Tween::hasProperty(std::string_view name) const {
    return std::ranges::any_of(properties_, [name](const Property& p) { return p.name == name; });
}

void Tween::removeProperty(std::string_view name) {
    dropProperties([name](const Property& p) { return p.name == name; });
}

void Tween::yieldTo(const Tween& other) {
    dropProperties([&other](const Property& p) { return other.hasProperty(p.name); });
}

void Tween::dropProperties(const std::function<bool(const Property&)>& drop) {
    // The count check spares a tween made with no properties, which still runs for its callbacks.
    if (std::erase_if(properties_, drop) > 0 && properties_.empty()) kill();
}

double Tween::addTime(double seconds) {
    elapsed_ += seconds;
    // With a delay of 0.5, two steps of 0.3 return -0.2 and then 0.1, so time past the delay
    // counts as motion.
    return elapsed_ - delay_;
}

bool Tween::renderAt(double local) {
    if (killed_ || finished_) return false;
    const unsigned epoch = epoch_;
    if (cut(epoch)) return false;
    if (!started_) {
        started_ = true;
        // onStart runs before the start values are read, so a value it sets becomes the start.
        if (!fire(onStart_, epoch)) return false;
        if (!recorded_)
            for (Property& p : properties_) p.from = p.access.get();
        recorded_ = true;
    }
    // A zero duration goes straight to the end; local 0.5 of duration 2 gives 0.25 before easing.
    const double progress = duration_ > 0 ? std::min(local / duration_, 1.0) : 1.0;
    const double eased = ease(ease_, progress);
    for (Property& p : properties_)
        p.access.set(static_cast<float>(p.from + (p.to - p.from) * eased));
    if (!fire(onUpdate_, epoch)) return false;
    if (progress < 1) return true;
    // Set before onComplete, so a rewind() from that callback is not undone.
    finished_ = true;
    return fire(onComplete_, epoch);
}

void Tween::rewind() {
    ++epoch_;
    started_ = false;
    finished_ = false;
}

void Tween::kill() {
    ++epoch_;
    killed_ = true;
}

bool Tween::fire(const std::function<void()>& callback, unsigned epoch) {
    if (callback) callback();
    return !cut(epoch);
}

bool Tween::cut(unsigned epoch) {
    if (epoch_ != epoch || killed_) return true;
    if (targetAlive()) return false;
    kill();
    return true;
}

}  // namespace engine::anim
