#include "game/TazuAnalytics.h"

#include "game/Version.h"
#include "game/log.h"

namespace game {

std::optional<std::string> TazuAnalytics::version;
TazuAnalytics::Tracker* TazuAnalytics::tracker = nullptr;

TazuAnalytics::TazuAnalytics() { version = Version::text(); }

void TazuAnalytics::startSession() { trace("-------------startSession"); }
void TazuAnalytics::endSession() {}

void TazuAnalytics::logGView(const std::string& name) {
    // The tracker is absent, which the line shows as "null".
    log("GA view", name, nullptr);
}

// The value goes along only when it is a number other than 0.
void TazuAnalytics::logGEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label, double value) {
    if (!tracker) return;
    const bool counts = !std::isnan(value) && value != 0;
    tracker->event(category, action, label, counts ? std::optional(value) : std::nullopt);
}

void TazuAnalytics::logEvent(const std::string& name, const std::optional<Params>&) {
    trace("logevent " + name);
}

void TazuAnalytics::startEvent(const std::string&, const std::optional<Params>&) {}
void TazuAnalytics::endEvent(const std::string&, const std::optional<Params>&) {}
void TazuAnalytics::logError(const std::string&, const std::string&) {}

}  // namespace game
