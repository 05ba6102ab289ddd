#pragma once
// A timeline: tweens and calls placed in sequence or at offsets, played as one
// animation on a TweenManager, optionally repeated (also for ever).
//
// Rules:
// - It plays from its construction; while it has no children it waits.
// - Each child tween reads its start values the first time it starts; repeats
//   and restarts replay the same motion.
// - pause() holds it where it is and resume() goes on; stop() halts it for
//   good until restart(); clear() stops it and removes every child.
// - Its owner keeps it (a member or a unique_ptr); destroying it, even from
//   one of its own callbacks, takes it off the manager.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenVars.h"
#include "engine/anim/Tweenable.h"

namespace engine::anim {

class Timeline {
public:
    static constexpr int FOREVER = -1;

    explicit Timeline(TweenManager& manager = TweenManager::shared());
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Appends a tween after the current end; vars.delay waits before it.
    Timeline& to(Tweenable& target, double duration, TweenVars vars);
    // Places a tween at `offset` seconds from the start (plus vars.delay).
    Timeline& toAt(double offset, Tweenable& target, double duration, TweenVars vars);
    // Appends a call at the current end.
    Timeline& call(std::function<void()> action);
    Timeline& callAt(double offset, std::function<void()> action);
    // How many times to play again after the first run; FOREVER never ends.
    Timeline& setRepeat(int count);

    void pause();
    void resume();
    void restart();
    void stop();
    void clear();

    bool isPlaying() const { return state_ == State::Playing; }
    double duration() const { return duration_; }
    // Seconds into the current run.
    double time() const { return time_; }

private:
    friend class TweenManager;
    enum class State { Playing, Paused, Stopped };

    struct Child {
        double at;   // start, after the tween's own delay
        double end;  // at + the tween's duration
        std::shared_ptr<Tween> tween;
        std::function<void()> action;
        bool called = false;
        bool done() const { return tween ? tween->finished() || tween->killed() : called; }
    };

    void advance(double seconds);
    bool play(const std::shared_ptr<bool>& alive, unsigned run);
    bool playChildren(const std::shared_ptr<bool>& alive, unsigned run);
    bool renderChildren(double until, const std::shared_ptr<bool>& alive, unsigned run);
    double nextBoundary() const;
    bool moves(const Tweenable& target, std::string_view property) const;
    void add(Child child);
    void mergePending();
    void rewindChildren();
    void bumpRun();

    TweenManager* manager_;
    std::vector<Child> children_;  // sorted by start
    std::vector<Child> pending_;   // added during an advance
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double time_ = 0;
    double rendered_ = 0;  // the time the children were last put at
    double duration_ = 0;
    int repeat_ = 0;
    int cycle_ = 0;
    unsigned run_ = 0;  // changes on restart, stop and clear
    State state_ = State::Playing;
    bool advancing_ = false;
};

}  // namespace engine::anim
