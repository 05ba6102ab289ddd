#pragma once
// The analytics facade: every screen view and event of the game goes through
// it. No tracker is attached, so nothing leaves the device; some calls leave a
// debug line.

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace game {

class TazuAnalytics {
public:
    using Params = std::map<std::string, std::string>;

    // The application's version text, set by init; none before.
    static std::optional<std::string> version;

    // Made once the settings have been read: sets the version text.
    TazuAnalytics();

    static void startSession();
    static void endSession();
    static void logGView(const std::string& name);
    static void logGEvent(const std::string& category, const std::string& action,
                          const std::optional<std::string>& label = std::nullopt,
                          double value = std::numeric_limits<double>::quiet_NaN());
    static void logEvent(const std::string& name,
                         const std::optional<Params>& params = std::nullopt);
    static void startEvent(const std::string& name,
                           const std::optional<Params>& params = std::nullopt);
    static void endEvent(const std::string& name,
                         const std::optional<Params>& params = std::nullopt);
    static void logError(const std::string& name, const std::string& text);
};

}  // namespace game
