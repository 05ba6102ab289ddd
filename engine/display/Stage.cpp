/*
 * Routes touches and sends the per-frame event. A touch is bound to the object hit when it began,
 * and later phases go to that object wherever the finger moves. touches_ holds the touches in
 * progress by finger id; an entry is removed before its end is dispatched, so listeners find the
 * map already up to date.
 */
#include "engine/display/Stage.h"

#include "engine/display/TouchEvent.h"

namespace engine::display {

Stage::Stage(float width, float height, uint32_t color)
    : stageWidth_(width), stageHeight_(height), color_(color) {}

void Stage::advanceTime(double seconds) {
    Event enterFrame(Event::ENTER_FRAME, false, seconds);
    broadcast(enterFrame);
}

DisplayObject* Stage::hitTest(render::Point local) {
    if (!visible() || !touchable()) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    // The stage itself takes touches that hit no child, so a touch on an empty place still has a
    // target.
    return hit ? hit : this;
}

void Stage::processTouch(int id, TouchPhase phase, float x, float y) {
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began) {
        if (it != touches_.end()) cancel(it);  // its "ended" was lost
        DisplayObject* target = hitTest({x, y});
        if (!target) return;
        const Touch touch{.id = id,
                          .phase = phase,
                          .globalX = x,
                          .globalY = y,
                          .previousGlobalX = x,
                          .previousGlobalY = y,
                          .target = target};
        ActiveTouch active{touch, target};
        it = touches_.emplace(id, active).first;
    } else {
        // A move or an end for an unknown finger is ignored, for instance after cancelTouches.
        if (it == touches_.end()) return;
        Touch& t = it->second.touch;
        t.previousGlobalX = t.globalX, t.previousGlobalY = t.globalY;
        t.globalX = x, t.globalY = y;
        t.phase = phase;
        if (phase == TouchPhase::Ended) t.over = hitTest({x, y});
    }
    // A copy, because the erase below invalidates `it` and listeners may change the map during the
    // dispatch.
    ActiveTouch changed = it->second;
    if (phase == TouchPhase::Ended) touches_.erase(it);
    dispatchTouch(changed);
}

void Stage::cancelTouches() {
    while (!touches_.empty()) cancel(touches_.begin());
}

void Stage::cancel(std::map<int, ActiveTouch>::iterator it) {
    ActiveTouch ended = it->second;
    touches_.erase(it);
    ended.touch.phase = TouchPhase::Ended;
    dispatchTouch(ended);
}

void Stage::dispatchTouch(const ActiveTouch& changed) {
    if (!changed.targetAlive) return;
    DisplayObject* target = changed.touch.target;
    std::vector<Touch> touches{changed.touch};
    // The changed touch comes first, then the others on the same target: with fingers 1 and 2 on
    // one object, a move of 2 sends [2, 1].
    for (const auto& [id, other] : touches_)
        if (id != changed.touch.id && other.touch.target == target) touches.push_back(other.touch);
    TouchEvent event(std::move(touches));
    target->dispatchEvent(event);
}

}  // namespace engine::display
