#pragma once
// An event sent through the display list: a type, an optional payload and,
// for bubbling events, the path from the target up through its parents.

#include <any>
#include <string>

namespace engine::display {

class EventDispatcher;

class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";  // data: seconds as double
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* TOUCH = "touch";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Listeners of later objects on the bubbling path are not called.
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine::display
