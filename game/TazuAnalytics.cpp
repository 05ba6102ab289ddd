#include "game/TazuAnalytics.h"

#include "game/Version.h"
#include "game/log.h"

namespace game {

std::optional<std::string> TazuAnalytics::version;

TazuAnalytics::TazuAnalytics() { version = Version::text(); }

void TazuAnalytics::startSession() { trace("-------------startSession"); }
void TazuAnalytics::endSession() {}

void TazuAnalytics::logGView(const std::string& name) {
    // The tracker is absent, which the line shows as "null".
    log("GA view", name, nullptr);
}

void TazuAnalytics::logGEvent(const std::string&, const std::string&,
                              const std::optional<std::string>&, double) {}

void TazuAnalytics::logEvent(const std::string& name, const std::optional<Params>&) {
    trace("logevent " + name);
}

void TazuAnalytics::startEvent(const std::string&, const std::optional<Params>&) {}
void TazuAnalytics::endEvent(const std::string&, const std::optional<Params>&) {}
void TazuAnalytics::logError(const std::string&, const std::string&) {}

}  // namespace game
