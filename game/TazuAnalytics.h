#pragma once
// The analytics facade: every screen view and event of the game goes through
// it. The game attaches no tracker, so nothing leaves the device; some calls
// leave a debug line.

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace game {

class TazuAnalytics {
public:
    using Params = std::map<std::string, std::string>;

    // Where categorised events go when one is attached.
    class Tracker {
    public:
        virtual ~Tracker() = default;
        // An event of a category and action, with its label and its value when they are given.
        virtual void event(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label,
                           const std::optional<double>& value) = 0;
    };
    // The attached tracker, none in the game; it is not owned.
    static Tracker* tracker;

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
