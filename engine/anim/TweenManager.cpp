/*
 * Owns the standalone tweens, indexes them by target, and holds unowned pointers to timelines. An
 * advance first settles which due tweens take over properties, then steps the tweens, then the
 * timelines. Callbacks can call back into the manager, so while advancing_ is set nothing is
 * erased: killed tweens stay in place, detached timelines become null slots, and compact() removes
 * both afterwards.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Timeline.h"

namespace engine::anim {

namespace {
TweenManager* current = nullptr;
}  // namespace

TweenManager& TweenManager::shared() {
    static TweenManager fallback;
    return current ? *current : fallback;
}

// Only the pointer is kept, so it must be replaced before that manager is destroyed.
void TweenManager::setShared(TweenManager* manager) { current = manager; }

TweenManager::~TweenManager() {
    // A timeline may outlive the manager; its destructor then finds null and skips detach().
    for (Timeline* timeline : timelines_)
        if (timeline) timeline->manager_ = nullptr;
}

void TweenManager::to(Tweenable& target, double duration, TweenVars vars) {
    // The constructor may throw, which leaves both containers as they were. The heap allocation
    // keeps the pointers in byTarget_ valid when tweens_ grows.
    auto tween = std::make_unique<Tween>(target, duration, std::move(vars));
    byTarget_[&target].push_back(tween.get());
    tweens_.push_back(std::move(tween));
}

void TweenManager::advanceTime(double seconds) {
    if (advancing_ || !std::isfinite(seconds) || seconds < 0) return;
    advancing_ = true;
    // Tweens and timelines added by callbacks sit past these counts.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (tweens_[i]->due() && tweens_[i]->targetAlive()) overwrite(*tweens_[i]);
    for (std::size_t i = 0; i < count; ++i) step(*tweens_[i], seconds);
    for (std::size_t i = 0, n = timelines_.size(); i < n; ++i)
        if (Timeline* timeline = timelines_[i]) timeline->advance(seconds);
    advancing_ = false;
    compact();
}

void TweenManager::step(Tween& tween, double seconds) {
    if (tween.killed()) return;
    if (!tween.targetAlive()) {
        tween.kill();
    } else if (const double local = tween.addTime(seconds); local >= 0) {
        if (!tween.started()) overwrite(tween);
        tween.renderAt(local);
        // Killing a finished tween marks it for compact(); isTweening() and size() can then take
        // "not killed" as waiting or running.
        if (tween.finished()) tween.kill();
    }
    dirty_ = dirty_ || tween.killed();
}

// The target's tweens are kept in the order they were made.
void TweenManager::overwrite(const Tween& starting) {
    bool madeBefore = true;
    // If A and B, made in that order, are both due on x, A's turn leaves the later B alone, and
    // B's turn takes x from A.
    for (Tween* other : byTarget_[starting.target()]) {
        if (other == &starting)
            madeBefore = false;
        else if (other->running() || (madeBefore && other->due()))
            other->yieldTo(starting);
    }
}

void TweenManager::killTweensOf(const Tweenable& target) {
    if (auto found = byTarget_.find(&target); found != byTarget_.end())
        for (Tween* tween : found->second) tween->kill();
    dirty_ = true;
    // An empty property matches any property in Timeline::moves().
    stopTimelines(target, {});
    compact();
}

void TweenManager::killTweensOf(const Tweenable& target, std::string_view property) {
    if (auto found = byTarget_.find(&target); found != byTarget_.end())
        for (Tween* tween : found->second) tween->removeProperty(property);
    dirty_ = true;
    stopTimelines(target, property);
    compact();
}

bool TweenManager::isTweening(const Tweenable& target) const {
    auto found = byTarget_.find(&target);
    return found != byTarget_.end() &&
           std::ranges::any_of(found->second, [](const Tween* t) { return !t->killed(); });
}

std::size_t TweenManager::size() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(tweens_, [](const auto& t) { return !t->killed(); }));
}

void TweenManager::attach(Timeline* timeline) { timelines_.push_back(timeline); }

void TweenManager::detach(Timeline* timeline) {
    auto slot = std::ranges::find(timelines_, timeline);
    if (slot == timelines_.end()) return;
    // Erasing here would shift the later timelines under the loop in advanceTime(), which would
    // then skip one.
    if (advancing_)
        *slot = nullptr;
    else
        timelines_.erase(slot);
}

void TweenManager::stopTimelines(const Tweenable& target, std::string_view property) {
    for (std::size_t i = 0; i < timelines_.size(); ++i)
        if (Timeline* timeline = timelines_[i]; timeline && timeline->moves(target, property))
            timeline->stop();
}

// Removes killed and finished tweens; only between advances, so no callback
// in flight loses the tween it belongs to.
void TweenManager::compact() {
    // dirty_ stays set, so the call at the end of advanceTime() does the removal.
    if (advancing_) return;
    std::erase(timelines_, nullptr);
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(tweens_, [this](const std::unique_ptr<Tween>& tween) {
        if (!tween->killed()) return false;
        // The target may be gone; its address serves only as the key. The entry exists because
        // to() fills both containers and they are emptied together here.
        auto entry = byTarget_.find(tween->target());
        std::erase(entry->second, tween.get());
        if (entry->second.empty()) byTarget_.erase(entry);
        return true;
    });
}

}  // namespace engine::anim
