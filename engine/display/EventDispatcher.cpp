/*
 * Stores listeners in the order they were added and calls those that match an event's type, first
 * on the target and then, for bubbling events, up the parents. Listeners may change the list, move
 * objects or destroy them, so dispatch works from copies and checks what is still alive before
 * going on.
 */
#include "engine/display/EventDispatcher.h"

#include <algorithm>

#include "engine/anim/Handle.h"

namespace engine::display {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type,
                                                              Listener listener) {
    ListenerId id = nextId_++;
    // Shared ownership lets a listener remove itself while running, since the copy held by
    // invoke() keeps the function alive.
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty())
        listeners_.clear();
    else
        std::erase_if(listeners_, [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::invoke(Event& event) {
    // Listeners added during the call are not in this copy and wait for the next event.
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> due;
    for (const Entry& e : listeners_)
        if (e.type == event.type()) due.emplace_back(e.id, e.listener);
    if (due.empty()) return true;

    anim::Handle<EventDispatcher> self(this);
    event.currentTarget_ = this;
    for (auto& [id, listener] : due) {
        // An earlier listener may have removed this one, so its id is looked up again before the
        // call.
        bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                          [id = id](const Entry& e) { return e.id == id; });
        if (!stillListening) continue;
        (*listener)(event);
        // After destruction no member may be touched, not even to look up the next id.
        if (!self) return false;
    }
    return true;
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        invoke(event);
        return;
    }
    // The path is fixed before any listener runs, as listeners may move objects.
    std::vector<anim::Handle<EventDispatcher>> path;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) path.emplace_back(d);
    for (const auto& dispatcher : path) {
        // Destroyed objects are skipped, while their surviving former parents still get the event.
        if (!dispatcher) continue;
        dispatcher->invoke(event);
        // Checked between objects, so the remaining listeners of the current object still run
        // after stopPropagation().
        if (event.stopped()) break;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace engine::display
