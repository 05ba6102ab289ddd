#include "engine/anim/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {
AnimationClock* current = nullptr;
}  // namespace

AnimationClock& AnimationClock::shared() {
    static AnimationClock fallback;
    return current ? *current : fallback;
}

void AnimationClock::setShared(AnimationClock* clock) { current = clock; }

AnimationClock::~AnimationClock() {
    for (IAnimatable* item : items_)
        if (item) std::erase(item->clocks_, this);
}

void AnimationClock::add(IAnimatable* object) {
    if (!object || contains(object)) return;
    items_.push_back(object);
    object->clocks_.push_back(this);
}

void AnimationClock::remove(IAnimatable* object) {
    if (!object || !contains(object)) return;
    std::erase(object->clocks_, this);
    forget(object);
}

bool AnimationClock::contains(const IAnimatable* object) const {
    return object && std::ranges::find(object->clocks_, this) != object->clocks_.end();
}

void AnimationClock::purge() {
    for (IAnimatable*& item : items_) {
        if (item) std::erase(item->clocks_, this);
        item = nullptr;
    }
    if (advancing_)
        holes_ = true;
    else
        items_.clear();
}

void AnimationClock::advanceTime(double seconds) {
    if (advancing_ || !std::isfinite(seconds) || seconds < 0) return;
    advancing_ = true;
    for (std::size_t i = 0, n = items_.size(); i < n; ++i)
        if (IAnimatable* item = items_[i]) item->advanceTime(seconds);
    advancing_ = false;
    if (holes_) std::erase(items_, nullptr);
    holes_ = false;
}

std::size_t AnimationClock::size() const {
    return items_.size() - static_cast<std::size_t>(std::ranges::count(items_, nullptr));
}

void AnimationClock::forget(const IAnimatable* object) {
    auto slot = std::ranges::find(items_, object);
    if (slot == items_.end()) return;
    if (advancing_) {
        *slot = nullptr;
        holes_ = true;
    } else {
        items_.erase(slot);
    }
}

}  // namespace engine::anim
