/*
 * Construction points the facade's static tracker at this object, and each event call then appends
 * its arguments to a list that tests can compare whole.
 */
#pragma once
// A tracker attached to the analytics facade while it lives, keeping every categorised event.

#include <optional>
#include <string>
#include <vector>

#include "game/TazuAnalytics.h"

struct RecordedEvents : game::TazuAnalytics::Tracker {
    struct Event {
        std::string category, action;
        std::optional<std::string> label;
        std::optional<double> value;
        bool operator==(const Event&) const = default;
    };

    RecordedEvents() { game::TazuAnalytics::tracker = this; }
    // The pointer goes to null, not back to an earlier tracker, so two recorders must not overlap.
    ~RecordedEvents() override { game::TazuAnalytics::tracker = nullptr; }
    // A copy would not attach itself, yet its destructor would detach the original.
    RecordedEvents(const RecordedEvents&) = delete;
    RecordedEvents& operator=(const RecordedEvents&) = delete;

    void event(const std::string& category, const std::string& action,
               const std::optional<std::string>& label,
               const std::optional<double>& value) override {
        events.push_back({category, action, label, value});
    }

    std::vector<Event> events;
};
