#pragma once
// Keeps listeners by event type and calls them; bubbling events go on to the
// parents. A listener may remove listeners or destroy the dispatcher safely.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweenable.h"
#include "engine/display/Event.h"

namespace engine::display {

class EventDispatcher : public anim::Tweenable {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = unsigned;

    ListenerId addEventListener(const std::string& type, Listener listener);
    void removeEventListener(ListenerId id);
    // Removes every listener of a type, or every listener when the type is empty.
    void removeEventListeners(const std::string& type = "");
    bool hasEventListener(const std::string& type) const;

    // Sends the event to this object and, when it bubbles, to each parent.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next object on a bubbling path; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> listener;
    };
    // Calls this object's listeners of the event's type; false when this object
    // was destroyed by one of them.
    bool invoke(Event& event);

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine::display
